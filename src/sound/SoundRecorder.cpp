// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundRecorder.h"

#include "AppState.h"
#include "CommonMessages.h"
#include "Controls.h"
#include "DataFile.h"
#include "DeviceCheck.h"
#include "ForeignCharsPanel.h"
#include "Scale.h"
#include "Services.h"
#include "WaveAudioInterpreter.h"
#include "WordRules.h"

#include <QCheckBox>
#include <QDir>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <cmath>
#include <exception>

namespace {

// Runs a small window in which a spoken word is recorded, played back and stored as a sound file.
// The buttons send command strings to one device alias, mysound, while a timer both starts the
// recording and draws its progress. The tick count is the shared state: it decides whether saving
// is allowed, and afterwards a non-zero count tells the callers that a sound was saved, so paths
// that end without a sound set it back to 0. Saving goes through a temporary file in the program
// folder, which is then copied to the current name's folder. The free functions at the end open
// the window modally and read the result once it has closed.
constexpr int kDesignWidth = 7065;
constexpr int kDesignHeight = 1695;
constexpr int kStandAloneHeight = 3150; ///< twips, frame included, times screenScale
constexpr int kNoSoundHeight = 2205;    ///< twips, frame included: a row below the buttons
constexpr double kGrowth = 1.35;        ///< the window's growth for the special characters

// The progress track and its bar, in twips.
constexpr int kTrackLeft = 120, kTrackTop = 540, kTrackWidth = 3600, kTrackHeight = 360;
// Ticks that fill the track. The short and long intervals below differ by the factor 1.6, the same
// one startRecording applies to its byte limit, so the bar keeps pace with the sound in both
// cases.
constexpr int kTicks = 8;
constexpr int kShortInterval = 160, kLongInterval = 256;

const QString kTempFile = QStringLiteral("tmpsnd.wav");
// A recording is at most 96000 bytes of sound; anything far larger is not ours.
constexpr qint64 kMaxTempBytes = 4 * 1024 * 1024;

const QColor kFormColour = bgr(0x00C0FFC0);

// Where the instruction takes two lines, the natural break falls inside "re - record". The
// label narrows, centred, to end its first line just before it.
void keepRerecordWhole(QLabel& label) {
    const QString text = label.text();
    const QFontMetrics metrics(label.font());
    // The cut lies at the space before "re", so the first line ends with "satisfied,". Without
    // that phrase, or when the whole text fits on one line, the label stays as it is.
    const int cut = int(text.indexOf(QStringLiteral(" re - ")));
    if (cut < 0 || metrics.horizontalAdvance(text) <= label.width())
        return;
    // One extra pixel keeps the measured words from wrapping early themselves.
    const int first = metrics.horizontalAdvance(text.left(cut)) + 1;
    if (first >= label.width())
        return;
    // Half of the width given up goes to each side: a 500 pixel label whose first line needs 420
    // moves right by 40.
    label.setGeometry(label.x() + (label.width() - first) / 2, label.y(), first, label.height());
}

} // namespace

SoundRecorder::SoundRecorder(AppState& state, Services& services, Mode mode, const QString& word,
                             SoundKeeping keeping, MediaCommands* commands, QWidget* parent)
    : Form(QStringLiteral("Record"), kDesignWidth, kDesignHeight,
           Style{.frameless = false, .closeBox = false, .taskbarEntry = false}, parent),
      state_(state), services_(services), mode_(mode), word_(word), keeping_(keeping),
      commands_(commands) {
    // Without a device from the caller the recorder makes and owns its own. A device passed in
    // stays the caller's and must outlive the window, because closing it still sends a command.
    if (!commands_) {
        ownCommands_ =
            std::make_unique<WaveAudioInterpreter>(services_.waveDevice, state_.programFolder);
        commands_ = ownCommands_.get();
    }
    setWindowTitle(QStringLiteral("Record Sound only"));
    setColours(this, kFormColour);

    auto* heading = place(new Label(QStringLiteral("Record the word and then play it to check. If "
                                                   "you are not satisfied, re - record before "
                                                   "saving.")),
                          QStringLiteral("Label13"), 120, 45, 6735, 480);
    heading->setAlignment(Qt::AlignCenter);
    heading->setWordWrap(true);
    setDesignFont(heading, QStringLiteral("Arial"), 9.75, true);
    setColours(heading, {}, QColor(0, 0, 255));

    track_ = place(new PictureBox, QStringLiteral("Picture4"), kTrackLeft, kTrackTop, kTrackWidth,
                   kTrackHeight);
    track_->setBackColour(bgr(0x00C0C0C0));
    // Created after the track and at the same place, so that it lies over it; tick widens it from
    // the left edge.
    bar_ = place(new Label, QStringLiteral("label12"), kTrackLeft, kTrackTop, 15, kTrackHeight);
    setColours(bar_, bgr(0x000000C0));
    bar_->hide();

    longWordBox_ = place(new QCheckBox, QStringLiteral("Check2"), 3960, 585, 255, 270);
    auto* longWordLabel = place(new Label(QStringLiteral("Long word?")), QStringLiteral("Label2"),
                                4245, 585, 1200, 270);
    setDesignFont(longWordLabel, QStringLiteral("Arial"), 9.75, true);

    auto button = [this](const QString& caption, const QString& name, int left, int top,
                         int width) {
        auto* b = place(new QPushButton(caption), name, left, top, width, 345);
        setDesignFont(b, QStringLiteral("Arial"), 9, true);
        // In a dialog, push buttons are auto-default unless told otherwise, and Enter in the text
        // box would then press one of them.
        b->setAutoDefault(false);
        return b;
    };
    auto* recordButton =
        button(QStringLiteral("Record"), QStringLiteral("btnRecord"), 120, 960, 1215);
    playButton_ = button(QStringLiteral("Play"), QStringLiteral("btnPlay"), 1455, 960, 1215);
    saveButton_ = button(QStringLiteral("Save"), QStringLiteral("Command1"), 2790, 960, 1215);
    auto* helpButton = button(QStringLiteral("Help"), QStringLiteral("Command4"), 4125, 960, 1215);
    auto* cancelButton =
        button(QStringLiteral("Cancel"), QStringLiteral("Command2"), 5460, 960, 1215);

    // This button shares its strip with the prompt below (tops 1425 and 1440). They never show
    // together: the button is for a given word, the prompt for the stand-alone window.
    noSoundButton_ = button(QStringLiteral("No sound for this word"), QStringLiteral("btnNoSound"),
                            2063, 1425, 2940);
    noSoundButton_->hide();

    auto* prompt = place(new Label(QStringLiteral("Type the word you want to record, then record "
                                                  "and save the sound:")),
                         QStringLiteral("Label1"), 120, 1440, 6735, 300);
    setDesignFont(prompt, QStringLiteral("Arial"), 9.75, true);
    setColours(prompt, {}, QColor(255, 0, 0));
    text_ = place(new QLineEdit, QStringLiteral("Text1"), 120, 1830, 3255, 360);
    setDesignFont(text_, QStringLiteral("Arial"), 9, true);
    readMeButton_ =
        button(QStringLiteral("Read Me First"), QStringLiteral("Command3"), 3495, 1830, 1560);
    specialButton_ =
        button(QStringLiteral("Special  Characters"), QStringLiteral("Command6"), 5175, 1830, 1680);

    // The special characters lie below the stand-alone window until it grows.
    panel_ = new ForeignCharsPanel(*this, QPoint(120, 2850), 10, QSize(375, 420));
    panel_->setColours(kFormColour, bgr(0x00C0C0C0));
    panel_->setTextBox(text_);
    auto* caseButton =
        button(QStringLiteral("Upper Case"), QStringLiteral("Command7"), 4110, 3000, 1215);
    panel_->attachCaseButton(caseButton);

    // These begin hidden in both modes. The stand-alone branch below shows three of them, and
    // activate shows the other two after the device check.
    for (QWidget* w : std::initializer_list<QWidget*>{prompt, text_, cancelButton, readMeButton_,
                                                      specialButton_})
        w->hide();

    connect(recordButton, &QPushButton::clicked, this, [this] { recordCommand(); });
    connect(playButton_, &QPushButton::clicked, this, [this] { playCommand(); });
    connect(saveButton_, &QPushButton::clicked, this, [this] { saveCommand(); });
    connect(helpButton, &QPushButton::clicked, this, [this] { helpCommand(); });
    connect(cancelButton, &QPushButton::clicked, this, [this] { cancelCommand(); });
    connect(readMeButton_, &QPushButton::clicked, this, [this] { readMeFirstCommand(); });
    connect(specialButton_, &QPushButton::clicked, this, [this] { specialCharactersCommand(); });
    connect(noSoundButton_, &QPushButton::clicked, this, [this] { noSoundCommand(); });

    // The timer calls tick; recordCommand sets the interval that fits the chosen length before
    // starting it.
    timer_ = services_.clock.timer(kShortInterval, [this] { tick(); });

    // Load.
    scaleForm(*this, state_, services_.desktop);
    // The design height counts the window frame, while height() is the client area alone. The
    // difference is what the frame takes, and it is subtracted wherever a height with frame is
    // turned into a client height. It has to be taken after scaling and before the height is
    // changed.
    framePixels_ = toPixelsY(kDesignHeight) - height();
    // Measured after scaling, since both the font and the label's width must be the final ones.
    keepRerecordWhole(*heading);
    longWordBox_->setChecked(state_.longWord);
    if (mode_ == Mode::StandAlone) {
        for (QWidget* w : std::initializer_list<QWidget*>{cancelButton, prompt, text_})
            w->show();
        // The client area is scaled with the vertical factor, as the controls are: the
        // window frame does not grow, so scaling the outer height would uncover the special
        // characters lying just below the edge on a large display.
        setFixedHeight(std::max(1, toPixelsY(kStandAloneHeight - framePixels_ * kTwipsPerPixel)));
    }
    centreForm(*this, services_.desktop);
}

// Defined here because the header only forward-declares the types held by unique_ptr, and deleting
// them needs their full definitions.
SoundRecorder::~SoundRecorder() = default;

// Has to be called before the window is shown modally, as recordOrSkipWordSound does. The window
// grows from 1695 to 2205 twips to uncover the button's row, so it is centred anew. In the
// stand-alone window the call does nothing.
void SoundRecorder::offerNoSound() {
    if (mode_ != Mode::Word)
        return;
    noSoundButton_->show();
    setFixedHeight(std::max(1, toPixelsY(kNoSoundHeight - framePixels_ * kTwipsPerPixel)));
    centreForm(*this, services_.desktop);
}

RecordingOutcome SoundRecorder::outcome() const {
    // A saved sound is looked for first; the flag then separates "no sound" from a plain cancel,
    // as both close with Rejected.
    if (saved())
        return RecordingOutcome::Saved;
    return noSound_ ? RecordingOutcome::NoSound : RecordingOutcome::Cancelled;
}

void SoundRecorder::setOuterHeight(double pixels) {
    // Takes a height with frame and sets the client height, never below one pixel.
    setFixedHeight(std::max(1, int(std::lround(pixels)) - framePixels_));
}

void SoundRecorder::showEvent(QShowEvent* event) {
    Form::showEvent(event);
    // The window may be shown more than once, but the device check is queued only the first time.
    if (!activated_) {
        activated_ = true;
        // The zero delay lets the show event finish before a message box can open or the window
        // closes itself. The window may be closing by the time the call runs, hence the test.
        QTimer::singleShot(0, this, [this] {
            if (!isClosing())
                activate();
        });
    }
}

void SoundRecorder::activate() {
    // Set here too, so that a direct call before the window is shown keeps showEvent from queuing
    // a second check.
    activated_ = true;
    checkDevices(state_, services_);
    // checkDevices sets canRecord only when an output exists as well, so this case means that just
    // the input is missing. The next test covers a missing output, with or without an input. Both
    // leave the tick count at 0, which callers read as nothing saved.
    if (state_.canPlay && !state_.canRecord) {
        services_.dialogs.message(QStringLiteral("Your system appears to be unable to record "
                                                 "sounds. Please check your soundcard settings."),
                                  msg::Icon::Exclamation);
        done(QDialog::Rejected);
        return;
    }
    if (!state_.canPlay) {
        services_.dialogs.message(
            QStringLiteral("Your system appears to be unable to record and playback sounds. "
                           "Please check your soundcard settings."),
            msg::Icon::Exclamation);
        done(QDialog::Rejected);
        return;
    }
    if (mode_ == Mode::StandAlone) {
        focusText();
        readMeButton_->show();
        // The button appears only with the foreign characters option on.
        if (state_.foreignCharacters)
            specialButton_->show();
    }
}

void SoundRecorder::onClosing() {
    // Whatever closes the window, no recording may start or go on afterwards.
    timer_->stop();
    commands_->send(QStringLiteral("close mysound"));
}

// Only prepares and starts the timer; the device begins with the first tick. Setting the count to
// 0 makes that tick open a new recording, so pressing the button again replaces an earlier one.
void SoundRecorder::recordCommand() {
    bar_->hide();
    ticks_ = 0;
    const bool longWord = longWordBox_->isChecked();
    timer_->setInterval(longWord ? kLongInterval : kShortInterval);
    // Remembered in the program state, from which the next recorder sets its box.
    state_.longWord = longWord;
    timer_->start();
}

void SoundRecorder::tick() {
    // The first tick starts the device. A failure there shows a message, and the window may be
    // closing when it returns, so nothing more is drawn then.
    if (ticks_ == 0) {
        startRecording();
        if (isClosing())
            return;
    }
    ++ticks_;
    const QRect track = designRect(track_);
    // The divisor keeps the full bar just inside the track. With a width of 3600, the first tick
    // gives 445 and the eighth 3564.
    const int width = int(track.width() / 1.01 * ticks_ / kTicks);
    moveControl(bar_, QRect(track.left(), track.top(), width, track.height()));
    bar_->show();
    if (ticks_ >= kTicks) {
        timer_->stop();
        // Focus moves on to Play, and playCommand passes it to Save, so the keyboard can follow
        // the usual order.
        playButton_->setFocus();
    }
}

void SoundRecorder::startRecording() {
    try {
        // Closing first frees the alias from any earlier recording; the open below then starts an
        // empty one under the same name.
        commands_->send(QStringLiteral("close mysound"));
        commands_->send(QStringLiteral("open new type waveaudio alias mysound"));
        if (state_.soundQuality == 0)
            commands_->send(QStringLiteral(
                "set mysound  bitspersample 8  samplespersec 11025 time format bytes"));
        else
            commands_->send(QStringLiteral(
                "set mysound bitspersample 16 samplespersec 22050 time format bytes"));
        // The limit follows what the device reports, not what was asked of it, in case the format
        // was not accepted.
        const MediaReply bits = commands_->send(QStringLiteral("status mysound bitspersample"));
        qint64 limit = 15000;
        // One channel of 16 bits at 22050 samples per second needs four times the bytes of 8 bits
        // at 11025, so 60000 bytes last as long as 15000, about 1.36 seconds.
        if (datafile::leadingNumber(bits.text.trimmed()) != 8)
            limit = 4 * 15000;
        // A long word gets 24000 bytes at 8 bits and 96000 otherwise.
        if (longWordBox_->isChecked())
            limit = std::llround(double(limit) * 1.6);
        // The number counts bytes because the set command chose that time format.
        commands_->send(QStringLiteral("record mysound to %1").arg(limit));
    } catch (const std::exception&) {
        services_.dialogs.message(QStringLiteral("Cannot record sound."), msg::Icon::Information,
                                  msg::OkOnly, QStringLiteral("Error"));
    }
}

void SoundRecorder::playCommand() {
    try {
        // Ends a recording that is still running before it is played. The "wait" in the next
        // command holds this call until playback is over, and only then does Save get the focus.
        commands_->send(QStringLiteral("stop mysound"));
        commands_->send(QStringLiteral("play mysound from 1 wait"));
    } catch (const std::exception&) {
        services_.dialogs.message(QStringLiteral("Cannot play sound."), msg::Icon::Information,
                                  msg::OkOnly, QStringLiteral("Error"));
    }
    saveButton_->setFocus();
}

void SoundRecorder::saveCommand() {
    // Fewer than three of the eight ticks count as no recording. This also refuses saving before
    // Record was pressed.
    if (ticks_ < 3) {
        services_.dialogs.message(QStringLiteral("Please record a sound before you try saving!"),
                                  msg::Icon::Exclamation);
        return;
    }
    if (mode_ == Mode::StandAlone) {
        const QString word = text_->text().trimmed();
        // The second check runs only if the first passes. A word that fails either leaves the
        // window open, with the recording intact and the cursor back in the text.
        if (!checkWordLength(word, &services_.dialogs) || !validateWord(word, &services_.dialogs)) {
            focusText();
            return;
        }
        const QString folder = datafile::resolve(state_.programFolder, state_.currentName);
        // The conditions run in order: the folder is searched only for a bare name, and the
        // question appears only if the file exists. Answering No returns with the recording kept,
        // so another word can be typed.
        if (datafile::isBareName(state_.currentName) &&
            datafile::fileExists(folder, word + QStringLiteral(".wav")) &&
            services_.dialogs.message(QStringLiteral("A sound with this name already exists. Are "
                                                     "you sure you want to replace it?"),
                                      msg::Icon::Question, msg::YesNo) == msg::Button::No)
            return;
    }
    // No new recording may start while saving, nor behind the failure message below.
    timer_->stop();
    if (!saveRecording()) {
        ticks_ = 0; // callers: nothing was saved
        if (isClosing())
            return;
        services_.dialogs.message(QStringLiteral("Cannot save sound."), msg::Icon::Information);
    }
    // The window closes with Accepted even after a failed save. Callers therefore go by saved(),
    // which reads the tick count, and not by the dialog's result. The test is needed because the
    // message above may outlast the window.
    if (!isClosing())
        done(QDialog::Accepted);
}

// Lets the device write the temporary file, reads it back and writes the bytes under the final
// name. Returns false if the window closes meanwhile, if the temporary file yields no bytes, if a
// name is not bare, or if a file step fails.
bool SoundRecorder::saveRecording() {
    if (mode_ == Mode::StandAlone)
        word_ = text_->text().trimmed();
    const bool pending = keeping_ == SoundKeeping::Pending;
    // For "cat" this gives "cat.tmp" when pending and "cat.wav" when kept.
    const QString name = word_ + (pending ? QStringLiteral(".tmp") : QStringLiteral(".wav"));
    // A temporary file left by an earlier run must not pass for this recording.
    datafile::removeFile(state_.programFolder, kTempFile);
    commands_->send(QStringLiteral("save mysound ") + kTempFile);
    // The device is closed before the file is read, so that it no longer holds it.
    commands_->send(QStringLiteral("close mysound"));
    services_.desktop.processEvents();
    // Handling events may have closed the window. The recording is then dropped and the word's old
    // sound stays untouched.
    if (isClosing()) {
        datafile::removeFile(state_.programFolder, kTempFile);
        return false;
    }
    // The old sound is replaced only by a complete new one, in a single step.
    const std::optional<QByteArray> sound =
        datafile::readFile(state_.programFolder, kTempFile, kMaxTempBytes);
    bool saved = false;
    if (sound && !sound->isEmpty() && datafile::isBareName(state_.currentName) &&
        datafile::isBareName(name)) {
        const QString folder = datafile::resolve(state_.programFolder, state_.currentName);
        // mkpath creates a missing folder and also succeeds when it is already there; nothing is
        // written if it fails.
        saved = QDir().mkpath(folder) && datafile::writeFile(folder, name, *sound);
        // A pending sound replaces the word's kept one, which the list's save would otherwise
        // prefer to it; the kept one goes only once the new one is safely written.
        if (saved && pending && !datafile::removeFile(folder, word_ + QStringLiteral(".wav"))) {
            // If the kept sound cannot be removed, the new pending one is taken back and the save
            // counts as failed, so the two do not stand side by side.
            datafile::removeFile(folder, name);
            saved = false;
        }
    }
    datafile::removeFile(state_.programFolder, kTempFile);
    return saved;
}

void SoundRecorder::cancelCommand() {
    commands_->send(QStringLiteral("close mysound"));
    // Without this a finished but unsaved recording would leave the count at 8, and saved() would
    // report it as stored.
    ticks_ = 0;
    done(QDialog::Rejected);
}

void SoundRecorder::noSoundCommand() {
    // Whatever was recorded is dropped: the word goes on without a sound.
    timer_->stop();
    commands_->send(QStringLiteral("close mysound"));
    // The count must be 0 here, since outcome() looks at it before the flag set below.
    ticks_ = 0;
    noSound_ = true;
    done(QDialog::Rejected);
}

void SoundRecorder::helpCommand() {
    services_.dialogs.message(
        QStringLiteral("If you have problems recording a sound, check that your microphone and "
                       "speakers are correctly connected and that your system is set up to record "
                       "sounds (this can usually be confirmed via the 'multimedia' icon in control "
                       "panel).\n\nThe program is optimized to save disc space by recording short "
                       "sounds. If you want to record a long word, then select the 'Long Word?' "
                       "box.\n\nIf your words sound distorted, hold the microphone further away "
                       "from your mouth, or even place a tissue over the microphone to act as a "
                       "muffle."),
        msg::Icon::Information);
}

void SoundRecorder::readMeFirstCommand() {
    services_.dialogs.message(
        QStringLiteral("Note that this screen is only used to record sounds (that may have been "
                       "accidentally deleted or corrupted). It does not build or store lists of "
                       "words. For details of how to make word lists, go to 'Help' in the main "
                       "menu and click on 'Getting started'.\n\nTo use special French, German, "
                       "Italian or Spanish characters, click the 'Special Characters' button (only "
                       "visible is you have selected 'Foreign language characters' from the main "
                       "options menu) and click on the character of your choice."),
        msg::Icon::Information);
    focusText();
}

void SoundRecorder::specialCharactersCommand() {
    // The growth applies to the height with frame: 3150 twips become about 4252, which uncovers
    // the characters at 2850 and the case button at 3000. The button is then hidden, so it cannot
    // enlarge the window again.
    setOuterHeight((height() + framePixels_) * kGrowth);
    specialButton_->hide();
    focusText();
}

void SoundRecorder::focusText() {
    text_->setFocus();
    // Puts the cursor at the end without selecting, so the next character is added and does not
    // replace the word.
    text_->end(false);
}

bool recordWordSound(AppState& state, Services& services, const QString& word, SoundKeeping keeping,
                     QWidget* parent) {
    SoundRecorder recorder(state, services, SoundRecorder::Mode::Word, word, keeping, nullptr,
                           parent);
    recorder.showModal();
    // The recorder is still alive after the modal call, so its tick count can be read here.
    return recorder.saved();
}

RecordingOutcome recordOrSkipWordSound(AppState& state, Services& services, const QString& word,
                                       SoundKeeping keeping, QWidget* parent) {
    SoundRecorder recorder(state, services, SoundRecorder::Mode::Word, word, keeping, nullptr,
                           parent);
    recorder.offerNoSound();
    recorder.showModal();
    return recorder.outcome();
}

void recordAnySound(AppState& state, Services& services, QWidget* parent) {
    // The sound goes into the folder of the current name, so one must be chosen first.
    if (!state.nameSelected) {
        showSelectFirst(services.dialogs);
        return;
    }
    // The word is empty because saveRecording takes it from the text box.
    SoundRecorder recorder(state, services, SoundRecorder::Mode::StandAlone, {}, SoundKeeping::Kept,
                           nullptr, parent);
    recorder.showModal();
}
