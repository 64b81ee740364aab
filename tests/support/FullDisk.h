// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
// Makes file writes fail as they do on a full disk, for tests of what a save does then.
#pragma once

#include <csignal>
#include <sys/resource.h>

/// While it lives, every write that would grow a file of this process beyond room bytes fails
/// (the file-size limit drops to room and the signal for passing it is ignored, so write()
/// reports EFBIG), as writes to a full disk do; a small room lets small files through. Creating,
/// renaming and removing files still work. Any user may lower and raise the limit again, so no root
/// is needed.
class FullDisk {
  public:
    explicit FullDisk(rlim_t room = 0) {
        getrlimit(RLIMIT_FSIZE, &saved_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit none = saved_;
        none.rlim_cur = room;
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

  private:
    rlimit saved_{};
    void (*oldHandler_)(int) = SIG_DFL;
};
