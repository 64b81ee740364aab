// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtServices.h"
#include "VirtualClock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>

namespace {

// The clock under test and a way to let time go by on it: virtual time jumps, real time
// runs the event loop.
struct ClockUnderTest {
    explicit ClockUnderTest(bool real) {
        if (real)
            clock = std::make_unique<QtClock>();
        else
            clock = std::make_unique<VirtualClock>();
    }
    void advance(int ms) {
        if (auto* v = dynamic_cast<VirtualClock*>(clock.get()))
            v->advance(ms);
        else
            QTest::qWait(ms);
    }
    bool isReal() const { return !dynamic_cast<VirtualClock*>(clock.get()); }
    std::unique_ptr<Clock> clock;
};

// Counts the live copies of a timer's callback, from outside the callback.
int liveCallbacks = 0;
struct CallbackWitness {
    CallbackWitness() { ++liveCallbacks; }
    CallbackWitness(const CallbackWitness&) { ++liveCallbacks; }
    ~CallbackWitness() { --liveCallbacks; }
};

} // namespace

// The same contract for the virtual clock the tests run on and for the real one.
class TestClock : public QObject {
    Q_OBJECT
  private slots:
    void clocks_data() {
        QTest::addColumn<bool>("real");
        QTest::newRow("virtual") << false;
        QTest::newRow("real") << true;
    }

    void pauseWaitsOneSecondMoreWhileTimersRun_data() { clocks_data(); }
    void pauseWaitsOneSecondMoreWhileTimersRun() {
        QFETCH(bool, real);
        ClockUnderTest t(real);
        Clock& clock = *t.clock;
        int ticks = 0;
        auto timer = clock.timer(300, [&] { ++ticks; });
        timer->start();
        const qint64 start = clock.elapsedMs();
        clock.pause(0);
        const qint64 waited = clock.elapsedMs() - start;
        QVERIFY2(waited >= 990, qPrintable(QString::number(waited)));
        if (real) {
            QVERIFY(ticks >= 2); // a busy machine may drop a tick, never all of them
        } else {
            QCOMPARE(ticks, 3);
            QCOMPARE(waited, 1000);
            clock.pause(3);
            QCOMPARE(clock.elapsedMs(), 5000);
            QCOMPARE(static_cast<VirtualClock&>(clock).pauses, (QList<int>{1, 4}));
        }
    }

    void aTickNeverStartsWhileTheSameTimerRuns_data() { clocks_data(); }
    void aTickNeverStartsWhileTheSameTimerRuns() {
        QFETCH(bool, real);
        ClockUnderTest t(real);
        Clock& clock = *t.clock;
        int ticks = 0, depth = 0, deepest = 0, ticksDuringPause = -1;
        int other = 0;
        auto timer = clock.timer(100, [&] {
            ++ticks;
            deepest = std::max(deepest, ++depth);
            if (ticks == 1) {
                const int before = other;
                clock.pause(0); // other timers go on; this one skips its ticks meanwhile
                ticksDuringPause = other - before;
            }
            --depth;
        });
        auto otherTimer = clock.timer(250, [&] { ++other; });
        timer->start();
        otherTimer->start();
        t.advance(100);
        QTRY_VERIFY_WITH_TIMEOUT(ticksDuringPause >= 0, 5000);
        QCOMPARE(deepest, 1);
        QVERIFY(ticksDuringPause >= (real ? 2 : 4));
        QCOMPARE(ticks, 1);
        t.advance(real ? 300 : 100);
        QVERIFY(ticks >= 2);
        QCOMPARE(deepest, 1);
    }

    void aTimerMayBeDestroyedByItsOwnTick_data() { clocks_data(); }
    void aTimerMayBeDestroyedByItsOwnTick() {
        QFETCH(bool, real);
        ClockUnderTest t(real);
        static std::unique_ptr<Timer> timer;
        static int ticks = 0;
        static bool callbackAliveAfterReset = false;
        ticks = 0;
        callbackAliveAfterReset = false;
        timer = t.clock->timer(10, [witness = CallbackWitness()] {
            ++ticks;
            timer.reset();
            // Only statics from here on: the tick must still be able to run to its end.
            callbackAliveAfterReset = liveCallbacks > 0;
        });
        timer->start();
        t.advance(100);
        QTRY_COMPARE_WITH_TIMEOUT(ticks, 1, 2000);
        QVERIFY(callbackAliveAfterReset);
        t.advance(50);
        QCOMPARE(ticks, 1);
        QCOMPARE(liveCallbacks, 0);
    }

    void stoppedAndRestartedWithANewInterval_data() { clocks_data(); }
    void stoppedAndRestartedWithANewInterval() {
        QFETCH(bool, real);
        ClockUnderTest t(real);
        int ticks = 0;
        auto timer = t.clock->timer(20, [&] { ++ticks; });
        QVERIFY(!timer->isActive());
        t.advance(100);
        QCOMPARE(ticks, 0); // made stopped
        timer->setInterval(30);
        QCOMPARE(timer->interval(), 30);
        timer->start();
        QVERIFY(timer->isActive());
        t.advance(200);
        QTRY_VERIFY_WITH_TIMEOUT(ticks >= 2, 2000);
        timer->stop();
        QVERIFY(!timer->isActive());
        const int stoppedAt = ticks;
        t.advance(100);
        QCOMPARE(ticks, stoppedAt);
    }
};

QTEST_GUILESS_MAIN(TestClock)
#include "TestClock.moc"
