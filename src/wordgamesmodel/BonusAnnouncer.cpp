// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "BonusAnnouncer.h"

#include "AppState.h"
#include "Clock.h"
#include "SoundPlayer.h"

// Announces the bonus game once: announceBonus() marks it earned, plays the beats and starts the
// timer, and tick() then flashes the caption until its last tick stops the timer and emits
// finished(). The earned mark is never cleared, so a second call does nothing.
BonusAnnouncer::BonusAnnouncer(Clock& clock, SoundPlayer& sound, QObject* parent)
    : QObject(parent), sound_(sound), flashTimer_(clock.timer(170, [this] { tick(); })) {}

BonusAnnouncer::~BonusAnnouncer() = default;

bool BonusAnnouncer::isRunning() const {
    return flashTimer_->isActive();
}

void BonusAnnouncer::announceBonus(Activity game) {
    if (bonusGameEarned_)
        return;
    bonusGameEarned_ = true;
    ticks_ = 0;
    jumble_ = game == Activity::WordJumble;
    visible_ = true;
    for (int i = 0; i < 6; ++i)
        sound_.playEffect(QStringLiteral("beat9")); // silent when sound is off
    flashTimer_->start();
}

void BonusAnnouncer::tick() {
    ++ticks_;
    // Starting from visible, ticks 1 to 13 alternate hidden and shown and end hidden, which is why
    // the closing tick sets visible_ itself.
    if (ticks_ < 14) {
        visible_ = !visible_;
        emit pointsLabelChanged(QStringLiteral("Bonus Game"), visible_);
        return;
    }
    flashTimer_->stop();
    visible_ = true;
    emit pointsLabelChanged(jumble_ ? QStringLiteral("Points") : QStringLiteral("Total points"),
                            true);
    emit finished();
}
