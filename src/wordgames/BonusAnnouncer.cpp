// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "BonusAnnouncer.h"

#include "AppState.h"
#include "Clock.h"
#include "SoundPlayer.h"

// Announces an earned bonus game once: announceBonus() sets bonusGameEarned as its guard, plays
// the effects, then starts timer4_, whose ticks flash the caption until tick() restores it and
// emits finished().
BonusAnnouncer::BonusAnnouncer(AppState& state, Clock& clock, SoundPlayer& sound, QObject* parent)
    : QObject(parent), state_(state), sound_(sound), timer4_(clock.timer(170, [this] { tick(); })) {
}

BonusAnnouncer::~BonusAnnouncer() = default;

bool BonusAnnouncer::isRunning() const {
    return timer4_->isActive();
}

void BonusAnnouncer::announceBonus(int game) {
    if (state_.bonusGameEarned == 1)
        return;
    state_.bonusGameEarned = 1;
    ticks_ = 0;
    game_ = game;
    visible_ = true;
    for (int i = 0; i < 6; ++i)
        sound_.playEffect(QStringLiteral("beat9")); // silent when sound is off
    timer4_->start();
}

void BonusAnnouncer::tick() {
    ++ticks_;
    // Ticks 1 to 13 flip visible_, which starts true, so the first hides the label and the second
    // shows "Bonus Game"; tick 14, after 2380 ms, settles it.
    if (ticks_ < 14) {
        visible_ = !visible_;
        emit pointsLabelChanged(QStringLiteral("Bonus Game"), visible_);
        return;
    }
    timer4_->stop();
    visible_ = true;
    emit pointsLabelChanged(game_ == 3 ? QStringLiteral("Points") : QStringLiteral("Total points"),
                            true);
    emit finished();
}
