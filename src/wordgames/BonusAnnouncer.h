// Tarnwick's Spelling and Word Games
#pragma once

#include <memory>

class QLabel;
class SoundPlayer;
class Timer;
struct AppState;
struct Services;

/// The bonus-game announcement of the two word games: six waited "beat9" effects, then the
/// game's points label flashes "Bonus Game" for fourteen ticks of 170 ms and settles back to
/// its own caption. The game screen owns the announcer; destroying it stops the flashing.
class BonusAnnouncer {
  public:
    BonusAnnouncer(AppState& state, Services& services, SoundPlayer& sound);
    ~BonusAnnouncer();

    /// Announces the bonus on game 2 (Find the Word: label caption back to "Total points") or
    /// game 3 (Word Jumble: "Points"), once per activity: nothing when bonusGameEarned is 1.
    void announceBonus(int game, QLabel* pointsLabel);
    bool isRunning() const;

  private:
    void tick();
    AppState& state_;
    SoundPlayer& sound_;
    std::unique_ptr<Timer> timer4_;
    QLabel* label_ = nullptr;
    int game_ = 2;
    int ticks_ = 0;
};
