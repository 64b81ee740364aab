// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FullDisk.h"
#include "HighScoreTable.h"
#include "PasswordGuard.h"
#include "ScriptedServices.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace {

// Tests entering, reading and clearing high scores without any window: scripted dialogs give the
// answers and real files are written in a scratch folder. The activity in the state picks the
// file, Hiscore2.lst for Find the Word and Hiscore.lst for Word Jumble. Answers and messages must
// be queued before the call that uses them; afterwards the tests compare the return value, the
// bytes of the file and often the table in memory. The helpers below build those bytes, so a
// change to the file layout has to be made in them too.
const QString kAskName = QStringLiteral("Type in your first name");
const QString kNoScores = QStringLiteral("There are no High Scores.");
const QString kClearQuestion =
    QStringLiteral("Are you sure you want to completely erase previous high scores?");
const QString kReadProblem = QStringLiteral(
    "There was a problem reading the High Score file. You may wish to clear all to clear all high "
    "scores (select 'High Scores' from the menu bar).");

// Builds one row as the file stores it: the score between blanks, filled out to 14 characters,
// then the name and CR LF. For 37 and Bob that is " 37 ", ten more blanks and "Bob".
QByteArray place(int score, const QByteArray& name) {
    return (QByteArray(" ") + QByteArray::number(score) + " ").leftJustified(14, ' ') + name +
           "\r\n";
}
// Rows for places nobody has taken, which the program writes as score 0 and "****".
QByteArray emptyPlaces(int n) {
    QByteArray out;
    for (int i = 0; i < n; ++i)
        out += place(0, "****");
    return out;
}
// Six different scores, ten apart, so that a new score can tie with one, fall between two or miss
// the table.
QByteArray fullTable() {
    return place(90, "Ann") + place(80, "Ben") + place(70, "Cal") + place(60, "Dee") +
           place(50, "Eve") + place(40, "Fin");
}

// Stands in for the password prompt. It counts the times it is asked, so a test can tell a refused
// password from one that was never asked for.
class ScriptedGuard : public PasswordGuard {
  public:
    bool answer = false;
    int asked = 0;
    bool askPassword() override {
        ++asked;
        return answer;
    }
};

} // namespace

class TestHighScoreTable : public QObject {
    Q_OBJECT
  private slots:
    // A missing file counts as an empty table: the first score takes the top place and the other
    // five are filled in, so the file has six rows from the start.
    void firstScoreStartsTheTable() {
        TestEnv env;
        env.state.activity = Activity::FindTheWord;
        env.dialogs.expectInput(kAskName, QStringLiteral("Bob"));
        int shown = 0;
        // The last argument is called to show the table. Counting the calls stands in for opening
        // a window.
        QVERIFY(enterHighScore(env.state, env.dialogs, 37, [&] { ++shown; }));
        QCOMPARE(shown, 1);
        QCOMPARE(env.dialogs.inputTitles, QStringList{QStringLiteral("High Score")});
        QCOMPARE(env.read(QStringLiteral("Hiscore2.lst")),
                 QByteArray(" 37 ") + QByteArray(10, ' ') + "Bob\r\n" + emptyPlaces(5));
        // Spelled out by hand so that the helper itself is checked: " 0 " is three characters, so
        // eleven blanks bring the name to the same column.
        QCOMPARE(emptyPlaces(1), QByteArray(" 0 ") + QByteArray(11, ' ') + "****\r\n");
        QVERIFY(!QFile::exists(env.path(QStringLiteral("Hiscore.lst"))));
        QCOMPARE(env.state.highScores.scores[0], 37);
        QCOMPARE(env.state.highScores.names[5], QStringLiteral("****"));
    }

    void placesAmongOthers_data() {
        QTest::addColumn<int>("score");
        QTest::addColumn<int>("place"); // -1: not entered
        // A tie goes below the score already there. So 90 lands at index 1 under Ann and 70 at
        // index 3 under Cal, while 40 would come seventh and is not entered.
        QTest::newRow("equal to the sixth") << 40 << -1;
        QTest::newRow("below the sixth") << 12 << -1;
        QTest::newRow("just above the sixth") << 41 << 5;
        QTest::newRow("equal to the best") << 90 << 1;
        QTest::newRow("new best") << 100 << 0;
        QTest::newRow("equal to the third") << 70 << 3;
    }
    void placesAmongOthers() {
        QFETCH(int, score);
        QFETCH(int, place);
        TestEnv env;
        env.state.activity = Activity::WordJumble;
        env.write(QStringLiteral("Hiscore.lst"), fullTable());
        if (place >= 0)
            env.dialogs.expectInput(kAskName, QStringLiteral("Zed"));
        int shown = 0;
        QCOMPARE(enterHighScore(env.state, env.dialogs, score, [&] { ++shown; }), place >= 0);
        QVERIFY(env.dialogs.allShown());
        QCOMPARE(shown, place >= 0 ? 1 : 0);
        if (place < 0) {
            QCOMPARE(env.read(QStringLiteral("Hiscore.lst")), fullTable());
            return;
        }
        // Splitting at the line feed leaves the carriage return on each piece, so only the line
        // feed is put back below.
        const QList<QByteArray> old = fullTable().split('\n');
        QByteArray expected;
        // The old rows move on only when one is used, so those below the new score slip down by
        // one and Fin drops off. With place 1 the order is Ann, Zed, Ben, Cal, Dee, Eve. The local
        // place hides the helper, hence the leading colons.
        for (int i = 0, from = 0; i < 6; ++i)
            expected += i == place ? ::place(score, "Zed") : old[from++] + '\n';
        QCOMPARE(env.read(QStringLiteral("Hiscore.lst")), expected);
        QVERIFY(!QFile::exists(env.path(QStringLiteral("Hiscore2.lst"))));
    }

    void nothingAskedOrWritten_data() {
        QTest::addColumn<int>("score");
        QTest::addColumn<bool>("asked");
        QTest::newRow("no points") << 0 << false;
        QTest::newRow("name cancelled") << 25 << true;
    }
    void nothingAskedOrWritten() {
        QFETCH(int, score);
        QFETCH(bool, asked);
        TestEnv env;
        env.state.activity = Activity::FindTheWord;
        // Three blanks trim to nothing and are taken as no name, so the score is dropped after the
        // question.
        if (asked)
            env.dialogs.expectInput(kAskName, QStringLiteral("   "));
        int shown = 0;
        QVERIFY(!enterHighScore(env.state, env.dialogs, score, [&] { ++shown; }));
        QVERIFY(env.dialogs.allShown());
        // With no points the call must give up before it asks for a name.
        QCOMPARE(env.dialogs.inputPrompts.size(), asked ? 1 : 0);
        QCOMPARE(shown, 0);
        QVERIFY(!QFile::exists(env.path(QStringLiteral("Hiscore2.lst"))));
    }

    // Names are trimmed; commas and double quotes must not split a name or shift the table.
    void namesReadBackWhole_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("written");
        QTest::addColumn<QString>("readBack");
        QTest::newRow("spaces") << "  Ann Lee  " << QByteArray("Ann Lee") << "Ann Lee";
        // A comma would otherwise end the name, so the whole name is put in double quotes, and
        // these are taken off again on reading.
        QTest::newRow("comma") << "Lee, Ann" << QByteArray("\"Lee, Ann\"") << "Lee, Ann";
        // Double quotes inside a name become single ones, so they can't be mistaken for the
        // enclosing pair. The change is lasting: the name reads back with single quotes.
        QTest::newRow("double quotes") << "\"Ace\" Ann" << QByteArray("'Ace' Ann") << "'Ace' Ann";
        QTest::newRow("both") << "Ann \"A, B\"" << QByteArray("\"Ann 'A, B'\"") << "Ann 'A, B'";
        // The accented letter is stored as the single byte EB, not as the two bytes of UTF-8.
        QTest::newRow("accent") << "Zoë" << QByteArray("Zo\xEB") << "Zoë";
    }
    void namesReadBackWhole() {
        QFETCH(QString, typed);
        QFETCH(QByteArray, written);
        QFETCH(QString, readBack);
        TestEnv env;
        env.state.activity = Activity::FindTheWord;
        env.write(QStringLiteral("Hiscore2.lst"), place(50, "Old") + emptyPlaces(5));
        env.dialogs.expectInput(kAskName, typed);
        QVERIFY(enterHighScore(env.state, env.dialogs, 60, {}));
        QCOMPARE(env.read(QStringLiteral("Hiscore2.lst")),
                 place(60, written) + place(50, "Old") + emptyPlaces(4));

        // Wipes the table in memory, so that the checks below see what the file gives and not what
        // entering the score left behind.
        env.state.highScores = HighScoreTable();
        QVERIFY(readHighScores(env.state, env.dialogs));
        QCOMPARE(env.state.highScores.names[0], readBack);
        QCOMPARE(env.state.highScores.scores[1], 50);
        QCOMPARE(env.state.highScores.names[1], QStringLiteral("Old"));
        QCOMPARE(env.state.highScores.names[2], QStringLiteral("****"));
    }

    void readsLooseLayouts() {
        TestEnv env;
        env.state.activity = Activity::FindTheWord;
        // The score may be followed by blanks or a comma, and blanks round the name are dropped. A
        // score alone gives an empty name, -3 counts as 0 but keeps its name, and a row with no
        // number gives 0 and no name.
        env.write(QStringLiteral("Hiscore2.lst"), "37 Bob\r\n  12   Sue Ellen  \r\n5\r\n"
                                                  "-3 Neg\r\n 7 , Kim\r\nabc\n");
        QVERIFY(readHighScores(env.state, env.dialogs));
        const HighScoreTable& t = env.state.highScores;
        QCOMPARE(QList<int>(t.scores.begin(), t.scores.end()), (QList<int>{37, 12, 5, 0, 7, 0}));
        QCOMPARE(QStringList(t.names.begin(), t.names.end()),
                 (QStringList{"Bob", "Sue Ellen", "", "Neg", "Kim", ""}));
    }

    void shortFileKeepsTheRest() {
        TestEnv env;
        env.state.activity = Activity::FindTheWord;
        env.write(QStringLiteral("Hiscore2.lst"), place(90, "Ann") + place(80, "Ben"));
        // Marks all six places, to show afterwards which ones the reading touched.
        env.state.highScores.scores.fill(3);
        env.state.highScores.names.fill(QStringLiteral("before"));
        env.dialogs.expect(kReadProblem);
        // Reading fails as a whole, yet the two rows that were there are kept and the other four
        // places stay as they were.
        QVERIFY(!readHighScores(env.state, env.dialogs));
        QCOMPARE(env.dialogs.messages.last().icon, msg::Icon::Exclamation);
        QCOMPARE(env.state.highScores.names[1], QStringLiteral("Ben"));
        QCOMPARE(env.state.highScores.scores[2], 3);
        QCOMPARE(env.state.highScores.names[5], QStringLiteral("before"));

        // A new score takes the first place the file did not give.
        env.dialogs.expect(kReadProblem);
        env.dialogs.expectInput(kAskName, QStringLiteral("Cy"));
        // Entering a score reads the file again, so the same message is due a second time, but the
        // problem does not stop the score from being saved.
        QVERIFY(enterHighScore(env.state, env.dialogs, 10, {}));
        // The places after Cy are written as empty ones; the marks left in memory must not reach
        // the file.
        QCOMPARE(env.read(QStringLiteral("Hiscore2.lst")),
                 place(90, "Ann") + place(80, "Ben") + place(10, "Cy") + emptyPlaces(3));
    }

    void failedWriteShowsNoTable() {
        TestEnv env;
        env.state.activity = Activity::WordJumble;
        // A folder with the file's name can't be opened for writing, which makes the save fail
        // after the name has been typed.
        QDir(env.folder.path()).mkdir(QStringLiteral("Hiscore.lst"));
        env.dialogs.expectInput(kAskName, QStringLiteral("Bob"));
        env.dialogs.expect(QStringLiteral("Error writing High Score file."));
        int shown = 0;
        QVERIFY(!enterHighScore(env.state, env.dialogs, 20, [&] { ++shown; }));
        QCOMPARE(shown, 0);
        QCOMPARE(env.dialogs.messages.last().icon, msg::Icon::Exclamation);
    }

    void fullDiskKeepsTheTable() {
        TestEnv env;
        env.state.activity = Activity::WordJumble;
        // Ten rows, more than the six a save writes, so even a save that kept Ann on top would
        // show up as a changed file.
        QByteArray stored;
        for (int i = 0; i < 10; ++i)
            stored += place(i == 0 ? 50 : 0, i == 0 ? "Ann" : "****");
        env.write(QStringLiteral("Hiscore.lst"), stored);
        env.dialogs.expectInput(kAskName, QStringLiteral("Bob"));
        env.dialogs.expect(QStringLiteral("Error writing High Score file."));
        bool saved = true;
        {
            // Lives only for this block, so it is gone before the file is read back. The old
            // scores must survive a save that fails part of the way.
            FullDisk full;
            saved = enterHighScore(env.state, env.dialogs, 20, {});
        }
        QVERIFY(!saved);
        QVERIFY(env.dialogs.allShown());
        QCOMPARE(env.read(QStringLiteral("Hiscore.lst")), stored);
    }

    void clearNeedsScores_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<bool>("exists");
        QTest::newRow("missing") << QByteArray() << false;
        QTest::newRow("empty") << QByteArray() << true;
        // A lone line feed holds no score either, so it gets the same answer as a missing or empty
        // file, and the question about erasing is not put.
        QTest::newRow("one byte") << QByteArray("\n") << true;
    }
    void clearNeedsScores() {
        QFETCH(QByteArray, file);
        QFETCH(bool, exists);
        TestEnv env;
        env.state.activity = Activity::FindTheWord;
        if (exists)
            env.write(QStringLiteral("Hiscore2.lst"), file);
        env.dialogs.expect(kNoScores);
        QVERIFY(!clearHighScores(env.state, env.dialogs, nullptr));
        QCOMPARE(env.dialogs.messages.last().icon, msg::Icon::Exclamation);
    }

    void clearAsksFirst_data() {
        QTest::addColumn<int>("protectedFlag");
        QTest::addColumn<QString>("password");
        QTest::addColumn<bool>("hasGuard");
        QTest::addColumn<bool>("guardAnswer");
        QTest::addColumn<int>("guardAsks");
        QTest::addColumn<int>("answer"); // to the question; 0: not asked
        QTest::addColumn<bool>("cleared");
        QTest::newRow("unprotected, yes")
            << 0 << "BDF" << true << false << 0 << int(msg::Button::Yes) << true;
        QTest::newRow("unprotected, no")
            << 0 << "BDF" << true << false << 0 << int(msg::Button::No) << false;
        // Protection counts only when a password is stored; without one the guard is not asked.
        QTest::newRow("no password stored")
            << 1 << "" << true << false << 0 << int(msg::Button::Yes) << true;
        // A wrong password ends the matter before the question, so no answer is queued.
        QTest::newRow("wrong password") << 1 << "BDF" << true << false << 1 << 0 << false;
        QTest::newRow("right password")
            << 1 << "BDF" << true << true << 1 << int(msg::Button::Yes) << true;
        // Without a guard a protected table can't be cleared. The guard's answer is set to true
        // here to show that it plays no part.
        QTest::newRow("protected, no way to ask") << 1 << "BDF" << false << true << 0 << 0 << false;
    }
    void clearAsksFirst() {
        QFETCH(int, protectedFlag);
        QFETCH(QString, password);
        QFETCH(bool, hasGuard);
        QFETCH(bool, guardAnswer);
        QFETCH(int, guardAsks);
        QFETCH(int, answer);
        QFETCH(bool, cleared);
        TestEnv env;
        env.state.activity = Activity::WordJumble;
        env.state.passwordProtected = protectedFlag;
        env.state.storedPassword = password;
        env.state.passwordAccepted = true; // asked again all the same
        // Both games get a full table, so that clearing one can be seen to leave the other alone.
        env.write(QStringLiteral("Hiscore.lst"), fullTable());
        env.write(QStringLiteral("Hiscore2.lst"), fullTable());
        ScriptedGuard guard;
        guard.answer = guardAnswer;
        if (answer)
            env.dialogs.expect(kClearQuestion, msg::Button(answer));

        QCOMPARE(clearHighScores(env.state, env.dialogs, hasGuard ? &guard : nullptr), cleared);
        QVERIFY(env.dialogs.allShown());
        QCOMPARE(guard.asked, guardAsks);
        if (answer)
            QCOMPARE(env.dialogs.messages.last().icon, msg::Icon::Question);
        QCOMPARE(env.read(QStringLiteral("Hiscore.lst")), cleared ? QByteArray() : fullTable());
        QCOMPARE(env.read(QStringLiteral("Hiscore2.lst")), fullTable());
        if (cleared) {
            // Clearing empties the file but does not delete it, and the table in memory goes back
            // to empty places as well.
            QVERIFY(QFile::exists(env.path(QStringLiteral("Hiscore.lst"))));
            QCOMPARE(env.state.highScores.scores[0], 0);
            QCOMPARE(env.state.highScores.names[0], QStringLiteral("****"));
        }
    }

    // The empty file left by clearing takes a new score just as a missing one does: none of the
    // old rows come back, and the other five places are filled in.
    void nextGameAfterClearingStartsAgain() {
        TestEnv env;
        env.state.activity = Activity::FindTheWord;
        env.write(QStringLiteral("Hiscore2.lst"), fullTable());
        env.dialogs.expect(kClearQuestion, msg::Button::Yes);
        QVERIFY(clearHighScores(env.state, env.dialogs, nullptr));
        QCOMPARE(QFileInfo(env.path(QStringLiteral("Hiscore2.lst"))).size(), 0);
        env.dialogs.expectInput(kAskName, QStringLiteral("Ann"));
        QVERIFY(enterHighScore(env.state, env.dialogs, 5, {}));
        QCOMPARE(env.read(QStringLiteral("Hiscore2.lst")), place(5, "Ann") + emptyPlaces(5));
    }
};

// Starts only a QCoreApplication, so these tests run without a display and must not create
// widgets.
QTEST_GUILESS_MAIN(TestHighScoreTable)
#include "TestHighScoreTable.moc"
