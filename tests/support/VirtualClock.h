// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Clock.h"

#include <QList>

#include <memory>

/// Virtual time for tests: nothing happens until the test (or a pause) advances the clock,
/// and then every due timer fires in time order, as often as it would have in real time.
class VirtualClock : public Clock {
  public:
    VirtualClock();
    ~VirtualClock() override;
    std::unique_ptr<Timer> timer(int intervalMs, std::function<void()> tick) override;
    /// Advances virtual time by seconds + 1 seconds, firing the timers that fall due.
    void pause(int seconds) override;
    QDateTime now() const override;
    qint64 elapsedMs() const override { return nowMs_; }

    /// Advances virtual time by ms, firing due timers in order.
    void advance(qint64 ms);
    /// Sets the wall-clock time that now() reports at the current virtual instant.
    void setWallClock(const QDateTime& at);
    /// Every pause's length in seconds (the argument + 1), in order.
    QList<int> pauses;
    /// Called at the start of every pause with its argument, before time advances.
    std::function<void(int)> onPause;

    struct Entry;

  private:
    friend class VirtualTimer;
    QList<std::shared_ptr<Entry>> entries_;
    qint64 nowMs_ = 0;
    QDateTime wallAtZero_;
};
