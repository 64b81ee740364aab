// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "MisspellingsQuiz.h"
#include "ScriptedServices.h"
#include "SoundPlayer.h"

#include <QFile>
#include <QSet>
#include <QTest>

namespace {
// Plays the spelling quiz without a window, from loading q.dat to the final verdict. The Quiz
// fixture joins a TestEnv, a sound player and the quiz, and collects the results and the right
// answer of each question as the signals arrive. A test writes the word file, calls begin(),
// answers through the label positions and then moves the scripted clock on, because the result
// comes some ticks after the last answer. Words, pauses, sounds and counters are then checked
// against the clicks made.
const QString kNotEnough =
    QStringLiteral("There are not enough words in the data file to run the quiz.");

// The order of the members matters: sound and quiz are built from env, and quiz also from sound,
// so each must be declared after what it uses.
struct Quiz {
    TestEnv env;
    SoundPlayer sound{env.state, env.services};
    MisspellingsQuiz quiz{env.state, env.services, sound};
    QStringList results;
    QStringList asked;
    Quiz() {
        QObject::connect(&quiz, &MisspellingsQuiz::resultReady,
                         [this](const QString& text) { results << text; });
        // The right answer is read while the signal is being handled, when the quiz already stands
        // at the new question.
        QObject::connect(&quiz, &MisspellingsQuiz::questionShown,
                         [this](const QStringList&) { asked << quiz.correctAnswer(); });
    }
    void useShippedWords() {
        QFile f(qEnvironmentVariable("TW_SOURCE_DIR") + "/data/q.dat");
        QVERIFY(f.open(QIODevice::ReadOnly));
        env.write("q.dat", f.readAll());
    }
    int labelOf(const QString& text) const {
        for (int i = 0; i < 4; ++i)
            if (quiz.labels()[i] == text)
                return i;
        return -1;
    }
    /// Clicks `wrong` wrong labels, then the right one.
    void answer(int wrong) {
        // Looked up before any click, since the right click moves the quiz on and changes both
        // labels and answer. With right at 1 and two wrong clicks wanted, the labels clicked are
        // 0, 0, 2, 2 and then 1.
        const int right = labelOf(quiz.correctAnswer());
        for (int i = 0; i < 4 && wrong > 0; ++i)
            if (i != right) {
                quiz.answer(i);
                quiz.answer(i); // a greyed label counts for nothing
                --wrong;
            }
        quiz.answer(right);
    }
};

// Builds numbered records whose four fields differ, such as w0,a0,b0,c0. The unusable ones start
// with x and have an empty second field, so a test can tell from the first letter which kind was
// asked.
QByteArray records(int usable, int unusable) {
    QByteArray bytes;
    for (int i = 0; i < usable; ++i)
        bytes += QByteArray("w%1,a%1,b%1,c%1\r\n").replace("%1", QByteArray::number(i));
    for (int i = 0; i < unusable; ++i)
        bytes += QByteArray("x%1,,b%1,c%1\r\n").replace("%1", QByteArray::number(i));
    return bytes;
}
} // namespace

class TestMisspellingsQuiz : public QObject {
    Q_OBJECT
  private slots:
    void tenQuestionsFromTheShippedWords_data() {
        QTest::addColumn<QList<int>>("wrongs"); // wrong clicks before each right one
        QTest::addColumn<QString>("result");
        QTest::newRow("perfect") << QList<int>(10, 0)
                                 << "Well done.  You got all the spellings correct!";
        // Tries are the ten right clicks plus the wrong ones, so one question with three wrong
        // clicks gives 13. Three is the most a question allows, hence 16 needs two such questions
        // and 17 one more wrong click elsewhere. The last two rows lie on either side of a change
        // of verdict.
        QTest::newRow("13 tries") << QList<int>{3, 0, 0, 0, 0, 0, 0, 0, 0, 0}
                                  << "Good.  You got nearly all the spellings correct!";
        QTest::newRow("16 tries") << QList<int>{3, 3, 0, 0, 0, 0, 0, 0, 0, 0}
                                  << "Not bad.  But have another look at the words!";
        QTest::newRow("17 tries")
            << QList<int>{3, 3, 1, 0, 0, 0, 0, 0, 0, 0}
            << "You should be able to do better than this - have a good look at the words!";
    }
    void tenQuestionsFromTheShippedWords() {
        QFETCH(QList<int>, wrongs);
        QFETCH(QString, result);
        Quiz q;
        q.useShippedWords();
        // Set to another activity first, so that the next check proves begin() changes it.
        q.env.state.activity = Activity::WordJumble;
        QVERIFY(q.quiz.begin());
        QCOMPARE(q.env.state.activity, Activity::Spelling);
        int tries = 0, wrong = 0;
        for (int n = 0; n < 10; ++n) {
            // Four different spellings, the right one among them.
            QCOMPARE(QSet<QString>(q.quiz.labels().cbegin(), q.quiz.labels().cend()).size(), 4);
            QVERIFY(q.labelOf(q.quiz.correctAnswer()) >= 0);
            q.answer(wrongs[n]);
            tries += wrongs[n] + 1;
            wrong += wrongs[n];
            // answer() clicks each wrong label twice, so these totals hold only if the second
            // click is ignored.
            QCOMPARE(q.quiz.quizTries(), tries);
            QCOMPARE(q.quiz.quizWrong(), wrong);
            QCOMPARE(q.quiz.correct(), n + 1);
        }
        QCOMPARE(QSet<QString>(q.asked.cbegin(), q.asked.cend()).size(), 10); // no repeats
        QCOMPARE(q.env.clock.pauses, QList<int>(9, 1)); // one second after each but the last
        QVERIFY(q.quiz.ending());
        // After 1200 ms four ticks of 300 ms have passed and nothing may be reported yet; the
        // result is due at 1500 ms.
        q.env.clock.advance(1200);
        QVERIFY(q.results.isEmpty());
        q.env.clock.advance(300); // the fifth tick
        QCOMPARE(q.results, QStringList{result});
        QVERIFY(!q.quiz.ending());
        QStringList sounds = q.env.audio.names();
        QCOMPARE(sounds.count("r"), 10);
        QCOMPARE(sounds.count("w"), wrong);
        // Nine, not ten, because this sound goes with moving on to a next question, and the last
        // answer has none.
        QCOMPARE(sounds.count("2"), 9);
        QCOMPARE(sounds.endsWith("v"), wrong == 0);
        q.quiz.answer(0); // after the end nothing counts
        QCOMPARE(q.quiz.quizTries(), tries);
    }

    void tooFewUsableRecords_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("9 records") << records(9, 0);
        // Twelve records would be enough by number alone, so this row shows that only the usable
        // ones count towards the ten needed.
        QTest::newRow("12 records, 3 usable") << records(3, 9);
    }
    void tooFewUsableRecords() {
        QFETCH(QByteArray, bytes);
        Quiz q;
        q.env.write("q.dat", bytes);
        q.env.dialogs.expect(kNotEnough);
        QVERIFY(!q.quiz.begin());
        QCOMPARE(q.env.dialogs.messages.value(0).icon, msg::Icon::Exclamation);
    }

    void missingFileSaysBoth() {
        Quiz q;
        // The order of the two expectations matters, as the dialogs match only the front of their
        // queue: the load reports its error before the quiz finds too few words.
        q.env.dialogs.expect("Error. There was a problem opening the data file.");
        q.env.dialogs.expect(kNotEnough);
        QVERIFY(!q.quiz.begin());
    }

    // Ten usable among damaged ones: every usable one is asked once and the quiz ends.
    void onlyUsableRecordsAreAsked() {
        Quiz q;
        // Exactly ten records are usable, so the quiz has to find all of them among the forty and
        // has none to spare.
        q.env.write("q.dat", records(10, 30));
        QVERIFY(q.quiz.begin());
        for (int n = 0; n < 10; ++n)
            q.answer(0);
        QCOMPARE(q.asked.size(), 10);
        QVERIFY(std::all_of(q.asked.cbegin(), q.asked.cend(),
                            [](const QString& w) { return w.startsWith('w'); }));
        QVERIFY(q.quiz.ending());
        q.env.clock.advance(1500);
        QCOMPARE(q.results.size(), 1);
    }

    void stoppedDuringThePauseAsksNoMore() {
        Quiz q;
        q.env.write("q.dat", records(12, 0));
        QVERIFY(q.quiz.begin());
        // Stops the quiz from inside the pause after a right answer, while answer() is still
        // running. When the pause returns, answer() must notice this and neither show a question
        // nor play the sound for one.
        q.env.clock.onPause = [&q](int) { q.quiz.stop(); };
        q.answer(0);
        QCOMPARE(q.asked.size(), 1);
        QVERIFY(!q.env.audio.names().contains("2"));
    }
};

QTEST_MAIN(TestMisspellingsQuiz)
#include "TestMisspellingsQuiz.moc"
