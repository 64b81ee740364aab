// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>

#include <functional>
#include <memory>

/// A repeating timer made by a Clock. It fires on the user-interface thread; a tick never
/// starts while the same timer's previous tick still runs. Destroying it stops it.
class Timer {
  public:
    virtual ~Timer() = default;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
    virtual void setInterval(int ms) = 0;
    virtual int interval() const = 0;
    void setEnabled(bool on) { on ? start() : stop(); }
};

/// The one source of time: timers, waits and the wall clock all come from here, so tests run
/// timed sequences on virtual time instead of sleeping.
class Clock {
  public:
    virtual ~Clock() = default;
    /// A stopped timer that calls tick every intervalMs once started.
    virtual std::unique_ptr<Timer> timer(int intervalMs, std::function<void()> tick) = 0;
    /// Waits seconds + 1 seconds while events and other timers go on.
    virtual void pause(int seconds) = 0;
    /// The wall-clock time, for clock-second rules and printed dates.
    virtual QDateTime now() const = 0;
    /// Milliseconds on a steady clock (unaffected by midnight or clock changes).
    virtual qint64 elapsedMs() const = 0;
};
