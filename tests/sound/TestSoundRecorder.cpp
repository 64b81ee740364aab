// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Controls.h"
#include "ScriptedServices.h"
#include "ScriptedWaveDevice.h"
#include "SoundRecorder.h"
#include "WaveAudioInterpreter.h"
#include "WaveFile.h"
#include "WhenShown.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTextLayout>
#include <QTimer>

#include <functional>
#include <stdexcept>

// Lets a SoundKeeping value travel in a test data column, as aFailedSaveKeepsTheOldSound needs.
// The macro has to stand outside any namespace.
Q_DECLARE_METATYPE(SoundKeeping)

namespace {

// Also expected when only the loudspeaker is missing: one input and no output gives this text, not
// one of its own.
const QString kBothMissing = "Your system appears to be unable to record and playback sounds. "
                             "Please check your soundcard settings.";
const QString kNoInput = "Your system appears to be unable to record sounds. Please check your "
                         "soundcard settings.";
const QString kRecordFirst = "Please record a sound before you try saving!";
// One text serves two rules, so the tests expect it both for a wrong length and for a leading
// number.
const QString kLength = "Words or phrases should contain between 2 and 24 characters and must not "
                        "begin with a number.";
const QString kInvalid = "Invalid character in word or phrase! You can use letters (and spaces "
                         "between words), but do not include any punctuation, except for full "
                         "stops and exclamation marks.";
const QString kReplace =
    "A sound with this name already exists. Are you sure you want to replace it?";
// The doubled spaces belong to the command. The log is compared as exact text, so tidying them
// here without changing the recorder would fail the test; the high quality string has single ones.
const QString kLow = "set mysound  bitspersample 8  samplespersec 11025 time format bytes";
const QString kHigh = "set mysound bitspersample 16 samplespersec 22050 time format bytes";

/// Passes the recorder's commands to the real interpreter and keeps them in order.
class CommandLog : public MediaCommands {
  public:
    // Only a reference is kept, so the wrapped interpreter must outlive the log. Rig ensures this
    // by declaring the interpreter first.
    explicit CommandLog(MediaCommands& inner) : inner_(inner) {}
    QStringList sent;
    QString failOn; ///< a verb whose command fails inside the program
    MediaReply send(const QString& command) override {
        // Logged before the failure below, so a command that fails still shows up in the list.
        sent << command;
        // The empty check is needed because every string starts with the empty string, and without
        // it all commands would fail. A verb such as "play" matches "play mysound from 1 wait".
        if (!failOn.isEmpty() && command.startsWith(failOn))
            throw std::runtime_error("failed");
        return inner_.send(command);
    }

  private:
    MediaCommands& inner_;
};

/// The scripted dialogs, with something that may happen while a message is up, as the
/// timers of a real message box's event loop would.
class ModalDialogs : public Dialogs {
  public:
    explicit ModalDialogs(ScriptedDialogs& inner) : inner_(inner) {}
    // Left empty by most tests, and then messages pass straight through. Only message() calls it;
    // the input and file dialogs are forwarded unchanged.
    std::function<void()> whileShown;
    msg::Button message(const QString& text, msg::Icon icon, msg::Buttons buttons,
                        const QString& title) override {
        // Runs before the inner dialogs answer, so whatever it sets off happens while the recorder
        // is still inside its message call.
        if (whileShown)
            whileShown();
        return inner_.message(text, icon, buttons, title);
    }
    QString input(const QString& prompt, const QString& title) override {
        return inner_.input(prompt, title);
    }
    QString openFile(const QString& filter, const QString& title, const QString& folder) override {
        return inner_.openFile(filter, title, folder);
    }
    QString saveFile(const QString& filter, const QString& title,
                     const QString& suggested) override {
        return inner_.saveFile(filter, title, suggested);
    }

  private:
    ScriptedDialogs& inner_;
};

/// A test program folder with the person "Anna", a scripted device and the command log.
struct Rig {
    // The order of the members is the order of construction. The environment and the device come
    // first because the dialogs, services and interpreter refer to them, and it is destroyed last
    // for the same reason.
    TestEnv env;
    ScriptedWaveDevice device;
    ModalDialogs dialogs{env.dialogs};
    // The wrapper goes in here rather than env.dialogs, otherwise whileShown would never be
    // called. Its expected messages are still scripted through env.dialogs.
    Services services{dialogs, env.clock, env.desktop, env.keyboard, env.audio, env.random, device};
    // Shares its device with the services, so the device check and the recording commands see the
    // same scripted hardware.
    WaveAudioInterpreter interpreter{device, env.folder.path()};
    CommandLog log{interpreter};

    Rig() {
        env.state.currentName = "Anna";
        env.state.nameSelected = true;
        // The state only names the person. The folder must exist on disk as well, since the
        // recordings are saved into it.
        QDir(env.folder.path()).mkpath("Anna");
    }
    std::unique_ptr<SoundRecorder> open(SoundRecorder::Mode mode, const QString& word = "cat",
                                        SoundKeeping keeping = SoundKeeping::Kept) {
        // The word is passed on only in Word mode; the stand-alone window starts with an empty one
        // and takes it from its text box. The log is handed in so that commands can be checked and
        // made to fail.
        auto recorder = std::make_unique<SoundRecorder>(
            env.state, services, mode, mode == SoundRecorder::Mode::Word ? word : QString(),
            keeping, &log);
        recorder->show();
        // Showing a window only queues its activation, and the device check happens there. Device
        // counts, display size and expected messages must therefore be set before open() is
        // called.
        QCoreApplication::processEvents(); // the activation
        return recorder;
    }
    /// Presses Record and lets n ticks pass.
    void record(SoundRecorder& r, int ticks) {
        click(r, "btnRecord");
        // The tick length is read after the click, when the state holds the choice from the long
        // word box. Three ticks advance the clock by 480 ms normally and by 768 ms for a long
        // word.
        env.clock.advance(qint64(ticks) * (env.state.longWord ? 256 : 160));
    }
    static void click(SoundRecorder& r, const char* name) {
        QTest::mouseClick(r.findChild<QPushButton*>(name), Qt::LeftButton);
    }
};

QWidget* child(SoundRecorder& r, const char* name) {
    return r.findChild<QWidget*>(name);
}

} // namespace

// Drives the real recorder window and the real command interpreter over a scripted wave device,
// with a clock that moves only when a test advances it. A test opens the window through Rig,
// clicks its buttons, lets ticks pass and then looks at three things: the commands in the log, the
// files in the person's folder and the messages shown. Expected messages have to be scripted
// before the click or opening that brings them up.
class TestSoundRecorder : public QObject {
    Q_OBJECT
  private slots:
    void activationChecksTheDevices_data() {
        QTest::addColumn<int>("inputs");
        QTest::addColumn<int>("outputs");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("canRecord");
        QTest::addColumn<bool>("canPlay");
        QTest::newRow("no server") << 0 << 0 << kBothMissing << false << false;
        QTest::newRow("no microphone") << 0 << 1 << kNoInput << false << true;
        // A microphone without a loudspeaker is treated as having neither: canRecord is false
        // although one input was counted.
        QTest::newRow("microphone only") << 1 << 0 << kBothMissing << false << false;
        QTest::newRow("both") << 1 << 2 << "" << true << true;
    }
    void activationChecksTheDevices() {
        QFETCH(int, inputs);
        QFETCH(int, outputs);
        QFETCH(QString, message);
        QFETCH(bool, canRecord);
        QFETCH(bool, canPlay);
        Rig rig;
        rig.device.counts = {inputs, outputs};
        if (!message.isEmpty())
            rig.env.dialogs.expect(message);
        auto recorder = rig.open(SoundRecorder::Mode::StandAlone);
        QVERIFY(rig.env.dialogs.allShown());
        QCOMPARE(rig.env.state.canRecord, canRecord);
        QCOMPARE(rig.env.state.canPlay, canPlay);
        if (!message.isEmpty()) {
            QCOMPARE(rig.env.dialogs.messages.value(0).icon, msg::Icon::Exclamation);
            // A recorder that cannot record closes itself during activation, so the window is
            // already hidden when open() returns.
            QVERIFY(recorder->isClosing());
            QVERIFY(!recorder->isVisible());
            QCOMPARE(QDir(rig.env.path("Anna")).entryList(QDir::Files), QStringList());
        } else {
            QVERIFY(recorder->isVisible());
            QVERIFY(child(*recorder, "Command3")->isVisible());
        }
    }

    void recordingSendsTheCommandStrings_data() {
        QTest::addColumn<int>("quality");
        QTest::addColumn<bool>("longWord");
        QTest::addColumn<QString>("set");
        QTest::addColumn<int>("limit");
        // The limit is in bytes and fits the eight ticks. At 11025 bytes a second 15000 bytes last
        // about 1.36 s, against 8 x 160 ms = 1.28 s for the bar. High quality has four times the
        // bytes per second and so four times the limit, and a long word takes 1.6 times as much of
        // both.
        QTest::newRow("low") << 0 << false << kLow << 15000;
        QTest::newRow("low, long word") << 0 << true << kLow << 24000;
        QTest::newRow("high") << 1 << false << kHigh << 60000;
        QTest::newRow("high, long word") << 1 << true << kHigh << 96000;
    }
    void recordingSendsTheCommandStrings() {
        QFETCH(int, quality);
        QFETCH(bool, longWord);
        QFETCH(QString, set);
        QFETCH(int, limit);
        Rig rig;
        rig.env.state.soundQuality = quality;
        // The accented phrase has a second purpose: it must come through to the file name checked
        // at the end.
        auto recorder = rig.open(SoundRecorder::Mode::Word, "le café");
        recorder->findChild<QCheckBox*>("Check2")->setChecked(longWord);
        Rig::click(*recorder, "btnRecord");
        QCOMPARE(rig.env.state.longWord, longWord);
        const int interval = longWord ? 256 : 160;
        // One millisecond short of the first tick nothing has been sent yet. Recording starts with
        // the first tick, not with the click on the button.
        rig.env.clock.advance(interval - 1);
        QVERIFY(rig.log.sent.isEmpty());
        rig.env.clock.advance(1);
        // The order counts: an alias left open is closed before it is opened anew, and the format
        // is set before recording begins.
        QCOMPARE(rig.log.sent,
                 (QStringList{"close mysound", "open new type waveaudio alias mysound", set,
                              "status mysound bitspersample",
                              QString("record mysound to %1").arg(limit)}));
        QCOMPARE(recorder->ticks(), 1);

        // Eight ticks fill the bar; then the timer stops.
        auto* bar = child(*recorder, "label12");
        rig.env.clock.advance(3 * interval);
        // One tick and three more make four of eight, so the bar is at half its length: 3600 /
        // 1.01 * 4 / 8 = 1782.
        QCOMPARE(recorder->designRect(bar).width(), int(3600 / 1.01 * 4 / 8));
        // Ten more intervals would bring the count to 14. It stops at 8, which shows that the
        // timer has ended.
        rig.env.clock.advance(10 * interval);
        QCOMPARE(recorder->ticks(), 8);
        QCOMPARE(recorder->designRect(bar).width(), int(3600 / 1.01));
        QVERIFY(bar->isVisible());
        // The focus leads the user through the steps: to Play once the recording is full, then to
        // the save button after listening.
        QCOMPARE(recorder->focusWidget(), child(*recorder, "btnPlay"));

        rig.log.sent.clear();
        Rig::click(*recorder, "btnPlay");
        QCOMPARE(rig.log.sent, (QStringList{"stop mysound", "play mysound from 1 wait"}));
        QCOMPARE(rig.device.played.size(), 1);
        QCOMPARE(recorder->focusWidget(), child(*recorder, "Command1"));

        rig.log.sent.clear();
        Rig::click(*recorder, "Command1");
        // The sound is first saved under a plain temporary name and only then put in the person's
        // folder, so the phrase with its space and accent never becomes part of a command string.
        QCOMPARE(rig.log.sent,
                 (QStringList{"save mysound tmpsnd.wav", "close mysound", "close mysound"}));
        QVERIFY(recorder->isClosing());
        // The count survives the closing, because callers read it to learn whether a sound was
        // saved; 0 means none was.
        QCOMPARE(recorder->ticks(), 8);
        const std::optional<WaveSound> saved = readWaveFile(rig.env.path("Anna/le café.wav"));
        QVERIFY(saved);
        QCOMPARE(saved->bitsPerSample, quality ? 16 : 8);
        QCOMPARE(saved->samplesPerSec, quality ? 22050 : 11025);
        QCOMPARE(saved->channels, 1);
        // The limit counts bytes and this counts frames. With one channel an 8-bit frame is one
        // byte, so 15000 bytes are 15000 frames, while at 16 bits 60000 bytes are 30000.
        QCOMPARE(saved->frames(), qint64(quality ? limit / 2 : limit));
        QVERIFY(!QFile::exists(rig.env.path("tmpsnd.wav")));
    }

    void savingNeedsThreeTicks() {
        Rig rig;
        auto recorder = rig.open(SoundRecorder::Mode::Word);
        rig.env.dialogs.expect(kRecordFirst);
        Rig::click(*recorder, "Command1");
        // Two ticks are one too few, so the same message comes again although something has been
        // recorded.
        rig.record(*recorder, 2);
        rig.env.dialogs.expect(kRecordFirst);
        Rig::click(*recorder, "Command1");
        QVERIFY(rig.env.dialogs.allShown());
        QCOMPARE(rig.env.dialogs.messages.value(1).icon, msg::Icon::Exclamation);
        QVERIFY(!recorder->isClosing());
        // The refusal does not stop the recording: one more interval without pressing Record again
        // brings the third tick, and saving works.
        rig.env.clock.advance(160);
        Rig::click(*recorder, "Command1");
        QVERIFY(recorder->isClosing());
        QVERIFY(QFile::exists(rig.env.path("Anna/cat.wav")));
        QCOMPARE(recorder->ticks(), 3);
    }

    void standAloneChecksTheTypedWord_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("file");
        QTest::newRow("word") << "  dog  "
                              << ""
                              << "dog.wav";
        QTest::newRow("one letter") << "a" << kLength << "";
        // Only a number other than zero is refused at the start: "3 bears" fails here while "0
        // bears" in the next row is saved.
        QTest::newRow("leading number") << "3 bears" << kLength << "";
        QTest::newRow("leading zero") << "0 bears"
                                      << ""
                                      << "0 bears.wav";
        // The upper limit is included: 24 characters pass and the 25 of the next row do not.
        QTest::newRow("24 characters") << QString(24, 'x') << "" << QString(24, 'x') + ".wav";
        QTest::newRow("25 characters") << QString(25, 'x') << kLength << "";
        QTest::newRow("question mark") << "why?" << kInvalid << "";
        QTest::newRow("comma") << "yes, no" << kInvalid << "";
        // Slashes are refused as invalid characters, so a typed word cannot lead out of the
        // person's folder.
        QTest::newRow("path") << "../../evil" << kInvalid << "";
        QTest::newRow("full stop and accent") << "Mr. Müller!"
                                              << ""
                                              << "Mr. Müller!.wav";
    }
    void standAloneChecksTheTypedWord() {
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, file);
        Rig rig;
        auto recorder = rig.open(SoundRecorder::Mode::StandAlone);
        // A full recording comes first, because without it the save would stop at the "record a
        // sound" message and never reach the word check.
        rig.record(*recorder, 8);
        auto* text = recorder->findChild<QLineEdit*>("Text1");
        text->setText(typed);
        // Put at the start so that the check below can tell that the recorder itself moved the
        // cursor to the end after refusing the word.
        text->setCursorPosition(0);
        if (!message.isEmpty())
            rig.env.dialogs.expect(message);
        Rig::click(*recorder, "Command1");
        QVERIFY(rig.env.dialogs.allShown());
        const QStringList files = QDir(rig.env.path("Anna")).entryList(QDir::Files);
        if (message.isEmpty()) {
            QVERIFY(recorder->isClosing());
            // The file name shows what became of the input: "  dog  " is saved as dog.wav, without
            // the blanks around it.
            QCOMPARE(files, QStringList{file});
        } else {
            QVERIFY(!recorder->isClosing());
            QCOMPARE(files, QStringList());
            QCOMPARE(recorder->focusWidget(), text);
            QCOMPARE(text->cursorPosition(), typed.size());
        }
    }

    void replacingAskesFirst() {
        Rig rig;
        // The capital is deliberate. The typed "dog" must still be seen as the same word, or the
        // question would not be asked.
        rig.env.write("Anna/Dog.wav", "OLD");
        auto recorder = rig.open(SoundRecorder::Mode::StandAlone);
        rig.record(*recorder, 8);
        recorder->findChild<QLineEdit*>("Text1")->setText("dog");
        rig.env.dialogs.expect(kReplace, msg::Button::No);
        Rig::click(*recorder, "Command1");
        QCOMPARE(rig.env.dialogs.messages.value(0).icon, msg::Icon::Question);
        QCOMPARE(rig.env.dialogs.messages.value(0).buttons, msg::YesNo);
        // Answering No leaves the window open with its recording, so the second click below can
        // save it without recording again.
        QVERIFY(!recorder->isClosing());
        QCOMPARE(rig.env.read("Anna/Dog.wav"), QByteArray("OLD"));
        rig.env.dialogs.expect(kReplace, msg::Button::Yes);
        Rig::click(*recorder, "Command1");
        QVERIFY(recorder->isClosing());
        // One sound for the word, whatever the letter case.
        QCOMPARE(QDir(rig.env.path("Anna")).entryList(QDir::Files).size(), 1);
        // The name is looked up because the saved file may be spelled Dog.wav or dog.wav. Being
        // readable as a wave file proves that the text "OLD" was replaced.
        QVERIFY(readWaveFile(
            QDir(rig.env.path("Anna"))
                .filePath(QDir(rig.env.path("Anna")).entryList(QDir::Files).value(0))));
    }

    void weeklyListEntryGetsAPendingSound() {
        Rig rig;
        rig.env.write("Anna/Cat.wav", "OLD");
        // Pending means that the word belongs to a list that is not saved yet, so the sound gets
        // an ending that findWordSound does not accept.
        auto recorder = rig.open(SoundRecorder::Mode::Word, "cat", SoundKeeping::Pending);
        rig.record(*recorder, 8);
        Rig::click(*recorder, "Command1");
        // The new sound waits as .tmp; the old .wav, which the list's save would keep in its
        // place, is gone.
        QCOMPARE(QDir(rig.env.path("Anna")).entryList(QDir::Files), QStringList{"cat.tmp"});
        QVERIFY(readWaveFile(rig.env.path("Anna/cat.tmp")));
        QVERIFY(!QFile::exists(rig.env.path("tmpsnd.wav")));
    }

    void aFailedSaveKeepsTheOldSound_data() {
        QTest::addColumn<bool>("deviceFails");
        QTest::addColumn<SoundKeeping>("keeping");
        // The columns give the two ways a save can go wrong: the device records nothing, or the
        // person's folder cannot be written to.
        QTest::newRow("nothing recorded") << true << SoundKeeping::Kept;
        QTest::newRow("nothing recorded, weekly list entry open") << true << SoundKeeping::Pending;
        QTest::newRow("folder unusable") << false << SoundKeeping::Kept;
    }
    void aFailedSaveKeepsTheOldSound() {
        QFETCH(bool, deviceFails);
        QFETCH(SoundKeeping, keeping);
        Rig rig;
        rig.env.write("Anna/cat.wav", "OLD");
        // The left-over file must not be mistaken for the new recording. If it were, a device that
        // records nothing would seem to have saved a sound.
        rig.env.write("tmpsnd.wav", "left over from an earlier run");
        rig.device.recordingWorks = !deviceFails;
        if (!deviceFails) {
            // A plain file under the person's name takes the place of the folder, so the recording
            // itself works and only putting it in its place fails.
            rig.env.write("Bob", "a file where the folder should be");
            rig.env.state.currentName = "Bob";
        }
        auto recorder = rig.open(SoundRecorder::Mode::Word, "cat", keeping);
        // Saved while the bar still moves; its timer must not start a recording behind the
        // message.
        rig.record(*recorder, 3);
        // At 160 ms a tick, 3000 ms would hold 18 ticks, more than enough to finish the bar and
        // start anything that was still waiting.
        rig.dialogs.whileShown = [&rig] { rig.env.clock.advance(3000); };
        rig.env.dialogs.expect("Cannot save sound.");
        Rig::click(*recorder, "Command1");
        QVERIFY(rig.env.dialogs.allShown());
        QCOMPARE(rig.env.dialogs.messages.value(0).icon, msg::Icon::Information);
        QVERIFY(recorder->isClosing());
        QCOMPARE(recorder->ticks(), 0); // callers: nothing was saved
        // Exactly one opening, the one from record(), so the clock running on behind the message
        // started no second recording.
        QCOMPARE(rig.log.sent.count("open new type waveaudio alias mysound"), 1);
        QCOMPARE(rig.log.sent.last(), QString("close mysound"));
        // Holds for the Bob row as well, where Anna's folder is not the target and must simply
        // stay as it was.
        QCOMPARE(rig.env.read("Anna/cat.wav"), QByteArray("OLD"));
        QCOMPARE(QDir(rig.env.path("Anna")).entryList(QDir::Files), QStringList{"cat.wav"});
        // Cleared away after a failure too, including the file planted before the recorder was
        // opened.
        QVERIFY(!QFile::exists(rig.env.path("tmpsnd.wav")));
    }

    void failuresInsideTheProgramAreShown() {
        Rig rig;
        auto recorder = rig.open(SoundRecorder::Mode::Word);
        // Set after opening, so only the command sent on the first tick fails. The exception must
        // end up as a message instead of leaving the timer's handler.
        rig.log.failOn = "record";
        rig.env.dialogs.expect("Cannot record sound.");
        rig.record(*recorder, 1);
        // Replaces the failing verb, so from here on recording commands would work again and only
        // playing fails.
        rig.log.failOn = "play";
        rig.env.dialogs.expect("Cannot play sound.");
        Rig::click(*recorder, "btnPlay");
        QVERIFY(rig.env.dialogs.allShown());
        for (const auto& m : rig.env.dialogs.messages) {
            QCOMPARE(m.icon, msg::Icon::Information);
            QCOMPARE(m.title, QString("Error"));
        }
    }

    void cancelStopsTheRecorder() {
        Rig rig;
        auto recorder = rig.open(SoundRecorder::Mode::StandAlone);
        QCOMPARE(recorder->ticks(), 0);
        Rig::click(*recorder, "btnRecord");
        // Pressed before the first tick. That is why the log below holds nothing but closes, and
        // why the device never started although the clock then runs for 5000 ms.
        Rig::click(*recorder, "Command2");
        QVERIFY(recorder->isClosing());
        rig.env.clock.advance(5000);
        QCOMPARE(rig.log.sent, (QStringList{"close mysound", "close mysound"}));
        QVERIFY(rig.device.starts.isEmpty());
        QCOMPARE(recorder->ticks(), 0);

        // Closed mid-recording by other means, it stops too.
        Rig again;
        auto second = again.open(SoundRecorder::Mode::Word);
        again.record(*second, 3);
        // Closes the window without its Cancel button. The timer and the device must be stopped on
        // this path too, so the tick count may not move afterwards.
        second->close();
        QVERIFY(second->isClosing());
        const int ticks = second->ticks();
        again.env.clock.advance(5000);
        QCOMPARE(second->ticks(), ticks);
        QCOMPARE(again.log.sent.last(), QString("close mysound"));
    }

    void longWordIsRememberedForTheNextOpening() {
        Rig rig;
        {
            // The inner block destroys the first recorder before the next one is opened, so the
            // choice can only come back through the shared state.
            auto recorder = rig.open(SoundRecorder::Mode::Word);
            QVERIFY(!recorder->findChild<QCheckBox*>("Check2")->isChecked());
            recorder->findChild<QCheckBox*>("Check2")->setChecked(true);
            rig.record(*recorder, 8);
            Rig::click(*recorder, "Command1");
        }
        QVERIFY(rig.env.state.longWord);
        auto next = rig.open(SoundRecorder::Mode::Word);
        QVERIFY(next->findChild<QCheckBox*>("Check2")->isChecked());
    }

    void helpTexts() {
        Rig rig;
        auto recorder = rig.open(SoundRecorder::Mode::StandAlone);
        rig.env.dialogs.expect(
            "If you have problems recording a sound, check that your microphone and speakers are "
            "correctly connected and that your system is set up to record sounds (this can "
            "usually be confirmed via the 'multimedia' icon in control panel).\n\nThe program is "
            "optimized to save disc space by recording short sounds. If you want to record a long "
            "word, then select the 'Long Word?' box.\n\nIf your words sound distorted, hold the "
            "microphone further away from your mouth, or even place a tissue over the microphone "
            "to act as a muffle.");
        Rig::click(*recorder, "Command4");
        rig.env.dialogs.expect(
            "Note that this screen is only used to record sounds (that may have been accidentally "
            "deleted or corrupted). It does not build or store lists of words. For details of how "
            "to make word lists, go to 'Help' in the main menu and click on 'Getting started'."
            "\n\nTo use special French, German, Italian or Spanish characters, click the 'Special "
            "Characters' button (only visible is you have selected 'Foreign language characters' "
            "from the main options menu) and click on the character of your choice.");
        Rig::click(*recorder, "Command3");
        QVERIFY(rig.env.dialogs.allShown());
        for (const auto& m : rig.env.dialogs.messages)
            QCOMPARE(m.icon, msg::Icon::Information);
        // After help the focus returns to the text box, so the user can go on typing the word.
        QCOMPARE(recorder->focusWidget(), child(*recorder, "Text1"));
    }

    void theTwoOpeningsAndTheSpecialCharacters() {
        Rig rig;
        {
            auto recorder = rig.open(SoundRecorder::Mode::Word);
            QCOMPARE(recorder->objectName(), QString("Record"));
            QCOMPARE(recorder->windowTitle(), QString("Record Sound only"));
            // A word given by the caller leaves nothing to type, so the text box and the controls
            // that belong to it stay hidden.
            for (const char* hidden : {"Command2", "Label1", "Text1", "Command3", "Command6"})
                QVERIFY2(!child(*recorder, hidden)->isVisible(), hidden);
            // Worked out this is 113 - 25 = 88, against 210 - 25 = 185 for the stand-alone window.
            QCOMPARE(recorder->height(), 1695 / 15 - 25);
        }
        // Must be set before the window is opened for the button that shows the special characters
        // to appear.
        rig.env.state.foreignCharacters = true;
        auto recorder = rig.open(SoundRecorder::Mode::StandAlone);
        for (const char* shown : {"Command2", "Label1", "Text1", "Command3", "Command6"})
            QVERIFY2(child(*recorder, shown)->isVisible(), shown);
        QCOMPARE(recorder->height(), 3150 / 15 - 25);
        auto* letter = child(*recorder, "forsym(0)");
        QVERIFY(letter->geometry().top() >= recorder->height()); // below the window

        Rig::click(*recorder, "Command6");
        // The window grows by the factor 1.35 before the 25 is taken off: 210 * 1.35 = 283.5,
        // rounded to 284, gives 259.
        QCOMPARE(recorder->height(), qRound(3150 / 15 * 1.35) - 25);
        QVERIFY(!child(*recorder, "Command6")->isVisible());
        QVERIFY(letter->geometry().bottom() < recorder->height());
        auto* text = recorder->findChild<QLineEdit*>("Text1");
        text->setText("gar");
        QTest::mouseClick(letter, Qt::LeftButton);
        QTest::mouseClick(child(*recorder, "forsym(5)"), Qt::LeftButton);
        // Each click adds its letter at the cursor, which setText left at the end: "gar" becomes
        // "garà" and then "garàç".
        QCOMPARE(text->text(), QString("garàç"));
        QCOMPARE(recorder->focusWidget(), text);
    }

    // The stand-alone window is sized with the vertical factor, as its controls are placed:
    // on a wide display the hidden special characters must stay below the window's edge.
    void theHiddenPanelStaysBelowTheWindowOnAnyDisplay_data() {
        QTest::addColumn<QSize>("display");
        QTest::newRow("4:3") << QSize(1024, 768);
        QTest::newRow("16:9") << QSize(1920, 1080);
        QTest::newRow("16:10") << QSize(1280, 800);
    }
    void theHiddenPanelStaysBelowTheWindowOnAnyDisplay() {
        QFETCH(QSize, display);
        Rig rig;
        rig.env.desktop.display = display;
        auto recorder = rig.open(SoundRecorder::Mode::StandAlone);
        // Compares the top edges, so not even the upper part of these controls may show before the
        // panel is opened.
        for (const char* hidden : {"forsym(0)", "forsym(19)", "Command7"})
            QVERIFY2(child(*recorder, hidden)->geometry().top() >= recorder->height(), hidden);
        QVERIFY(child(*recorder, "Text1")->geometry().bottom() < recorder->height());
    }

    void theInstructionNeverBreaksInsideReRecord_data() {
        QTest::addColumn<QSize>("display");
        QTest::newRow("1024x768") << QSize(1024, 768);
        QTest::newRow("1366x768") << QSize(1366, 768);
        QTest::newRow("1920x1080") << QSize(1920, 1080);
    }
    void theInstructionNeverBreaksInsideReRecord() {
        QFETCH(QSize, display);
        Rig rig;
        rig.env.desktop.display = display;
        auto recorder = rig.open(SoundRecorder::Mode::Word);
        auto* label = recorder->findChild<QLabel*>("Label13");
        // Its lines as the label wraps them.
        QTextLayout layout(label->text(), label->font());
        layout.setTextOption(QTextOption(Qt::AlignCenter));
        layout.beginLayout();
        QStringList lines;
        // createLine() returns an invalid line once the text is used up, which ends the loop. The
        // width must be set before the line's length is read, because it decides where the line
        // breaks.
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(label->contentsRect().width());
            // Trimmed because a line keeps the blank it was broken at, and that blank would hide
            // an ending in "re -" from the check below.
            lines << label->text().mid(line.textStart(), line.textLength()).trimmed();
        }
        layout.endLayout();
        QVERIFY(lines.size() <= 2);
        QVERIFY2(!lines.first().endsWith(QLatin1String("re -")), qPrintable(lines.join('|')));
        QVERIFY(label->geometry().right() < recorder->width());
    }

    void theModalOpeningsTellWhetherASoundWasSaved() {
        Rig rig;
        // One loudspeaker and no microphone: the recorder closes by itself, so this call returns
        // without anyone clicking in the window.
        rig.device.counts = {0, 1};
        rig.env.dialogs.expect(kNoInput);
        QVERIFY(!recordWordSound(rig.env.state, rig.services, "cat", SoundKeeping::Kept));
        QVERIFY(!QFile::exists(rig.env.path("Anna/cat.wav")));

        // Recorded and saved, driving the device through the real command strings.
        rig.device.counts = {1, 1};
        // Arranged before the call, because the opening is modal and does not return until the
        // recorder has closed. The clicks have to come from inside it.
        whenShown<SoundRecorder>([&rig](SoundRecorder* recorder) {
            rig.record(*recorder, 8);
            Rig::click(*recorder, "Command1");
        });
        QVERIFY(recordWordSound(rig.env.state, rig.services, "dog", SoundKeeping::Kept));
        // One start in all: the first call, which had no microphone, never reached the point of
        // recording.
        QCOMPARE(rig.device.starts.size(), 1);
        QVERIFY(readWaveFile(rig.env.path("Anna/dog.wav")));
        QVERIFY(rig.env.dialogs.allShown());

        // Where the word may go without a sound, a recording made is dropped on that answer.
        whenShown<SoundRecorder>([&rig](SoundRecorder* recorder) {
            QVERIFY(child(*recorder, "btnNoSound")->isVisible());
            // Being visible is not enough; the button must also fit above the lower edge of the
            // window, which is shorter in Word mode.
            QVERIFY(child(*recorder, "btnNoSound")->geometry().bottom() < recorder->height());
            rig.record(*recorder, 8);
            Rig::click(*recorder, "btnNoSound");
        });
        // A finished recording was there, yet the answer decides: the outcome is NoSound and
        // neither owl.wav nor owl.tmp may remain.
        QCOMPARE(recordOrSkipWordSound(rig.env.state, rig.services, "owl", SoundKeeping::Pending),
                 RecordingOutcome::NoSound);
        QCOMPARE(QDir(rig.env.path("Anna")).entryList(QDir::Files), QStringList{"dog.wav"});
        // A recorder that cannot record leaves the word out.
        rig.device.counts = {0, 1};
        rig.env.dialogs.expect(kNoInput);
        // Told apart from NoSound so that the caller can leave the word out instead of adding it
        // without a sound.
        QCOMPARE(recordOrSkipWordSound(rig.env.state, rig.services, "owl", SoundKeeping::Pending),
                 RecordingOutcome::Cancelled);
    }

    void standAloneNeedsAChosenName() {
        Rig rig;
        rig.env.state.nameSelected = false;
        rig.env.dialogs.expect("You must select a name or wordlist first!");
        // No clicks are arranged for a recorder here, since the message must come instead of the
        // window.
        recordAnySound(rig.env.state, rig.services);
        QVERIFY(rig.env.dialogs.allShown());
        QCOMPARE(rig.env.dialogs.messages.value(0).icon, msg::Icon::Exclamation);
    }
};

// The recorder is a real window, so this test needs the full application object, unlike the
// player's.
QTEST_MAIN(TestSoundRecorder)
#include "TestSoundRecorder.moc"
