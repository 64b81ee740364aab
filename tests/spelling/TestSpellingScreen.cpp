// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Controls.h"
#include "HistoryStore.h"
#include "PasswordGuard.h"
#include "PickerFixtures.h"
#include "ScriptedServices.h"
#include "ScriptedShell.h"
#include "SoundPlayer.h"
#include "SpeechSetting.h"
#include "SpellingFixtures.h"
#include "SpellingScreen.h"

#include <QAction>
#include <QCheckBox>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTemporaryDir>

namespace {
// An absent or unreadable file comes back as an empty array, so it shows up as a failed comparison
// with the expected bytes.
QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

const QString kSelectFirst = QStringLiteral("You must select a name or wordlist first!");
const QString kQuit = QStringLiteral("Are you sure you want to quit?");

/// A machine with one microphone and one loudspeaker (or a loudspeaker alone).
class OneOfEach : public NoWaveDevice {
  public:
    // Read at each call of countDevices(). The Screen fixture sets it before it builds the
    // spelling screen, which fits its controls to the counts.
    int microphones = 1;
    DeviceCounts countDevices() override { return {microphones, 1}; }
};

// Gives the scripted answers in order and refuses once they run out, so a test that queues none
// gets a refusal if the password is asked for. The count includes those refusals, which lets a
// test prove that no second question came.
class ScriptedGuard : public PasswordGuard {
  public:
    QList<bool> answers;
    int asked = 0;
    bool askPassword() override {
        ++asked;
        return !answers.isEmpty() && answers.takeFirst();
    }
};

// A spelling screen on scripted services, shown and with Ann and Bob loaded. The order of the
// members matters: services and sound are built from the ones above them, and the screen, declared
// after the objects it is given, is destroyed before them. Tests drive it through press(),
// choose() and action() and read the outcome from env, shell and guard.
struct Screen {
    TestEnv env;
    OneOfEach devices;
    Services services;
    SoundPlayer sound;
    ScriptedShell shell;
    ScriptedGuard guard;
    std::unique_ptr<SpellingScreen> screen;
    int exercises = 0;

    // withDevices chooses between the counting device and none at all. The cast gives both arms of
    // the ?: one reference type, so the devices member itself is handed on and a later change to
    // its count is seen.
    explicit Screen(bool withDevices = true, int microphones = 1)
        : services{env.dialogs,
                   env.clock,
                   env.desktop,
                   env.keyboard,
                   env.audio,
                   env.random,
                   withDevices ? static_cast<WaveDevice&>(devices) : noWaveDevice(),
                   env.printer,
                   env.speech},
          sound(env.state, services) {
        devices.microphones = microphones;
        env.write("names_.dat", listBytes({"Ann", "Bob"}));
        env.write("Ann.spl", listBytes({"cat", "dog"}));
        env.write("Ann.old", listBytes({}));
        // Both words of the current list have a sound, so by default no question about missing
        // sounds comes up. Playing goes to the scripted audio, so four bytes will do.
        env.write("Ann/cat.wav", "RIFF");
        env.write("Ann/dog.wav", "RIFF");
        env.state.names.clear();
        screen = std::make_unique<SpellingScreen>(env.state, services, sound, shell, &guard);
        screen->setOpener(SpellingScreen::Opener::Exercise, [this] { ++exercises; });
        screen->show();
        NamesRegistry(env.state, services).loadNames();
    }
    // Searches the whole tree below the screen by object name and gives null when nothing fits.
    // Some menu entries have a caption with its '&' as object name, others a short word such as
    // "saywrd", so action() is given whichever the entry has.
    template <class T> T* find(const QString& name) { return screen->findChild<T*>(name); }
    QAction* action(const QString& name) { return find<QAction>(name); }
    // Button 0 chooses a name, 1 views the words and 2 begins; the number is part of the object
    // name, "Picture2(1)" for the viewing button.
    void press(int button) {
        auto* box = find<PictureBox>(QString("Picture2(%1)").arg(button));
        QTest::mousePress(box, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(box, Qt::LeftButton, {}, QPoint(5, 5));
    }
    // The picker is modal and holds up press() until it closes, so what is to be done in it has to
    // be arranged before the press.
    void choose(const QString& name) {
        whenModal([name](QWidget* picker) { pickAndPress(picker, name, "OK"); });
        press(0);
    }
};
} // namespace

// Drives the spelling screen as a user would, by clicks and menu entries, and checks what it
// leaves behind: dialogs, files in the test folder, the shared state and the exercise request.
// Expected dialogs are queued before the action that raises them. Tests that need another voice or
// history from the first moment build their own SpellingScreen beside or instead of the one in the
// fixture.
class TestSpellingScreen : public QObject {
    Q_OBJECT
  private slots:
    void loadsItsControls() {
        Screen s;
        QCOMPARE(s.screen->objectName(), QString("mspell"));
        QCOMPARE(s.screen->windowTitle(), QString("Tarnwick's Spelling and Word Games v3.2"));
        QCOMPARE(s.find<Label>("Label1")->text(), QString("Learn spellings the easy way!"));
        QCOMPARE(s.find<Label>("Label4")->text(), QString("Test"));
        QCOMPARE(s.find<Label>("Label5")->text(), QString("Previous spellings"));
        QCOMPARE(s.env.state.buttonStates[1].caption, QString("View Spellings"));
        // image3 marks Learning and image5 marks Test: one is on and the other off, in step with
        // selectedMode() below.
        QCOMPARE(s.find<Image>("image3")->picture(), QString(":/pictures/mode-on.svg"));
        QCOMPARE(s.find<Image>("image5")->picture(), QString(":/pictures/mode-off.svg"));
        QCOMPARE(s.find<QWidget>("Picture2(2)")->property("tag").toString(),
                 QString(" Click here when you are ready - by default, current spellings will be "
                         "used. "));
        QVERIFY(s.find<Label>("Label4")->isVisible());
        QVERIFY(s.action("saywrd")->isChecked());
        QVERIFY(s.action("&Missing sounds")->isEnabled());
        // Screens of later work are not offered yet.
        QVERIFY(!s.action("&Input weekly spelling list")->isEnabled());
        QVERIFY(!s.action("&Plurals")->isEnabled());
        QCOMPARE(s.screen->selectedMode(), ExerciseMode::Learning);
    }

    // The Progress menu works for the chosen person: the review entry counts the words due
    // and hands the exercise a practice run over them; clearing a history asks the password
    // first; deleting a person offers to delete their history too.
    void progressMenu() {
        Screen s;
        HistoryStore history(s.env.state.programFolder, s.env.clock.now().date());
        // The run is put a day back on the scripted clock, whose date the history also takes as
        // today, so what is due does not hang on the real date.
        const QDateTime yesterday = s.env.clock.now().addDays(-1);
        // Cat was spelled "kat" and dog was right, so one word falls due. The closing figure is 50
        // with one of two words wrong, and 0 further down where the only word is wrong.
        QVERIFY(history.record({yesterday,
                                "Ann",
                                RunMode::Test,
                                RunList::ThisWeek,
                                false,
                                {"cat", "dog"},
                                {{"cat", "kat"}},
                                50}));
        s.screen->setHistory(&history);
        QAction* review = s.action("progreview");

        s.env.dialogs.expect(kSelectFirst);
        s.action("progshow")->trigger();
        s.env.dialogs.expect(kSelectFirst);
        s.action("progclear")->trigger();
        s.screen->updateReviewEntry();
        QCOMPARE(review->text(), QString("Review &tricky words (0 due)"));
        QVERIFY(!review->isEnabled());

        s.choose("Ann");
        s.screen->updateReviewEntry();
        QCOMPARE(review->text(), QString("Review &tricky words (1 due)"));
        QVERIFY(review->isEnabled());
        // The entry starts a run by itself, without the Begin button. The words due make up the
        // whole list, so dog is left out, and the mode is Practice although Learning is marked on
        // the screen.
        review->trigger();
        QCOMPARE(s.exercises, 1);
        const ExerciseRequest& request = s.screen->exerciseRequest();
        QCOMPARE(request.words, QStringList{"cat"});
        QCOMPARE(request.mode, ExerciseMode::Practice);
        QCOMPARE(request.list, WhichList::Review);
        QCOMPARE(request.person, QString("Ann"));
        // Starting a run hides the screen, so it is brought back for the steps below.
        s.screen->show();

        s.env.state.passwordProtected = true;
        s.env.state.storedPassword = "secret";
        s.guard.answers = {false};
        s.action("progclear")->trigger();
        QCOMPARE(s.guard.asked, 1);
        QCOMPARE(history.runs("Ann").runs.size(), 1);
        s.guard.answers = {true};
        s.env.dialogs.expect(
            "This will delete every past result of Ann from the progress history. Are you sure?",
            msg::Button::Yes);
        s.action("progclear")->trigger();
        QVERIFY(history.runs("Ann").runs.isEmpty());
        // The test does not call updateReviewEntry() here: clearing has to refresh the entry
        // itself.
        QVERIFY(!review->isEnabled());

        QVERIFY(history.record({yesterday,
                                "Ann",
                                RunMode::Test,
                                RunList::ThisWeek,
                                false,
                                {"cat"},
                                {{"cat", "kat"}},
                                0}));
        s.env.dialogs.expect("Are you sure you want to delete this name?", msg::Button::Yes);
        s.env.dialogs.expect("Do you also want to delete the progress history of Ann?",
                             msg::Button::Yes);
        whenModal([](QWidget* picker) { pickAndPress(picker, "Ann", "OK"); });
        s.action("&Delete a name")->trigger();
        QVERIFY(s.env.dialogs.allShown());
        QVERIFY(history.runs("Ann").runs.isEmpty());
    }

    // A due word nobody recorded: without the voice, the question Practice asks; with it, the
    // voice says the word and nothing is asked.
    void reviewOfAWordWithoutSound_data() {
        QTest::addColumn<bool>("speak");
        QTest::addColumn<int>("answer"); // -1: no question
        QTest::addColumn<int>("exercises");
        QTest::newRow("declined") << false << int(msg::Button::No) << 0;
        QTest::newRow("accepted") << false << int(msg::Button::Yes) << 1;
        QTest::newRow("spoken by the voice") << true << -1 << 1;
    }
    void reviewOfAWordWithoutSound() {
        QFETCH(bool, speak);
        QFETCH(int, answer);
        QFETCH(int, exercises);
        Screen s;
        HistoryStore history(s.env.state.programFolder, s.env.clock.now().date());
        QVERIFY(history.record({s.env.clock.now().addDays(-1),
                                "Ann",
                                RunMode::Test,
                                RunList::ThisWeek,
                                false,
                                {"cat", "emu"},
                                {{"emu", "emew"}},
                                50}));
        s.screen->setHistory(&history);
        s.choose("Ann");
        s.env.state.canRecord = true;
        s.env.state.speakUnrecorded = speak;
        s.screen->updateReviewEntry();
        if (answer >= 0)
            s.env.dialogs.expect(
                "One or more of the sound files is missing. Do you want to continue?",
                msg::Button(answer));
        s.action("progreview")->trigger();
        QVERIFY(s.env.dialogs.allShown());
        QCOMPARE(s.exercises, exercises);
        if (exercises)
            QCOMPARE(s.screen->exerciseRequest().words, QStringList{"emu"});
    }

    // A problem the history met is shown once, as the spelling screen opens, and not again.
    void historyProblemIsShownOnceOnOpening() {
        Screen s;
        s.env.write("history.sqlite", QByteArray(4096, 'x'));
        HistoryStore history(s.env.state.programFolder, s.env.clock.now().date());
        // The damage is met when the file is used: this call still answers ok, and the problem is
        // kept for the screen to show.
        QVERIFY(history.runs("Ann").ok);
        // A second screen, as the fixture's own has already had its first showing, with no history
        // attached.
        SpellingScreen screen(s.env.state, s.services, s.sound, s.shell, &s.guard);
        screen.setHistory(&history);
        s.env.dialogs.expect(historyProblemText(HistoryProblem::Damaged));
        screen.show();
        QVERIFY(s.env.dialogs.allShown());
        screen.hide();
        // No further dialog is queued for this showing; the first one has used the problem up,
        // leaving None.
        screen.show();
        QCOMPARE(history.pendingProblem(), HistoryProblem::None);
    }

    void withoutARecorderNoTestIsOffered() {
        // Without any wave device the test mode and the entries tied to it disappear, while the
        // sound entries stay in place but greyed. Saying the words must be unchecked as well as
        // hidden.
        Screen s(false);
        QVERIFY(!s.find<Label>("Label4")->isVisible());
        QVERIFY(!s.find<Image>("image5")->isVisible());
        QVERIFY(!s.action("saywrd")->isVisible());
        QVERIFY(!s.action("saywrd")->isChecked());
        QVERIFY(!s.action("prntcert")->isVisible());
        QVERIFY(!s.action("&Add or replace a sound")->isEnabled());
        QVERIFY(!s.action("&Missing sounds")->isEnabled());
    }

    // A loudspeaker and no microphone: no test until the voice speaks the words. The option
    // keeps its own file; spelopt.dat is left as it was.
    void speakingUnrecordedWordsOffersTheTest() {
        const QByteArray options = " 1 \r\n 0 \r\n\r\n\r\n 0 \r\n 1 \r\n";
        Screen s(true, 0);
        s.env.write("spelopt.dat", options);
        QAction* speak = s.action("speakunrec");
        QVERIFY(speak->isEnabled() && speak->isCheckable() && !speak->isChecked());
        QCOMPARE(speak->text(), QString("Speak &unrecorded words"));
        QVERIFY(!s.find<Label>("Label4")->isVisible());

        // One trigger has to do three things: store the option, show the test controls and turn on
        // saying the words. Recording stays greyed, as it needs the microphone.
        speak->trigger();
        QCOMPARE(s.env.read("speech.dat"), QByteArray(" 1 \r\n"));
        QVERIFY(s.find<Label>("Label4")->isVisible());
        QVERIFY(s.find<Image>("image5")->isVisible());
        QVERIFY(s.action("saywrd")->isVisible() && s.action("saywrd")->isChecked());
        QVERIFY(s.env.state.sayWords);
        QVERIFY(s.action("prntcert")->isVisible());
        // Nothing can be recorded still.
        QVERIFY(!s.action("&Add or replace a sound")->isEnabled());

        // Test is chosen first so that switching the voice off has something to undo: with no
        // microphone the screen must fall back to Learning.
        QTest::mouseClick(s.find<Image>("image5"), Qt::LeftButton);
        speak->trigger();
        QCOMPARE(s.env.read("speech.dat"), QByteArray(" 0 \r\n"));
        QVERIFY(!s.find<Label>("Label4")->isVisible());
        QCOMPARE(s.screen->selectedMode(), ExerciseMode::Learning);
        QVERIFY(!s.env.state.sayWords);
        QCOMPARE(s.env.read("spelopt.dat"), options);

        // Read back at the next start; anything but " 1 " is off.
        s.env.write("speech.dat", " 1 \r\n");
        loadSpeechSetting(s.env.state);
        QVERIFY(s.env.state.speakUnrecorded);
        // The option is on when this is read, so bad content has to turn it off, not merely leave
        // it alone.
        s.env.write("speech.dat", "garbage\r\n");
        loadSpeechSetting(s.env.state);
        QVERIFY(!s.env.state.speakUnrecorded);
    }

    // Built without the fixture, because the missing voice and the stored choice must be there
    // before the screen's constructor runs.
    void aMissingVoiceGreysTheOption() {
        TestEnv env;
        env.speech.voiceInstalled = false;
        env.state.speakUnrecorded = true;
        OneOfEach devices;
        devices.microphones = 0;
        Services services{env.dialogs, env.clock, env.desktop, env.keyboard, env.audio,
                          env.random,  devices,   env.printer, env.speech};
        SoundPlayer sound(env.state, services);
        ScriptedShell shell;
        // This screen is never shown, so the label is asked with isVisibleTo(&screen) below:
        // isVisible() would be false whatever the screen had decided.
        SpellingScreen screen(env.state, services, sound, shell, nullptr);
        QAction* speak = screen.findChild<QAction*>("speakunrec");
        QVERIFY(!speak->isEnabled());
        QVERIFY(speak->text().contains("no voice installed"));
        QCOMPARE(speak->toolTip(), QString("The voice data is missing."));
        // The stored choice cannot speak: no test without a microphone.
        QVERIFY(!screen.findChild<Label*>("Label4")->isVisibleTo(&screen));
    }

    // A voice that loads slowly is asked about only by those who use it: at once when speech
    // is on, otherwise when the Sounds menu first opens.
    void theVoiceIsAskedAboutOnlyWhenNeeded_data() {
        QTest::addColumn<bool>("speechOn");
        QTest::newRow("speech on") << true;
        QTest::newRow("speech off") << false;
    }
    void theVoiceIsAskedAboutOnlyWhenNeeded() {
        QFETCH(bool, speechOn);
        // Counts the costly question. availabilityKnown() turns true with the first call of
        // available(), so a caller can look there first without setting off the load. The count is
        // mutable because available() is const.
        struct SlowVoice : ScriptedSpeech {
            mutable int asked = 0;
            bool availabilityKnown() const override { return asked > 0; }
            bool available() const override {
                ++asked;
                return ScriptedSpeech::available();
            }
        } voice;
        voice.voiceInstalled = false;
        TestEnv env;
        env.state.speakUnrecorded = speechOn;
        Services services{env.dialogs, env.clock,      env.desktop, env.keyboard, env.audio,
                          env.random,  noWaveDevice(), env.printer, voice};
        SoundPlayer sound(env.state, services);
        ScriptedShell shell;
        SpellingScreen screen(env.state, services, sound, shell, nullptr);
        QAction* speak = screen.findChild<QAction*>("speakunrec");
        QCOMPARE(voice.asked > 0, speechOn);
        // With speech off nobody has asked yet, so the option stays enabled for now; with speech
        // on it is already greyed.
        QCOMPARE(speak->isEnabled(), !speechOn);

        // The signal is sent by hand to the menu that holds the option, so neither the screen nor
        // the menu has to be opened.
        for (QMenu* menu : screen.findChildren<QMenu*>())
            if (menu->actions().contains(speak))
                emit menu->aboutToShow();
        QVERIFY(voice.asked > 0);
        QVERIFY(!speak->isEnabled());
        QVERIFY(speak->text().contains("no voice installed"));
    }

    // With a microphone, a test of words nobody recorded is refused, unless they are spoken.
    void aTestOfUnrecordedWordsNeedsTheVoice_data() {
        // An int and not a bool, since it also serves as the number of runs expected: 0 when
        // refused, 1 when spoken.
        QTest::addColumn<int>("speak");
        QTest::newRow("refused") << 0;
        QTest::newRow("spoken") << 1;
    }
    void aTestOfUnrecordedWordsNeedsTheVoice() {
        QFETCH(int, speak);
        Screen s;
        s.env.write("Ann.spl", listBytes(numbered("word", 1, 10)));
        s.env.state.speakUnrecorded = speak;
        s.choose("Ann");
        QTest::mouseClick(s.find<Image>("image5"), Qt::LeftButton);
        s.env.state.passwordAccepted = true;
        if (!speak)
            s.env.dialogs.expect("One or more of the sound files is missing. Cannot do a test.");
        s.press(2);
        QVERIFY(s.env.dialogs.allShown());
        QCOMPARE(s.exercises, speak);
        // After a refusal the shared list must not hold the ten words; it stands at one entry.
        QCOMPARE(s.env.state.spellings.size(), speak ? 10 : 1);
    }

    // Test mode needs the words said aloud, so turning that off takes the mode back to Learning
    // and hides the Test mark. Turning it on again brings the mark back.
    void uncheckingSayWordsLeavesTest() {
        Screen s;
        QTest::mouseClick(s.find<Image>("image5"), Qt::LeftButton);
        QCOMPARE(s.screen->selectedMode(), ExerciseMode::Test);
        s.action("saywrd")->trigger();
        QVERIFY(!s.env.state.sayWords);
        QCOMPARE(s.screen->selectedMode(), ExerciseMode::Learning);
        QCOMPARE(s.find<Image>("image3")->picture(), QString(":/pictures/mode-on.svg"));
        QVERIFY(!s.find<Image>("image5")->isVisible());
        s.action("saywrd")->trigger();
        QVERIFY(s.find<Image>("image5")->isVisible());
    }

    void selectViewAndHearAWord() {
        Screen s;
        s.env.dialogs.expect(kSelectFirst);
        s.press(1);
        s.choose("Ann");
        QCOMPARE(s.env.state.currentName, QString("Ann"));
        QCOMPARE(s.screen->windowTitle(),
                 QString("Tarnwick's Spelling and Word Games v3.2 :  Ann"));
        whenModal([](QWidget* picker) {
            QCOMPARE(picker->windowTitle(), QString("Current spellings :  Ann"));
            QVERIFY(!picker->findChild<QPushButton*>("cancel")->isVisible());
            pickAndPress(picker, "dog", "OK");
        });
        // Cleared so that sounds played while choosing the name do not count; what remains is "2"
        // and then the word picked.
        s.env.audio.plays.clear();
        s.press(1);
        QCOMPARE(s.env.audio.names(), (QStringList{"2", "dog"}));
        QVERIFY(s.env.dialogs.allShown());
    }

    // The rows sit at the edges: below 20 words the whole list is used without asking, from 20 the
    // number picker opens, and from 40 its Image5 choice is visible too.
    void beginHandsOver_data() {
        QTest::addColumn<int>("previousWords");
        QTest::addColumn<bool>("asked");
        QTest::newRow("19") << 19 << false;
        QTest::newRow("20") << 20 << true;
        QTest::newRow("39") << 39 << true;
        QTest::newRow("40") << 40 << true;
    }
    void beginHandsOver() {
        QFETCH(int, previousWords);
        QFETCH(bool, asked);
        Screen s;
        s.env.write("Ann.old", listBytes(numbered("w", 1, previousWords)));
        for (const QString& w : numbered("w", 1, previousWords))
            s.env.write("Ann/" + w + ".wav", "RIFF");
        s.choose("Ann");
        QTest::mouseClick(s.find<QCheckBox>("Check2"), Qt::LeftButton);
        QTest::mouseClick(s.find<Image>("image5"), Qt::LeftButton);
        s.env.state.passwordAccepted = true;
        s.env.state.previousToUse = 0;
        bool offeredForty = false;
        // The picker is open only while press(2) runs, so the visibility of Image5 is noted inside
        // it and compared later. Choosing image3 means ten: 40 words give a runSize of 10, while
        // 19, with no picker, give 19.
        if (asked)
            whenModal([&](QWidget* picker) {
                QCOMPARE(picker->objectName(), QString("Choosenumber"));
                offeredForty = picker->findChild<Image*>("Image5")->isVisible();
                QTest::mouseClick(picker->findChild<Image*>("image3"), Qt::LeftButton);
                QTest::mouseClick(picker->findChild<QPushButton*>("Command1"), Qt::LeftButton);
            });
        s.press(2);
        QCOMPARE(s.exercises, 1);
        QVERIFY(!s.screen->isVisible());
        const ExerciseRequest& request = s.screen->exerciseRequest();
        QCOMPARE(request.mode, ExerciseMode::Test);
        QCOMPARE(request.person, QString("Ann"));
        QCOMPARE(request.list, WhichList::Previous);
        // The request carries the whole list even where ten words are to be used; the limit is in
        // runSize alone.
        QCOMPARE(request.words, numbered("w", 1, previousWords));
        QCOMPARE(request.runSize, asked ? 10 : previousWords);
        QCOMPARE(s.env.state.usePrevious, WhichList::Previous);
        QCOMPARE(s.env.state.spellings.size(), previousWords);
        // The accepted password is spent by starting the run, so it does not carry over to a later
        // test.
        QVERIFY(!s.env.state.passwordAccepted);
        QCOMPARE(s.env.state.previousToUse, asked ? 10 : 0);
        QCOMPARE(offeredForty, previousWords >= 40);
        // Only a run checks sounds: viewing the list afterwards asks nothing of a lost one.
        QFile::remove(s.env.path("Ann/w1.wav"));
        const auto shown = s.env.dialogs.messages.size();
        s.screen->show();
        whenModal([](QWidget* picker) { pickAndPress(picker, {}, "OK"); });
        s.press(1);
        QCOMPARE(s.env.dialogs.messages.size(), shown);
    }

    void beginStopsOnAnEmptyOrBlankList_data() {
        QTest::addColumn<QByteArray>("list");
        QTest::newRow("empty") << listBytes({});
        // The head line says 2 and two lines follow, one empty and one of spaces: the words
        // themselves are judged, not the count.
        QTest::newRow("blank lines") << QByteArray(" 2 \r\n\r\n  \r\n");
    }
    void beginStopsOnAnEmptyOrBlankList() {
        QFETCH(QByteArray, list);
        Screen s(false);
        s.env.write("Ann.spl", list);
        s.choose("Ann");
        s.env.dialogs.expect("There are no spellings in this file!");
        s.press(2);
        QVERIFY(s.env.dialogs.allShown());
        QCOMPARE(s.exercises, 0);
        QVERIFY(s.screen->isVisible());
    }

    void addASpelling_data() {
        QTest::addColumn<int>("words");
        QTest::addColumn<bool>("added");
        QTest::newRow("49") << 49 << true;
        QTest::newRow("50") << 50 << false;
        // 51 is already past the limit: the check has to catch 50 or more, and the list is refused
        // without being cut back.
        QTest::newRow("51") << 51 << false;
    }
    void addASpelling() {
        QFETCH(int, words);
        QFETCH(bool, added);
        Screen s(false);
        s.env.write("Ann.spl", listBytes(numbered("w", 1, words)));
        int entries = 0;
        // Takes the place of typing a word. The count shows that a full list is refused before
        // anything is typed.
        s.screen->setWordEntry([&] {
            ++entries;
            return std::optional<QString>("zebra");
        });
        s.choose("Ann");
        if (!added)
            s.env.dialogs.expect("The word file is full - you must delete a word first, or enter "
                                 "a new set of words with the current list saved in the previous "
                                 "words file");
        s.action("&Add a spelling")->trigger();
        QVERIFY(s.env.dialogs.allShown());
        QCOMPARE(entries, added ? 1 : 0);
        QCOMPARE(s.env.read("Ann.spl"), listBytes(numbered("w", 1, words) +
                                                  (added ? QStringList{"zebra"} : QStringList{})));
    }

    void addWithAnExistingSoundOrAnother() {
        Screen s;
        // Cat is turned down and dog accepted, so emu must stay unused; a third round would take
        // it.
        QStringList typed{"Cat", "dog", "emu"};
        s.screen->setWordEntry([&] { return std::optional(typed.takeFirst()); });
        s.choose("Ann");
        // The list is replaced after the name is chosen: cat and dog are no longer in it, but
        // their sound files remain, which is what the question below is about.
        s.env.write("Ann.spl", listBytes({"ant"}));
        // Asked anew in each round, before the question about a sound that exists. 'Cat' finds
        // cat.wav, so case does not count there.
        s.env.dialogs.expect("Do you want to record a sound for the spelling?", msg::Button::Yes);
        s.env.dialogs.expect(
            "A sound file for 'Cat' already exists. Do you want to use this sound? "
            "(If not, you will have to enter another word).",
            msg::Button::No);
        s.env.dialogs.expect("Do you want to record a sound for the spelling?", msg::Button::Yes);
        s.env.dialogs.expect(
            "A sound file for 'dog' already exists. Do you want to use this sound? "
            "(If not, you will have to enter another word).",
            msg::Button::Yes);
        s.action("&Add a spelling")->trigger();
        QVERIFY(s.env.dialogs.allShown());
        QCOMPARE(s.env.read("Ann.spl"), listBytes({"ant", "dog"}));

        // The first word of the list counts as much as the last.
        for (const QString& word : {QStringLiteral("ANT"), QStringLiteral("DOG")}) {
            s.env.dialogs.expect("This spelling already exists.");
            // The entry reads typed by reference, so a new list serves the next call. Capitals
            // prove that the comparison ignores case: ANT meets ant, the first word, and DOG meets
            // dog, the last.
            typed = QStringList{word};
            s.action("&Add a spelling")->trigger();
            QVERIFY(s.env.dialogs.allShown());
        }

        // Cancelled: the list stays as it was.
        s.screen->setWordEntry([] { return std::optional<QString>(); });
        s.action("&Add a spelling")->trigger();
        QCOMPARE(s.env.read("Ann.spl"), listBytes({"ant", "dog"}));
    }

    void deleteASpellingAndItsSound() {
        Screen s;
        s.choose("Ann");
        whenModal([](QWidget* picker) {
            QCOMPARE(picker->windowTitle(), QString("Choose the word to delete"));
            pickAndPress(picker, "cat", "OK");
        });
        s.action("&Delete a spelling")->trigger();
        QCOMPARE(s.env.read("Ann.spl"), listBytes({"dog"}));
        QVERIFY(!QFileInfo::exists(s.env.path("Ann/cat.wav")));
        // Viewing afterwards takes nothing away: a clicked word is only heard.
        whenModal([](QWidget* picker) {
            QCOMPARE(picker->findChild<QPushButton*>("OK")->text(), QString("OK"));
            pickAndPress(picker, "dog", "OK");
        });
        s.press(1);
        QCOMPARE(s.env.read("Ann.spl"), listBytes({"dog"}));
    }

    void missingSoundsReport() {
        Screen s;
        s.env.dialogs.expect(kSelectFirst);
        s.action("&Missing sounds")->trigger();
        s.choose("Ann");
        s.env.dialogs.expect("There are no missing sounds in the current list.");
        s.action("&Missing sounds")->trigger();
        QVERIFY(s.env.dialogs.allShown());

        // Cat has its sound in Ann's folder and yak beside the program, which leaves owl as the
        // one entry counted below.
        s.env.write("Ann.spl", listBytes({"cat", "owl", "yak"}));
        s.env.write("yak.wav", "RIFF"); // a sound beside the program counts too
        // Closed dialogs waiting for deletion are still children of the screen, and no event loop
        // runs here to remove them. Without this line findChild() could return an old picker
        // instead of the report.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        s.action("&Missing sounds")->trigger();
        auto* report = s.screen->findChild<WordPickerDialog*>("small1");
        // The report does not block: trigger() returns with it still open, so it is examined
        // directly and not through whenModal().
        QVERIFY(report && report->isVisible() && !report->isModal());
        QCOMPARE(report->windowTitle(), QString("These words have sounds missing:"));
        QCOMPARE(report->findChild<Label*>("Instruction")->text(),
                 QString("These words have sounds missing:"));
        QCOMPARE(report->findChild<QListWidget*>("List1")->count(), 1);
        QVERIFY(!report->findChild<Label*>("Label6")->isVisible());
        QVERIFY(!QApplication::overrideCursor());
    }

    void guardedMenusAskOnce() {
        Screen s;
        s.env.state.passwordProtected = true;
        s.env.state.storedPassword = "BDF";
        QMenuBar* bar = s.screen->menuBar();
        auto titleOf = [&](const QString& caption) {
            for (QAction* a : bar->actions())
                if (a->text() == caption)
                    return a;
            return static_cast<QAction*>(nullptr);
        };
        auto clickTitle = [&](const QString& caption) {
            QTest::mouseClick(bar, Qt::LeftButton, {},
                              bar->actionGeometry(titleOf(caption)).center());
        };
        s.guard.answers = {false, true};
        clickTitle("&Names");
        QCOMPARE(s.guard.asked, 1);
        QVERIFY(!titleOf("&Names")->menu()->isVisible());
        clickTitle("&Names");
        QCOMPARE(s.guard.asked, 2);
        QVERIFY(s.env.state.passwordAccepted);
        QTRY_VERIFY(titleOf("&Names")->menu()->isVisible());
        // Closed by hand, so that the next click reaches the menu bar and not the open menu.
        titleOf("&Names")->menu()->hide();
        clickTitle("&Spellings");
        // Acceptance carries over from Names to Spellings, so the count stays at 2.
        QCOMPARE(s.guard.asked, 2);
    }

    void returnAndExit() {
        Screen s;
        s.env.dialogs.expect(kQuit, msg::Button::No);
        s.action("E&xit")->trigger();
        QVERIFY(s.screen->isVisible());
        // Going back to the main menu asks nothing and counts no end of the program; it hides the
        // screen and calls up the chooser.
        s.action("&Return to main menu")->trigger();
        QVERIFY(s.env.dialogs.allShown());
        QVERIFY(!s.screen->isVisible());
        QCOMPARE(s.shell.chooserShown, 1);
        QCOMPARE(s.env.desktop.programEnds, 0);

        Screen t;
        t.env.dialogs.expect(kQuit, msg::Button::Yes);
        t.action("E&xit")->trigger();
        QCOMPARE(t.env.desktop.programEnds, 1);
    }

    // While a run's results show, the buttons take no presses; once the run is over they
    // work again, drawn anew from their own captions.
    void homeOfARun() {
        Screen s;
        s.screen->resultsShowing();
        // Uses press() and not choose(): no picker may open here, so nothing would be there to
        // take the arranged answer.
        s.press(0);
        QVERIFY(s.env.state.buttonStates[0].up);
        QCOMPARE(s.env.state.nameSelected, 0);

        // The slots are shared with other screens, which may overwrite the captions. The screen
        // must have its own "Begin" back after runEnded() and activate().
        s.env.state.buttonStates[2].caption = QStringLiteral("OK"); // another screen's slot
        s.screen->runEnded();
        s.screen->activate();
        QCOMPARE(s.env.state.buttonStates[2].caption, QString("Begin"));
        s.choose("Ann");
        QCOMPARE(s.env.state.nameSelected, 1);

        // After a perfect test the visit ends: no quit question, and the program goes on.
        s.screen->closeForGood();
        QVERIFY(!s.screen->isVisible());
        QCOMPARE(s.env.desktop.programEnds, 0);
    }

    // The list goes out as UTF-8 text or CSV (the previous list while its box is ticked), to
    // the name a parent gives; a file that cannot be written is named in the message.
    void exportsTheList() {
        Screen s;
        s.env.write("Ann.spl", listBytes({QString::fromUtf8("caf\u00e9"), "dog"}));
        s.env.write("Ann.old", listBytes({"sun"}));
        s.env.dialogs.expect(kSelectFirst);
        s.action("exporttext")->trigger();
        s.choose("Ann");
        QTemporaryDir out;
        // The name has no ending, so ".txt" is added; "old.csv" below keeps its own.
        s.env.dialogs.expectSaveFile(out.filePath("week"));
        s.action("exporttext")->trigger();
        QCOMPARE(s.env.dialogs.saveSuggestions.last(), QDir::home().filePath("Ann.txt"));
        // The accented letter goes out as the two bytes C3 A9, lines end in CR LF, and the text
        // file has no byte order mark, unlike the CSV, which starts with EF BB BF and a "Word"
        // heading.
        QCOMPARE(readFile(out.filePath("week.txt")), QByteArray("caf\xc3\xa9\r\ndog\r\n"));

        s.find<QCheckBox>("Check2")->click();
        s.env.dialogs.expectSaveFile(out.filePath("old.csv"));
        s.action("exportcsv")->trigger();
        QCOMPARE(s.env.dialogs.saveSuggestions.last(), QDir::home().filePath("Ann previous.csv"));
        QCOMPARE(readFile(out.filePath("old.csv")), QByteArray("\xef\xbb\xbfWord\r\nsun\r\n"));

        // The folder "missing" was never made, so the file cannot be created and the message must
        // carry the full path.
        const QString nowhere = out.filePath("missing/old.csv");
        s.env.dialogs.expectSaveFile(nowhere);
        s.env.dialogs.expect("The spelling list could not be saved as " + nowhere + ".",
                             msg::Icon::Exclamation, msg::OkOnly);
        s.action("exportcsv")->trigger();
        s.env.write("Ann.old", listBytes({}));
        // No save dialog is queued here: an empty list is refused before a file name is asked for.
        s.env.dialogs.expect(" There are no spellings in Ann's previous spelling list.");
        s.action("exportcsv")->trigger();
        QVERIFY(s.env.dialogs.allShown());
    }

    // The practice sheet prints the current list under the child's name and today's date.
    void printsAPracticeSheet() {
        Screen s;
        s.choose("Ann");
        s.env.clock.setWallClock(QDateTime(QDate(2026, 12, 14), QTime(9, 0)));
        const QString ready = "This will print a practice sheet of Ann's current spelling "
                              "list.\n\n Please check that your printer is ready.";
        s.env.dialogs.expect(ready, msg::Icon::Information, msg::OkCancel, msg::Button::Ok);
        s.action("prntsheet")->trigger();
        // Joined with newlines so that ^ and $ match at each entry under the multiline option: an
        // entry must start with "box" and end in the text. The text is escaped, as a long date may
        // contain dots.
        const QString printed = s.env.printer.log.join(u'\n');
        for (const QString& text :
             {QString("Ann"), QLocale().toString(QDate(2026, 12, 14), QLocale::LongFormat),
              QString("cat"), QString("dog")})
            QVERIFY2(printed.contains(
                         QRegularExpression("^box .* " + QRegularExpression::escape(text) + "$",
                                            QRegularExpression::MultilineOption)),
                     qPrintable(text));
        QCOMPARE(s.env.printer.log.last(), QString("end"));

        s.env.printer.available = false;
        // The question comes before the printer is tried, so it is queued ahead of the error.
        s.env.dialogs.expect(ready, msg::Button::Ok);
        s.env.dialogs.expect("Error printing practice sheet.", msg::Icon::Exclamation, msg::OkOnly);
        s.action("prntsheet")->trigger();
        QVERIFY(s.env.dialogs.allShown());
    }

    void helpAndDownload() {
        Screen s;
        s.action("&Getting started")->trigger();
        s.action("&Import Spellings help")->trigger();
        QCOMPARE(s.shell.helpTopics, (QList<int>{5, 6}));
        s.action("&Pop up help  on")->trigger();
        QCOMPARE(s.shell.popupHelpBox, 1);
        s.env.dialogs.expect("Are you sure you want to download spellings from the web now?",
                             msg::Button::Yes);
        // The scripted desktop collects the address, and the entry must stay usable afterwards.
        s.action("&Download spellings from web")->trigger();
        QCOMPARE(s.env.desktop.openedUrls.size(), 1);
        QVERIFY(s.action("&Download spellings from web")->isEnabled());
    }
};

QTEST_MAIN(TestSpellingScreen)
#include "TestSpellingScreen.moc"
