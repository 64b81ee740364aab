// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "VirtualClock.h"

// Keeps timers as shared entries and fires them when a test moves the time forward. The clock's
// list and the timer object handed to the caller hold the same entry, so starting, stopping or
// destroying the timer changes what advance() sees on its next pass. A tick may itself advance or
// pause the clock; the busy flag then keeps that timer from re-entering its own tick.
struct VirtualClock::Entry {
    std::function<void()> tick;
    int interval = 0;
    bool active = false;
    bool busy = false;
    bool alive = true;
    qint64 due = 0;
};

class VirtualTimer : public Timer {
  public:
    VirtualTimer(VirtualClock& clock, std::shared_ptr<VirtualClock::Entry> entry)
        : clock_(clock), entry_(std::move(entry)) {}
    ~VirtualTimer() override {
        entry_->alive = false;
        entry_->active = false;
    }
    void start() override {
        entry_->active = true;
        entry_->due = clock_.nowMs_ + std::max(1, entry_->interval);
    }
    void stop() override { entry_->active = false; }
    bool isActive() const override { return entry_->active; }
    void setInterval(int ms) override {
        entry_->interval = ms;
        if (entry_->active)
            start();
    }
    int interval() const override { return entry_->interval; }

  private:
    VirtualClock& clock_;
    std::shared_ptr<VirtualClock::Entry> entry_;
};

VirtualClock::VirtualClock() : wallAtZero_(QDateTime(QDate(2026, 9, 7), QTime(9, 0))) {}

VirtualClock::~VirtualClock() = default;

std::unique_ptr<Timer> VirtualClock::timer(int intervalMs, std::function<void()> tick) {
    auto entry = std::make_shared<Entry>();
    entry->tick = std::move(tick);
    entry->interval = intervalMs;
    entries_.append(entry);
    return std::make_unique<VirtualTimer>(*this, entry);
}

void VirtualClock::advance(qint64 ms) {
    const qint64 target = nowMs_ + ms;
    for (;;) {
        // Dead entries are dropped here, not in the timer's destructor, so a tick may destroy
        // timers without disturbing a loop over the list.
        entries_.removeIf([](const std::shared_ptr<Entry>& e) { return !e->alive; });
        std::shared_ptr<Entry> next;
        for (const auto& e : entries_)
            if (e->active && e->due <= target && (!next || e->due < next->due))
                next = e;
        if (!next)
            break;
        nowMs_ = std::max(nowMs_, next->due);
        // Moved on before the tick runs, so a start() or setInterval() inside the tick has the
        // last word on the due time.
        next->due += std::max(1, next->interval);
        if (next->busy)
            continue; // its previous tick is still running
        next->busy = true;
        next->tick();
        next->busy = false;
    }
    // A nested advance() may already have gone past this target; time must not run back.
    nowMs_ = std::max(nowMs_, target);
}

void VirtualClock::pause(int seconds) {
    pauses.append(seconds + 1);
    if (onPause)
        onPause(seconds);
    advance(qint64(seconds + 1) * 1000);
}

QDateTime VirtualClock::now() const {
    return wallAtZero_.addMSecs(nowMs_);
}

void VirtualClock::setWallClock(const QDateTime& at) {
    wallAtZero_ = at.addMSecs(-nowMs_);
}
