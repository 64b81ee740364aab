// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "InstanceLock.h"

#include <QDir>

InstanceLock::InstanceLock(const QString& folder)
    : lock_(QDir(folder).filePath(QStringLiteral(".tarnwick-running.lock"))) {
    lock_.setStaleLockTime(0); // only a dead owner makes the lock stale, never its age
}

bool InstanceLock::acquire() {
    if (lock_.isLocked())
        return true;
    if (lock_.tryLock(0))
        return true;
    // A lock whose process is gone is removed by tryLock itself; anything else that keeps
    // us from writing the lock (a read-only folder) must not stop the program.
    return lock_.error() != QLockFile::LockFailedError;
}
