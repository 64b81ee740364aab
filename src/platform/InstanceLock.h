// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLockFile>
#include <QString>

/// Tells whether another copy of the program runs from the same folder: a lock file in the
/// program folder, held while the program runs. A lock left by a copy that crashed is stale
/// (its process is gone) and is taken over.
class InstanceLock {
  public:
    explicit InstanceLock(const QString& folder);
    /// True when this copy now holds the lock; false when another running copy holds it.
    bool acquire();

  private:
    QLockFile lock_;
};
