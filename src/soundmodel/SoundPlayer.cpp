// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundPlayer.h"

#include "AppState.h"
#include "DataFile.h"
#include "Dialogs.h"
#include "Services.h"

#include <QFileInfo>

namespace {

// Dialogs that let a playing click end before any message shows.
class AfterClickDialogs : public Dialogs {
  public:
    // Each dialog call runs finish before passing on to the real dialogs, which are only borrowed.
    // finish may run several times, so it has to be harmless when repeated.
    AfterClickDialogs(Dialogs& dialogs, std::function<void()> finish)
        : dialogs_(dialogs), finish_(std::move(finish)) {}
    msg::Button message(const QString& text, msg::Icon icon, msg::Buttons buttons,
                        const QString& title) override {
        finish_();
        return dialogs_.message(text, icon, buttons, title);
    }
    QString input(const QString& prompt, const QString& title) override {
        finish_();
        return dialogs_.input(prompt, title);
    }
    QString openFile(const QString& filter, const QString& title, const QString& folder) override {
        finish_();
        return dialogs_.openFile(filter, title, folder);
    }
    QString saveFile(const QString& filter, const QString& title,
                     const QString& suggested) override {
        finish_();
        return dialogs_.saveFile(filter, title, suggested);
    }

  private:
    Dialogs& dialogs_;
    std::function<void()> finish_;
};

} // namespace

QString SoundPlayer::effectPath(const QString& name) const {
    return datafile::resolve(state_.programFolder, name + QStringLiteral(".wav"));
}

// Gives an empty path unless both the current name and the file are bare names, so a word cannot
// point outside that folder. hasWordSound reads the empty path as "no sound".
QString SoundPlayer::wordSoundPath(const QString& word) const {
    const QString file = word + QStringLiteral(".wav");
    if (!datafile::isBareName(state_.currentName) || !datafile::isBareName(file))
        return {};
    return datafile::resolve(datafile::resolve(state_.programFolder, state_.currentName), file);
}

void SoundPlayer::playEffect(const QString& name) {
    // A click still playing is heard to its end first, as the new sound would cut it off.
    finishClick();
    if (!state_.soundOff) {
        services_.audio.play(effectPath(name), true);
        // An effect forgets the word found earlier, so findWordSound must run after it and not
        // before.
        foundSound_.clear();
    }
    // Done even with the sound off, because the switch silences only the effect.
    if (state_.caseSensitive && services_.keyboard.capsLockOn())
        services_.keyboard.switchCapsLockOff();
}

void SoundPlayer::playEffectAsync(const QString& name) {
    finishClick();
    if (!state_.soundOff) {
        services_.audio.play(effectPath(name), false);
        foundSound_.clear();
    }
}

void SoundPlayer::playClick(ClickWait wait) {
    if (state_.soundOff)
        return;
    if (wait == ClickWait::Wait)
        playEffect(QStringLiteral("2"));
    else
        playEffectAsync(QStringLiteral("2"));
}

void SoundPlayer::playClick() {
    // Word Jumble waits for the click; other activities carry on while it sounds.
    playClick(state_.activity == Activity::WordJumble ? ClickWait::Wait : ClickWait::Go);
}

// Lets next work while the click is still heard. In Word Jumble, next receives dialogs that wait
// for the click before they open, and any rest of it is waited for at the end. Otherwise it gets
// the ordinary dialogs after a normal click.
void SoundPlayer::playClickThen(const std::function<void(Dialogs&)>& next) {
    if (state_.soundOff || state_.activity != Activity::WordJumble) {
        playClick();
        next(services_.dialogs);
        return;
    }
    playEffectAsync(QStringLiteral("2"));
    clickPlaying_ = true;
    AfterClickDialogs dialogs(services_.dialogs, [this] { finishClick(); });
    next(dialogs);
    finishClick();
}

void SoundPlayer::finishClick() {
    if (!clickPlaying_)
        return;
    // Cleared before waiting, so that a call arriving while the window is painted returns at once
    // and does not wait again.
    clickPlaying_ = false;
    services_.desktop.paintWhile([this] { return services_.audio.playing(); });
    // As after any waited effect.
    if (state_.caseSensitive && services_.keyboard.capsLockOn())
        services_.keyboard.switchCapsLockOff();
}

void SoundPlayer::playWrong() {
    if (!state_.soundOff)
        playEffect(QStringLiteral("w"));
}

void SoundPlayer::playRight(bool wordDone) {
    if (state_.soundOff)
        return;
    // Of the draws 0, 1 and 2, only 2 chooses "9"; the others play "5".
    if (wordDone)
        playEffect(services_.random.below(3) == 2 ? QStringLiteral("9") : QStringLiteral("5"));
    else
        playEffect(QStringLiteral("r"));
}

void SoundPlayer::playRightAsync() {
    if (!state_.soundOff)
        playEffectAsync(QStringLiteral("r"));
}

void SoundPlayer::playAlarm() {
    if (!state_.soundOff)
        playEffectAsync(QStringLiteral("4b"));
}

void SoundPlayer::playGameLost() {
    if (!state_.soundOff)
        playEffect(QStringLiteral("3"));
}

void SoundPlayer::playFanfare() {
    if (state_.soundOff)
        return;
    playEffect(QStringLiteral("v"));
    playEffect(QStringLiteral("7"));
}

void SoundPlayer::playBeat(int n) {
    // Numbers above 9 share the last beat: 12 plays "beat9", while 4 plays "beat4".
    if (!state_.soundOff)
        playEffect(QStringLiteral("beat%1").arg(n > 9 ? 9 : n));
}

void SoundPlayer::playWordEnd(int wrongAnswers) {
    if (state_.soundOff)
        return;
    // Exactly three wrong answers play the pair, one after the other; any other count plays "8".
    if (wrongAnswers == 3) {
        playEffect(QStringLiteral("4a"));
        playEffect(QStringLiteral("4b"));
    } else {
        playEffect(QStringLiteral("8"));
    }
}

void SoundPlayer::playBang() {
    if (!state_.soundOff)
        playEffect(QStringLiteral("b1"));
}

bool SoundPlayer::hasWordSound(const QString& word) const {
    // An empty word is stopped here, since it would otherwise name a file called just ".wav".
    const QString path = word.isEmpty() ? QString() : wordSoundPath(word);
    return !path.isEmpty() && QFileInfo(path).isFile();
}

void SoundPlayer::findWordSound(const QString& word) {
    foundSound_ = hasWordSound(word) ? word : QString();
}

bool SoundPlayer::speaksUnrecordedWords() const {
    return state_.speakUnrecorded && services_.speech.available();
}

bool SoundPlayer::canSayWords() const {
    // canRecord already implies an output device, as DeviceCheck sets it. Without an input, words
    // can still be said if there is an output and a voice for them.
    return state_.canRecord || (state_.canPlay && speaksUnrecordedWords());
}

QString SoundPlayer::voice() const {
    return state_.spellingPreference == 1 ? QStringLiteral("en-gb") : QStringLiteral("en-us");
}

bool SoundPlayer::sayFoundWord(const QString& word, bool wait) {
    finishClick();
    // A recording found by findWordSound comes before the synthetic voice, and its path is built
    // from the found word, not the argument. The result is false when neither source could speak.
    if (!foundSound_.isEmpty())
        return services_.audio.play(wordSoundPath(foundSound_), wait);
    return speaksUnrecordedWords() && services_.speech.say(word, voice(), wait);
}

void SoundPlayer::sayWord(const QString& word, bool sayWords) {
    if (!sayWords)
        return;
    findWordSound(word);
    // A word without a sound names a file that does not exist: the alert is heard instead.
    if (!sayFoundWord(word, false))
        services_.desktop.beep();
}

void SoundPlayer::sayWordInExercise(const RunWord& run) {
    if (!run.sayWords || run.leaving)
        return;
    findWordSound(run.word);
    if (run.leadIn)
        services_.audio.play(effectPath(QStringLiteral("s")), true);
    sayFoundWord(run.word, true);
}

void SoundPlayer::announceWord(const QString& word) {
    if (state_.soundOff || !speaksUnrecordedWords() || word.trimmed().isEmpty())
        return;
    // The lookup uses the word as given; only the spoken form below is put in lower case.
    foundSound_ = hasWordSound(word) ? word : QString();
    // The games keep their words in capitals; in lower case no voice spells them out.
    sayFoundWord(word.toLower(), false);
    // Forgotten again, so that a later call does not say this word by mistake.
    foundSound_.clear();
}
