// Tarnwick's Spelling and Word Games
#include "BonusAnnouncer.h"

#include "AppState.h"
#include "Services.h"
#include "SoundPlayer.h"

#include <QLabel>

BonusAnnouncer::BonusAnnouncer(AppState& state, Services& services, SoundPlayer& sound)
    : state_(state), sound_(sound), timer4_(services.clock.timer(170, [this] { tick(); })) {}

BonusAnnouncer::~BonusAnnouncer() = default;

bool BonusAnnouncer::isRunning() const { return timer4_->isActive(); }

void BonusAnnouncer::announceBonus(int game, QLabel* pointsLabel) {
    if (state_.bonusGameEarned == 1 || !pointsLabel)
        return;
    state_.bonusGameEarned = 1;
    ticks_ = 0;
    game_ = game;
    label_ = pointsLabel;
    for (int i = 0; i < 6; ++i)
        sound_.playEffect(QStringLiteral("beat9"));  // silent when sound is off
    timer4_->start();
}

void BonusAnnouncer::tick() {
    ++ticks_;
    if (ticks_ == 1)
        label_->setText(QStringLiteral("Bonus Game"));
    label_->setVisible(!label_->isVisible());
    if (ticks_ == 14) {
        label_->setText(game_ == 3 ? QStringLiteral("Points") : QStringLiteral("Total points"));
        label_->setVisible(true);
        timer4_->stop();
    }
}
