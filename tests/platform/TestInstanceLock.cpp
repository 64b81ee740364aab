// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "InstanceLock.h"

#include <QFile>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QTest>

// Checks that a folder's lock has one holder at a time, and that a lock file naming a process that
// is gone does not keep a new copy out.
class TestInstanceLock : public QObject {
    Q_OBJECT
  private slots:
    void secondCopyIsRefusedUntilTheFirstEnds() {
        QTemporaryDir dir;
        auto first = std::make_unique<InstanceLock>(dir.path());
        QVERIFY(first->acquire());
        InstanceLock second(dir.path());
        QVERIFY(!second.acquire());
        // Destroying the holder gives the lock up; the same second object that was just refused
        // can then get it.
        first.reset();
        QVERIFY(second.acquire());
    }

    void lockOfACrashedCopyIsTakenOver() {
        QTemporaryDir dir;
        QFile stale(dir.filePath(".tarnwick-running.lock"));
        QVERIFY(stale.open(QIODevice::WriteOnly));
        // The lock of a process that no longer exists on this machine.
        stale.write("2147480000\ntarnwick\n" + QSysInfo::machineHostName().toUtf8() + "\n");
        // Closing writes the buffered text out, so acquire() meets a complete lock file.
        stale.close();
        InstanceLock lock(dir.path());
        QVERIFY(lock.acquire());
    }
};

QTEST_GUILESS_MAIN(TestInstanceLock)
#include "TestInstanceLock.moc"
