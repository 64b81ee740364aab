// Tarnwick's Spelling and Word Games
#pragma once

#include <QString>

#include <functional>

struct AppState;
struct Services;

/// Plays the program's sound effects (short wave files in the program folder, named by one
/// or a few characters) under the "sound off" switch, and the recorded word sounds of the
/// chosen person or word list under "say words". Waiting effects hold the thread until they
/// end; a sound that does not wait is cut off by the next one. Nothing is ever reported.
class SoundPlayer {
  public:
    SoundPlayer(AppState& state, Services& services) : state_(state), services_(services) {}

    /// Plays <name>.wav and waits for it; then switches Caps Lock off in case-sensitive work.
    void playEffect(const QString& name);
    /// Starts <name>.wav and returns at once.
    void playEffectAsync(const QString& name);

    void playClick();
    void playWrong();
    void playRight();
    void playRightAsync();
    void playAlarm();
    void playGameLost();
    void playFanfare();
    void playBeat(int n);

  private:
    QString effectPath(const QString& name) const;
    AppState& state_;
    Services& services_;
};
