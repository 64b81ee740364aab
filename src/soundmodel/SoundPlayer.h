// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "WordSoundLookup.h"

#include <QString>

#include <functional>

class Dialogs;

struct AppState;
struct Services;

enum class ClickWait { Go, Wait };

/// Plays the program's sound effects (short wave files in the program folder, named by one
/// or a few characters) under the "sound off" switch, and the recorded word sounds of the
/// chosen person or word list under "say words". Waiting effects hold the thread until they
/// end; a sound that does not wait is cut off by the next one. Nothing is ever reported.
class SoundPlayer : public WordSoundLookup {
  public:
    SoundPlayer(AppState& state, Services& services) : state_(state), services_(services) {}

    /// Plays <name>.wav and waits for it; then switches Caps Lock off in case-sensitive work.
    void playEffect(const QString& name);
    /// Starts <name>.wav and returns at once.
    void playEffectAsync(const QString& name);

    /// A click: waited, or cut off by the next sound.
    void playClick(ClickWait wait);
    /// A screen's button click: it waits in Word Jumble, whose clicks are heard in full.
    void playClick();
    /// The click of a hand-over to the next window, then next (which builds and shows it).
    /// Where the click waits, next runs while it plays and the thread is held after next until
    /// the click has ended, windows painting meanwhile: nothing takes input and no other sound
    /// starts before then. next gets the dialogs to use, which also wait for the click first.
    void playClickThen(const std::function<void(Dialogs&)>& next);
    void playWrong();
    /// "r" for a right letter; a word completed gets a cheer, "5" or "9" (one in three).
    void playRight(bool wordDone);
    void playRightAsync();
    void playAlarm();
    void playGameLost();
    void playFanfare();
    /// "beat1" to "beat9"; counts above 9 play "beat9".
    void playBeat(int n);
    /// A Word Jumble word that was not found: "4a" and "4b" after three wrong answers,
    /// otherwise "8".
    void playWordEnd(int wrongAnswers);
    /// A life lost with a bang: "b1", waited. The game screen shows the burst itself.
    void playBang();

    /// Notes word as the sound to say when <program folder>/<currentName>/<word>.wav exists,
    /// else notes none. Effect files are never moved into a person's folder.
    void findWordSound(const QString& word);
    /// The word whose recording is to be said next, or empty: the voice says it instead.
    const QString& foundSound() const { return foundSound_; }
    bool hasWordSound(const QString& word) const override;
    /// True when "Speak unrecorded words" (speakUnrecorded) is on and the voice is there. A
    /// recorded sound always wins over the voice.
    bool speaksUnrecordedWords() const override;
    /// True when a clicked word may be heard: the computer can record (so words have
    /// recordings), or it can play and speaks unrecorded words.
    bool canSayWords() const;
    /// The voice of the spelling preference: "en-gb" for UK spelling, "en-us" otherwise.
    QString voice() const;

    /// A word clicked in a list: starts its sound without waiting when sayWords ("Say words
    /// out loud") is on; a word without a sound is spoken when speaksUnrecordedWords(), else
    /// gives the desktop's alert. Not silenced by soundOff.
    void sayWord(const QString& word, bool sayWords);

    /// The word of a spelling run and how to say it.
    struct RunWord {
        QString word;
        bool leadIn = true;   ///< "s" first; false for a word said on its own
        bool sayWords = true; ///< "Say words out loud" is on
        bool leaving = false; ///< the run's screen is closing
    };
    /// The lead-in "s", then the word's sound (or the word spoken), each waited; nothing
    /// when words are not said or the screen is being left.
    void sayWordInExercise(const RunWord& run);
    /// A word game's word at its end: its recording in the list's folder, else the word
    /// spoken. Only while speaksUnrecordedWords(), so without the option the games sound as
    /// they always have; nothing with soundOff. Never waits: the game's clocks go on.
    void announceWord(const QString& word);

    /// <program folder>/<currentName>/<word>.wav, matched without regard to case; empty when
    /// the word cannot name a file.
    QString wordSoundPath(const QString& word) const;

  private:
    QString effectPath(const QString& name) const;
    /// Holds the thread until a hand-over's click has ended.
    void finishClick();
    bool clickPlaying_ = false;
    QString foundSound_;
    /// The word's recording named by foundSound_, or the word spoken when it has none.
    bool sayFoundWord(const QString& word, bool wait);
    AppState& state_;
    Services& services_;
};
