// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
// Whole spelling runs through the model on virtual time: no window.
#include "HistoryStore.h"
#include "RunHistory.h"
#include "ScriptedServices.h"
#include "SoundPlayer.h"
#include "SpellingExercise.h"

#include <QSignalSpy>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTest>

namespace {

/// A run over words for "Tom" in mode, started and brought to its first answer (or study)
/// phase.
struct Run {
    // Members are destroyed in reverse order: the spies go first, then the exercise, then the
    // sound player, and last the environment that the others use.
    TestEnv env;
    SoundPlayer sound{env.state, env.services};
    std::unique_ptr<SpellingExercise> exercise;
    // Made afresh by each start(), so their counts cover the latest run only. A test with several
    // runs must check a run's signals before starting the next.
    std::unique_ptr<QSignalSpy> certificate, results;
    ExerciseMode mode;
    // Not owned. It is handed to the exercise in start(), so a test must set it before starting.
    HistoryStore* history = nullptr; ///< where finished runs are recorded

    /// words: the list Begin loaded (mode 0 learning, 1 practice, 2 test).
    Run(int mode, const QStringList& words) : mode(ExerciseMode(mode)) {
        // The name is in lower case on purpose: folders and requests use it as it is, while titles
        // show "Tom".
        env.state.currentName = QStringLiteral("tom");
        env.state.sayWords = true;
        env.state.spellings = words;
    }
    // Reads the state and the mode at the time of the call, so a test can change either between
    // runs and the next start() picks it up.
    ExerciseRequest beginRequest() const { return requestForLoadedList(env.state, mode, true); }
    void start() { start(beginRequest()); }
    // Replaces any earlier exercise. The history and the spies are attached before start() is
    // called on the exercise, so that nothing from the very beginning of the run is missed.
    // Advancing the virtual clock then carries out the opening steps.
    void start(const ExerciseRequest& request) {
        exercise = std::make_unique<SpellingExercise>(request, env.state, env.services, sound);
        exercise->setHistory(history);
        certificate =
            std::make_unique<QSignalSpy>(exercise.get(), &SpellingExercise::certificateDue);
        results = std::make_unique<QSignalSpy>(exercise.get(), &SpellingExercise::resultsDue);
        exercise->start();
        env.clock.advance(200);
    }
    // Refers to the present exercise, so fetch it again after a start() and don't hold on to it.
    const ExerciseView& view() const { return exercise->view(); }
    // Asks the model and not the view, because a test never shows its word. This is how the tests
    // below can answer correctly without knowing the order in which words come.
    QString word() const { return exercise->currentWord(); }
    /// Types text (practice and test) and presses OK.
    void answer(const QString& text) {
        // A failed check returns from this helper only; the calling test goes on, but the text is
        // not entered.
        QVERIFY2(view().spellIt && view().answerEnabled, "not in the answer phase");
        // The whole text arrives as one edit, which learning refuses; use type() there.
        exercise->answerEdited(text);
        exercise->submitAnswer();
    }
    /// Learning: types the letters one at a time.
    void type(const QString& letters) {
        // Each letter is added to the answer as the view has it at that moment. After a refused
        // letter the answer is shorter again, so typing "cx" and then "at" for "cat" passes
        // through "c", "ca" and "cat".
        for (QChar c : letters) {
            exercise->keyTyped();
            exercise->answerEdited(view().answer + c);
        }
    }
};

} // namespace

// Drives the model directly through Run, with scripted clock, sound, speech and dialogs. Time
// passes only when a test advances the clock or the model pauses, so pauses can be listed and
// hooked instead of waited for.
class TestSpellingExercise : public QObject {
    Q_OBJECT
  private slots:
    // Ten typed words, one recorded: "Speak unrecorded words" says the other nine in the voice
    // of the spelling preference; the recording is played for its word.
    void aTestSpeaksTheWordsNobodyRecorded_data() {
        QTest::addColumn<int>("preference");
        QTest::addColumn<QString>("voice");
        QTest::newRow("US spelling") << 0 << "en-us";
        QTest::newRow("UK spelling") << 1 << "en-gb";
    }
    void aTestSpeaksTheWordsNobodyRecorded() {
        QFETCH(int, preference);
        QFETCH(QString, voice);
        const QStringList words{"colour",  "harbour", "café",      "ice cream", "neighbour",
                                "theatre", "centre",  "travelled", "grey",      "jewellery"};
        Run run(2, words);
        // The only recording, so nine of the ten words are left for the voice.
        run.env.write(QStringLiteral("tom/grey.wav"), "RIFF");
        run.env.state.speakUnrecorded = true;
        run.env.state.spellingPreference = preference;
        run.start();
        QStringList asked;
        for (int i = 0; i < words.size(); ++i) {
            // The word is noted before it is answered, because answering moves the run on to the
            // next one.
            asked << run.word();
            run.answer(run.word());
        }
        QCOMPARE(run.certificate->size(), 1);
        QStringList spoken = run.env.speech.texts();
        QCOMPARE(spoken.size(), 9);
        QVERIFY(!spoken.contains("grey"));
        // Spoken in the order asked, each waited for, as a recording is.
        QStringList unrecorded = asked;
        // Taking the recorded word out of the order asked leaves the order in which the voice must
        // have spoken.
        unrecorded.removeAll("grey");
        QCOMPARE(spoken, unrecorded);
        for (const ScriptedSpeech::Said& said : run.env.speech.said) {
            QCOMPARE(said.voice, voice);
            QVERIFY(said.wait);
        }
        QVERIFY(run.env.audio.names().contains("grey"));
    }

    void perfectTestEndsOnCertificate() {
        Run run(2, {QStringLiteral("cat"), QStringLiteral("dog"), QStringLiteral("ice cream")});
        run.env.write(QStringLiteral("tom/dog.wav"), "RIFF");
        bool wordShown = false;
        run.start();
        // The exercise exists only once start() has run, so this watches from the first answer
        // phase onwards. Each view change is looked at, which also catches a word shown only for a
        // moment.
        QObject::connect(run.exercise.get(), &SpellingExercise::viewChanged,
                         [&] { wordShown = wordShown || !run.view().word.isEmpty(); });
        QCOMPARE(run.view().title, QStringLiteral("Go  for  it  Tom !"));
        QVERIFY(!run.view().fileMenuVisible);
        QStringList asked;
        for (int i = 0; i < 3; ++i) {
            asked << run.word();
            run.answer(run.word());
        }
        // The words may come in any order, so they are sorted before being compared.
        asked.sort();
        QCOMPARE(asked, (QStringList{"cat", "dog", "ice cream"}));
        QVERIFY(!wordShown);
        QCOMPARE(run.certificate->size(), 1);
        // The certificate and the results exclude each other: a perfect test ends on the
        // certificate alone.
        QCOMPARE(run.results->size(), 0);
        QCOMPARE(run.exercise->wrongCount(), 0);
        QCOMPARE(run.exercise->spelledCount(), 3);
        QCOMPARE(run.exercise->phase(), ExercisePhase::Over);
        QVERIFY(!run.exercise->isRunning());
        QCOMPARE(run.view().progress, 0.98);
        // Each word: the lead-in, and the recording where there is one.
        QCOMPARE(run.env.audio.names().count(QStringLiteral("s")), 3);
        // The count of one shows that the recording is played when its word comes up and not again
        // when it is answered.
        QCOMPARE(run.env.audio.names().count(QStringLiteral("dog")), 1);
    }

    void perfectCorrectionsRunShowsResults() {
        // The loaded list is empty, so the only word has to come from the wrong answers of the run
        // before.
        Run run(2, {});
        ExerciseResults before;
        before.person = QStringLiteral("tom");
        before.mode = ExerciseMode::Test;
        before.wrong = {{QStringLiteral("cat"), QStringLiteral("kat")}};
        run.start(correctionsRequest(before, true));
        // Capitals count as right for a word in lower case.
        run.answer(QStringLiteral("CAT"));
        // The results are announced only after a further wait: the phase is ResultsDue first, and
        // becomes Over once the clock has moved on.
        QCOMPARE(run.exercise->phase(), ExercisePhase::ResultsDue);
        run.env.clock.advance(300);
        // A corrections run gets no certificate even when perfect and in test mode; it ends on the
        // results like a run with mistakes.
        QCOMPARE(run.certificate->size(), 0);
        QCOMPARE(run.results->size(), 1);
        QCOMPARE(run.exercise->phase(), ExercisePhase::Over);
        const ExerciseResults after = run.exercise->results();
        QVERIFY(after.corrections);
        QCOMPARE(after.asked, QStringList{"cat"});
        QCOMPARE(after.percentRight(), 100);
    }

    // Every way a run can finish is recorded once, with the clock's time: a test with a
    // mistake, its corrections, a review and a perfect test (which ends on the certificate).
    // A run left half-way is not.
    void finishedRunsAreRecorded() {
        Run run(2, {QStringLiteral("cat"), QStringLiteral("dog")});
        HistoryStore history(run.env.state.programFolder, run.env.clock.now().date());
        run.history = &history;
        run.start();
        const QString first = run.word();
        // Wrong for either word, so it doesn't matter which one comes first. The blank at the end
        // is there to show that the answer is stored as typed.
        run.answer(QStringLiteral("kat "));
        run.answer(run.word());
        run.env.clock.advance(300);
        QCOMPARE(run.results->size(), 1);
        // Taken before the next run moves the clock, to be compared with the time stored for the
        // test.
        const QDateTime testEnded = run.env.clock.now();

        // The request is built from the finished exercise before start() replaces that exercise.
        run.start(correctionsRequest(run.exercise->results(), true));
        run.answer(first);
        run.env.clock.advance(300);
        run.mode = ExerciseMode::Practice;
        run.start(reviewRequest(QStringLiteral("tom"), {QStringLiteral("dog")}, true));
        run.env.clock.advance(6000);
        run.answer(QStringLiteral("dog"));
        run.env.clock.advance(300);
        QCOMPARE(run.results->size(), 1);
        // Cuts the loaded list down to "cat", so the answer typed below is known to be right.
        run.env.state.spellings = run.env.state.spellings.mid(0, 1);
        run.mode = ExerciseMode::Test;
        run.start();
        run.answer(QStringLiteral("cat"));
        QCOMPARE(run.certificate->size(), 1);
        run.start();
        // The fifth run is left before any answer. The count of four below shows that it was not
        // stored.
        run.exercise->stop();

        // Looked up in capitals although the runs were made as "tom", so the case of the name must
        // not matter.
        const HistoryStore::Runs stored = history.runs(QStringLiteral("TOM"));
        QVERIFY(stored.ok);
        QCOMPARE(stored.runs.size(), 4);
        // Runs come back in the order they were finished: test, corrections, review, perfect test.
        const StoredRun& test = stored.runs[0];
        QCOMPARE(test.when.toSecsSinceEpoch(), testEnded.toSecsSinceEpoch());
        QCOMPARE(test.mode, RunMode::Test);
        QCOMPARE(test.list, RunList::ThisWeek);
        QVERIFY(!test.corrections);
        // One of the two words was right, hence 50.
        QCOMPARE(test.percent, 50);
        QCOMPARE(test.answers.size(), 2);
        QCOMPARE(test.answers[0], (StoredAnswer{first, false, QStringLiteral("kat ")}));
        QVERIFY(test.answers[1].right);
        QVERIFY(stored.runs[1].corrections);
        QCOMPARE(stored.runs[1].percent, 100);
        QCOMPARE(stored.runs[2].mode, RunMode::Practice);
        QCOMPARE(stored.runs[2].list, RunList::Review);
        // For a right answer the typed text is stored empty, since the word itself says it all.
        QCOMPARE(stored.runs[2].answers, (QList<StoredAnswer>{{QStringLiteral("dog"), true, {}}}));
        QCOMPARE(stored.runs[3].percent, 100);
        QCOMPARE(history.takeProblem(), HistoryProblem::None);
    }

    // A history held by another program loses the run but never stops it: the results
    // still come, and the problem waits to be shown to a parent.
    void aLockedHistoryDoesNotStopTheRun() {
        Run run(2, {QStringLiteral("cat")});
        HistoryStore history(run.env.state.programFolder, run.env.clock.now().date());
        // Reading works at first, so the trouble found later comes from the lock and not from the
        // store itself.
        QVERIFY(history.runs(QStringLiteral("tom")).ok);
        run.history = &history;
        {
            // The connection and its query live in a block of their own because Qt wants both gone
            // before removeDatabase() is called with their name.
            QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "holder");
            other.setDatabaseName(history.path());
            QVERIFY(other.open());
            QSqlQuery hold(other);
            // Takes the lock at once, without waiting for a first write, so the history is already
            // held when the run comes to its end.
            QVERIFY(hold.exec("BEGIN EXCLUSIVE"));
            run.start();
            run.answer(QStringLiteral("kat"));
            run.env.clock.advance(300);
            QCOMPARE(run.results->size(), 1);
            QCOMPARE(run.exercise->phase(), ExercisePhase::Over);
            QVERIFY(hold.exec("ROLLBACK"));
        }
        QSqlDatabase::removeDatabase("holder");
        // The lock has been released by now, yet the problem is still there to be reported. The
        // empty list below shows that the lost run was not written afterwards.
        QCOMPARE(history.pendingProblem(), HistoryProblem::Locked);
        QVERIFY(history.runs(QStringLiteral("tom")).runs.isEmpty());
    }

    void testAsksEachWordOnce() {
        Run run(2, {QStringLiteral("cat"), QStringLiteral("dog")});
        run.start();
        const QString first = run.word();
        run.answer(QStringLiteral("  xyz "));
        // A wrong answer in a test moves on to the other word; only practice brings the same word
        // back.
        QVERIFY(run.word() != first);
        run.answer(run.word());
        // After the last answer the current word stays the last one asked, so it can still be read
        // here.
        const QString second = run.word();
        run.env.clock.advance(300);
        QCOMPARE(run.results->size(), 1);
        QCOMPARE(run.exercise->wrongCount(), 1);
        QCOMPARE(run.exercise->spelledCount(), 2);
        const ExerciseResults results = run.exercise->results();
        // The blanks around the answer are kept in the results.
        QCOMPARE(results.wrong, (QList<WrongWord>{{first, QStringLiteral("  xyz ")}}));
        QCOMPARE(results.asked, (QStringList{first, second}));
        QCOMPARE(results.mode, ExerciseMode::Test);
        QCOMPARE(results.person, QStringLiteral("tom"));
        QVERIFY(!results.corrections);
        QCOMPARE(results.percentRight(), 50);
    }

    void practiceWrongTwiceShowsOnceWithFirstAnswer() {
        Run run(1, {QStringLiteral("cat")});
        run.start();
        QCOMPARE(run.view().title, QStringLiteral("Just a Practice!"));
        // Two seconds of "Here is your word", then the word for four seconds.
        QCOMPARE(run.env.clock.pauses, (QList<int>{2, 4}));
        // The word was shown during the pauses and is hidden again by the time the answer can be
        // typed.
        QVERIFY(run.view().word.isEmpty());
        QStringList feedback;
        QObject::connect(run.exercise.get(), &SpellingExercise::viewChanged, [&] {
            // Notes a text only when it differs from the last one noted. With an empty list
            // value(-1) gives an empty string, so empty feedback at the start is not noted.
            if (feedback.value(feedback.size() - 1) != run.view().feedback)
                feedback << run.view().feedback;
        });
        run.answer(QStringLiteral("kat"));
        // "try again!" until the word comes back.
        QCOMPARE(feedback, (QStringList{"try again!", ""}));
        run.answer(QStringLiteral("catt"));
        run.answer(QStringLiteral("cat"));
        // The opening is 2 and 4, each of the two wrong answers adds 3 and 4, and the right one
        // adds 2.
        QCOMPARE(run.env.clock.pauses, (QList<int>{2, 4, 3, 4, 3, 4, 2}));
        run.env.clock.advance(300);
        QCOMPARE(run.results->size(), 1);
        QCOMPARE(run.exercise->presentationCount(), 4);
        // Two mistakes on one word make one entry, and it holds the first answer, "kat", and not
        // the later "catt".
        QCOMPARE(run.exercise->wrongWords(),
                 (QList<WrongWord>{{QStringLiteral("cat"), QStringLiteral("kat")}}));
        QCOMPARE(run.exercise->spelledCount(), 1);
        QCOMPARE(run.exercise->results().asked, QStringList{"cat"});
    }

    void emptyAnswerIsIgnored() {
        Run run(1, {QStringLiteral("cat")});
        run.start();
        // Submitted with no edit before it. The run must stay in the answer phase, put the focus
        // back in the box and count no mistake.
        run.exercise->submitAnswer();
        QVERIFY(run.view().spellIt);
        QCOMPARE(run.view().focus, ExerciseView::Focus::Answer);
        QCOMPARE(run.exercise->wrongCount(), 0);
    }

    void learningRefusesWrongLetterAndAcceptsWholeWord() {
        Run run(0, {QStringLiteral("cat")});
        run.start();
        QCOMPARE(run.view().word, QStringLiteral("cat"));
        QVERIFY(run.view().readyVisible);
        QVERIFY(!run.view().answerVisible);
        // Until Ready is pressed the word is on show and the answer box is hidden. Pressing it
        // swaps the two, so the child has to type from memory.
        run.exercise->readyClicked();
        QVERIFY(run.view().answerVisible && run.view().spellIt);
        QVERIFY(run.view().word.isEmpty());

        bool purpleWhileWaiting = false;
        // The colour is on only during the pause after a wrong letter and is off again when type()
        // returns, so it has to be caught from inside the pause.
        run.env.clock.onPause = [&](int) { purpleWhileWaiting = run.view().answerPurple; };
        run.type(QStringLiteral("cx"));
        QVERIFY(purpleWhileWaiting);
        QVERIFY(!run.view().answerPurple);
        QCOMPARE(run.view().answer, QStringLiteral("c"));
        QVERIFY(run.env.audio.names().contains(QStringLiteral("beat8")));
        // A refused letter already counts the word as wrong. The entry has no answer, because
        // learning keeps none.
        QCOMPARE(run.exercise->wrongWords(), (QList<WrongWord>{{QStringLiteral("cat"), {}}}));

        // A key during the second before judging changes nothing.
        run.env.clock.onPause = [&](int seconds) {
            // This edit would make the answer "catx". The run still ends with the word spelled, so
            // the edit was ignored.
            if (seconds == 0)
                run.exercise->answerEdited(QStringLiteral("catx"));
        };
        // Emptied so that the first pause listed is the one that follows the last letters.
        run.env.clock.pauses.clear();
        run.type(QStringLiteral("at"));
        QCOMPARE(run.env.clock.pauses.value(0), 1);
        // The hook is taken off before time moves on, or later pauses would run it too.
        run.env.clock.onPause = nullptr;
        run.env.clock.advance(300);
        QCOMPARE(run.results->size(), 1);
        QCOMPARE(run.exercise->spelledCount(), 1);
        QCOMPARE(run.exercise->wrongCount(), 1);
    }

    void learningIgnoresCaseAndCountsAWordOnce() {
        Run run(0, {QStringLiteral("Monday")});
        run.start();
        run.exercise->readyClicked();
        // The refused x leaves "mo" and the refused q below leaves "mon", so "day" completes the
        // word in lower case. Two refusals still make a single entry.
        run.type(QStringLiteral("mox"));
        run.type(QStringLiteral("nq"));
        run.type(QStringLiteral("day"));
        run.env.clock.advance(300);
        QCOMPARE(run.results->size(), 1);
        QCOMPARE(run.exercise->wrongWords(), (QList<WrongWord>{{QStringLiteral("Monday"), {}}}));
    }

    void learningRefusesTwoLettersAtOnce() {
        Run run(0, {QStringLiteral("cat")});
        run.start();
        run.exercise->readyClicked();
        // Registered before the edit, because the message comes up while the edit is being
        // handled. The edit is then undone, leaving the answer empty.
        run.env.dialogs.expect(QStringLiteral("Please enter one letter at a time."));
        run.exercise->answerEdited(QStringLiteral("ca"));
        QVERIFY(run.env.dialogs.allShown());
        QVERIFY(run.view().answer.isEmpty());
        run.type(QStringLiteral("cat"));
        run.env.clock.advance(300);
        QCOMPARE(run.results->size(), 1);
    }

    void previousSpellingsRunUsesTheChosenNumber() {
        QStringList words;
        for (int i = 1; i <= 60; ++i)
            words << QStringLiteral("word%1").arg(i);
        Run run(1, words);
        run.env.state.usePrevious = WhichList::Previous;
        run.env.state.previousToUse = 20;
        run.start();
        // A set drops repeats, so a size of 20 after 20 answers means that no word was asked
        // twice.
        QSet<QString> asked;
        for (int i = 0; i < 20; ++i) {
            asked << run.word();
            run.answer(run.word());
        }
        run.env.clock.advance(300);
        QCOMPARE(run.exercise->runSize(), 20);
        QCOMPARE(asked.size(), 20);
        QCOMPARE(run.results->size(), 1);
        QCOMPARE(run.view().progress, 0.98);
        QCOMPARE(run.exercise->results().list, WhichList::Previous);
        // Words are blanked in the run's own copy as the next one is drawn: 60 less the 19 blanked
        // leaves 41.
        int left = 0;
        for (const QString& word : run.exercise->words())
            left += word.isEmpty() ? 0 : 1;
        // 40 never asked, and the last one asked, which only a next draw would blank.
        QCOMPARE(left, 41);
        // The run's words are its own: the loaded list stays whole.
        QCOMPARE(run.env.state.spellings, words);
    }

    void runSizes_data() {
        QTest::addColumn<bool>("previous");
        QTest::addColumn<int>("words");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<bool>("corrections");
        QTest::addColumn<int>("runSize");
        // The chosen number limits only a run over previous spellings. A current list and a
        // corrections run take all their words whatever was chosen, and so do a previous list of
        // 19 with 10 chosen and a choice of 0.
        QTest::newRow("previous, 20 of 60") << true << 60 << 20 << false << 20;
        QTest::newRow("previous, 40 of 40") << true << 40 << 40 << false << 40;
        QTest::newRow("previous of 19: all") << true << 19 << 10 << false << 19;
        QTest::newRow("current list: all") << false << 45 << 10 << false << 45;
        QTest::newRow("corrections: all") << true << 25 << 10 << true << 25;
        QTest::newRow("no number chosen: all") << true << 60 << 0 << false << 60;
    }
    void runSizes() {
        QFETCH(bool, previous);
        QFETCH(int, words);
        QFETCH(int, chosen);
        QFETCH(bool, corrections);
        QTEST(runSizeFor(previous ? WhichList::Previous : WhichList::Current, words, chosen,
                         corrections),
              "runSize");
    }

    void correctionsRunCoversTheWholeList() {
        ExerciseResults before;
        before.person = QStringLiteral("tom");
        before.mode = ExerciseMode::Test;
        before.list = WhichList::Previous;
        before.runSize = 40;
        // 25 wrong words from a run of 40, with 40 still chosen in the state. The size must come
        // from the wrong list, while the request keeps the kind of list it came from.
        for (int i = 1; i <= 25; ++i)
            before.wrong.append({QStringLiteral("w%1").arg(i), QStringLiteral("x")});
        Run run(2, {});
        run.env.state.previousToUse = 40;
        run.start(correctionsRequest(before, true));
        QCOMPARE(run.exercise->runSize(), 25);
        QCOMPARE(run.exercise->words().size(), 25);
        QCOMPARE(run.exercise->request().list, WhichList::Previous);
    }

    void runsThatCannotGoOnEndInsteadOfHanging_data() {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<int>("answered");
        QTest::addColumn<int>("certificates");
        // With no words the run ends on the results and not on a certificate, though nothing was
        // wrong. In the next row the one real word is answered correctly and the blanks are passed
        // over, so the certificate comes.
        QTest::newRow("no words") << QStringList() << 0 << 0;
        QTest::newRow("blank words") << QStringList{"cat", "", ""} << 1 << 1;
    }
    void runsThatCannotGoOnEndInsteadOfHanging() {
        QFETCH(QStringList, words);
        QFETCH(int, answered);
        QFETCH(int, certificates);
        Run run(2, words);
        run.start();
        for (int i = 0; i < answered; ++i)
            run.answer(run.word());
        run.env.clock.advance(2000);
        QCOMPARE(run.certificate->size(), certificates);
        // The two signals must add up to one, so each run ends exactly once.
        QCOMPARE(run.results->size(), 1 - certificates);
    }

    void lookAgainInATestOnlySpeaks() {
        Run run(2, {QStringLiteral("cat")});
        run.env.write(QStringLiteral("tom/cat.wav"), "RIFF");
        run.start();
        QVERIFY(run.view().lookAgainVisible);
        run.exercise->answerEdited(QStringLiteral("ca"));
        run.exercise->replayWord();
        // Played once when the word came up and once more for the replay.
        QCOMPARE(run.env.audio.names().count(QStringLiteral("cat")), 2);
        QVERIFY(run.view().word.isEmpty());
        // The half-typed "ca" is cleared by the replay, while the answer phase stays open. Asking
        // to hear the word again is no mistake, so the certificate still comes.
        QVERIFY(run.view().answer.isEmpty());
        QVERIFY(run.view().spellIt && run.view().lookAgainVisible);
        QVERIFY(!run.exercise->replaying());
        run.answer(QStringLiteral("cat"));
        QCOMPARE(run.certificate->size(), 1);
    }

    void stoppingDuringAWaitLeavesTheRunAlone() {
        Run run(1, {QStringLiteral("cat")});
        // Built by hand instead of through Run::start(), as no signals or history are looked at
        // here.
        run.exercise = std::make_unique<SpellingExercise>(run.beginRequest(), run.env.state,
                                                          run.env.services, run.sound);
        run.env.clock.onPause = [&](int seconds) {
            // Stops the run from inside a wait, so control returns into code that was waiting on
            // behalf of a run that is now over.
            if (seconds == 3)
                run.exercise->stop();
        };
        run.exercise->start();
        // Time goes on past the stop. Anything still due must leave the phase alone and must not
        // open the answer box.
        run.env.clock.advance(200);
        QVERIFY(!run.exercise->isRunning());
        QCOMPARE(run.exercise->phase(), ExercisePhase::Stopped);
        QVERIFY(!run.view().answerVisible);
        QVERIFY(!run.view().spellIt);
    }

    void picturesKeepClearOfTheAnswerBox() {
        Run run(1, {QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c"),
                    QStringLiteral("d"), QStringLiteral("e"), QStringLiteral("f")});
        run.env.state.screenScale = 1.6f;
        run.env.state.screenScaleY = 1.6f;
        run.start();
        // Each word is answered wrongly and then correctly, so both pictures are placed six times
        // and the limits are tested at more than one position.
        for (int i = 0; i < 6; ++i) {
            run.answer(QStringLiteral("zz"));
            const QPointF at = run.view().wrongPicture;
            QVERIFY(at.x() >= 3000 && at.x() < 8500 && at.y() >= 0 && at.y() < 4000);
            run.answer(run.word());
            const QPointF right = run.view().rightPicture;
            const double centre = run.view().answerLeft + run.view().answerWidth / 2.0;
            // Being far enough away in one direction is enough: a picture 1000 to the side and 600
            // above passes, while one 1000 to the side and 400 above would fail.
            QVERIFY(std::abs(right.x() - centre) >= 1200 ||
                    std::abs(right.y() - SpellingExercise::kAnswerTop) >= 500);
        }
    }

    void displayNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("shown");
        QTest::newRow("plain") << "tom"
                               << "Tom";
        // The name is cut at the bracket and the blank before it stays, giving "Amy ". A name that
        // starts with the bracket leaves nothing.
        QTest::newRow("bracket") << "amy (class 3)"
                                 << "Amy ";
        QTest::newRow("leading bracket") << "(x)"
                                         << "";
        QTest::newRow("group") << "group1"
                               << "";
        // Starting with "group" is not enough to lose the name: "group1" is shown as nothing, but
        // "Groupie" is kept whole.
        QTest::newRow("Group is a name") << "Groupie"
                                         << "Groupie";
    }
    void displayNames() {
        QFETCH(QString, name);
        QFETCH(QString, shown);
        QCOMPARE(displayNameFor(name), shown);
    }
};

QTEST_MAIN(TestSpellingExercise)
#include "TestSpellingExercise.moc"
