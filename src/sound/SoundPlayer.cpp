// Tarnwick's Spelling and Word Games
#include "SoundPlayer.h"

#include "AppState.h"
#include "DataFile.h"
#include "Services.h"

// Turns game events into short sound names, resolved to wave files under the program folder and
// handed to the audio service. The event methods go through playEffect or playEffectAsync, which
// differ in the flag given to play. Both stay silent while soundOff in the shared state is set,
// and clear soundName after playing.
QString SoundPlayer::effectPath(const QString& name) const {
    return datafile::resolve(state_.programFolder, name + QStringLiteral(".wav"));
}

void SoundPlayer::playEffect(const QString& name) {
    if (state_.soundOff == 0) {
        services_.audio.play(effectPath(name), true);
        state_.soundName.clear();
    }
    // Sits outside the sound test, so a direct call checks caps lock even when muted; playWrong
    // and its like return before reaching it.
    if (state_.caseSensitive == 1 && services_.keyboard.capsLockOn())
        services_.keyboard.switchCapsLockOff();
}

void SoundPlayer::playEffectAsync(const QString& name) {
    if (state_.soundOff == 0) {
        services_.audio.play(effectPath(name), false);
        state_.soundName.clear();
    }
}

void SoundPlayer::playClick() {
    if (state_.soundOff)
        return;
    if (state_.activity == 3 && state_.leavingScreen == 0)
        playEffect(QStringLiteral("2"));
    else
        playEffectAsync(QStringLiteral("2"));
}

void SoundPlayer::playWrong() {
    if (!state_.soundOff)
        playEffect(QStringLiteral("w"));
}

void SoundPlayer::playRight() {
    if (state_.soundOff)
        return;
    // below(3) gives 0, 1 or 2, so "9" plays one time in three and "5" otherwise.
    if (state_.wordDone == 1 || state_.activity == 3)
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
    // Counts above 9 share the last beat: 12 plays beat9.
    if (!state_.soundOff)
        playEffect(QStringLiteral("beat%1").arg(n > 9 ? 9 : n));
}
