// Tarnwick's Spelling and Word Games
#include "QtServices.h"
#include "VirtualClock.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>

class TestClock : public QObject {
    Q_OBJECT
  private slots:
    void pauseWaitsOneSecondMoreWhileTimersRun() {
        VirtualClock clock;
        int ticks = 0;
        auto timer = clock.timer(300, [&] { ++ticks; });
        timer->start();
        clock.pause(0);
        QCOMPARE(ticks, 3);
        QCOMPARE(clock.elapsedMs(), 1000);
        clock.pause(3);
        QCOMPARE(clock.elapsedMs(), 5000);
        QCOMPARE(clock.pauses, (QList<int>{1, 4}));
    }

    void aTickNeverStartsWhileTheSameTimerRuns() {
        VirtualClock clock;
        int ticks = 0, depth = 0, deepest = 0;
        auto timer = clock.timer(100, [&] {
            ++ticks;
            deepest = std::max(deepest, ++depth);
            if (ticks == 1)
                clock.pause(0);  // other timers go on; this one skips its ticks meanwhile
            --depth;
        });
        int other = 0;
        auto otherTimer = clock.timer(250, [&] { ++other; });
        timer->start();
        otherTimer->start();
        clock.advance(100);
        QCOMPARE(deepest, 1);
        QCOMPARE(other, 4);
        QCOMPARE(ticks, 1);
        clock.advance(100);
        QCOMPARE(ticks, 2);
    }

    void aTimerMayBeDestroyedByItsOwnTick() {
        VirtualClock clock;
        std::unique_ptr<Timer> timer;
        int ticks = 0;
        timer = clock.timer(10, [&] {
            ++ticks;
            timer.reset();
        });
        timer->start();
        clock.advance(100);
        QCOMPARE(ticks, 1);
    }

    void realTimersSkipReentrantTicksToo() {
        QtClock clock;
        int ticks = 0, depth = 0, deepest = 0;
        auto timer = clock.timer(1, [&] {
            ++ticks;
            deepest = std::max(deepest, ++depth);
            QElapsedTimer spin;
            spin.start();
            while (spin.elapsed() < 20)
                QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
            --depth;
        });
        timer->start();
        QTRY_VERIFY_WITH_TIMEOUT(ticks >= 2, 2000);
        timer.reset();
        QCOMPARE(deepest, 1);
    }
};

QTEST_GUILESS_MAIN(TestClock)
#include "TestClock.moc"
