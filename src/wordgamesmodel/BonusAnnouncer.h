// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include <memory>

class Clock;
class SoundPlayer;
class Timer;
enum class Activity;

/// The bonus-game announcement of the two word games: six waited "beat9" effects, then the
/// game's points label flashes "Bonus Game" for fourteen ticks of 170 ms and settles back to
/// its own caption. It owns no widget: each tick goes out as pointsLabelChanged, and the game
/// screen binds its points label to that. Destroying the announcer stops the flashing.
class BonusAnnouncer : public QObject {
    Q_OBJECT
  public:
    BonusAnnouncer(Clock& clock, SoundPlayer& sound, QObject* parent = nullptr);
    ~BonusAnnouncer() override;

    /// Announces the bonus in Find the Word (the caption goes back to "Total points") or Word
    /// Jumble ("Points"), once: nothing once the bonus game has been earned.
    void announceBonus(Activity game);
    bool isRunning() const;
    bool bonusGameEarned() const { return bonusGameEarned_; }

  signals:
    /// What the points label shows after a tick: its caption and whether it is visible.
    /// The label is taken to be visible when the announcement starts.
    void pointsLabelChanged(const QString& caption, bool visible);
    /// The last tick has been shown: the label has its caption back and is visible.
    void finished();

  private:
    void tick();
    SoundPlayer& sound_;
    std::unique_ptr<Timer> flashTimer_;
    bool jumble_ = false;
    bool bonusGameEarned_ = false;
    int ticks_ = 0;
    bool visible_ = true;
};
