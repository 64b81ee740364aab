// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Form.h"
#include "SoundKeeping.h"

#include <QString>

#include <memory>

struct AppState;
struct Services;
class Label;
class MediaCommands;
class PictureBox;
class QCheckBox;
class QLineEdit;
class QPushButton;
class ForeignCharsPanel;
class Timer;

/// The recorder `Record`: records a word or phrase from the microphone, plays it back and
/// saves it as the word's sound in the current name's folder, kept (<word>.wav) or pending
/// (<word>.tmp) as the caller says. It drives the wave-audio device with command strings and
/// shows its progress over eight timer ticks. Opened for a word the caller chose, or
/// stand-alone, where the user types the word.
class SoundRecorder : public Form {
    Q_OBJECT
  public:
    enum class Mode { Word, StandAlone };

    /// word: the word whose sound is recorded (Mode::Word). commands: the device to drive;
    /// null uses the services' wave device, saving in the program folder.
    SoundRecorder(AppState& state, Services& services, Mode mode, const QString& word,
                  SoundKeeping keeping, MediaCommands* commands = nullptr,
                  QWidget* parent = nullptr);
    ~SoundRecorder() override;

    /// How far the recording went, 0..8; 0 again once nothing was saved.
    int ticks() const { return ticks_; }
    /// A sound was saved before the recorder closed.
    bool saved() const { return ticks_ != 0; }
    /// Shows "No sound for this word", which closes the recorder with the word left without
    /// a sound.
    void offerNoSound();
    RecordingOutcome outcome() const;

    /// The device check of each opening; closes the recorder when recording is impossible.
    /// Runs by itself when the window is first shown.
    void activate();

    void recordCommand();
    void playCommand();
    void saveCommand();
    void cancelCommand();
    void helpCommand();
    void readMeFirstCommand();
    void specialCharactersCommand();
    void noSoundCommand();

  protected:
    bool closeRequested() override { return false; }
    void onClosing() override;
    void showEvent(QShowEvent* event) override;

  private:
    void tick();
    void startRecording();
    bool saveRecording();
    void focusText();
    void setOuterHeight(double pixels);

    AppState& state_;
    Services& services_;
    Mode mode_;
    QString word_;
    SoundKeeping keeping_;
    std::unique_ptr<MediaCommands> ownCommands_;
    MediaCommands* commands_ = nullptr;
    std::unique_ptr<Timer> timer_;
    int framePixels_ = 0;
    bool activated_ = false;
    bool noSound_ = false;

    PictureBox* track_ = nullptr;
    Label* bar_ = nullptr;
    QCheckBox* longWordBox_ = nullptr;
    int ticks_ = 0; ///< progress of the recording, 0..8; 0 again when nothing was saved
    QPushButton* playButton_ = nullptr;
    QPushButton* saveButton_ = nullptr;
    QPushButton* readMeButton_ = nullptr;
    QPushButton* specialButton_ = nullptr;
    QPushButton* noSoundButton_ = nullptr;
    QLineEdit* text_ = nullptr;
    ForeignCharsPanel* panel_ = nullptr;
};

/// Opens the recorder modally for word, keeping its sound as keeping says. True when a sound
/// was saved.
bool recordWordSound(AppState& state, Services& services, const QString& word, SoundKeeping keeping,
                     QWidget* parent = nullptr);

/// The recorder for a word that may also go without a sound: it offers "No sound for this
/// word" besides recording.
RecordingOutcome recordOrSkipWordSound(AppState& state, Services& services, const QString& word,
                                       SoundKeeping keeping, QWidget* parent = nullptr);

/// "Add or replace a sound": the stand-alone recorder, which needs a chosen name. Its sounds
/// are kept.
void recordAnySound(AppState& state, Services& services, QWidget* parent = nullptr);
