// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
// Small helpers over the sound server's simple API, shared by the player and the recorder.
#pragma once

#include "WaveDevice.h"

#include <atomic>
#include <cstddef>
#include <functional>
#include <list>
#include <memory>
#include <thread>

struct pa_simple;

namespace pulse {

/// Asks the sound server for its devices; none when no server answers within timeoutMs.
/// Never starts a server.
DeviceCounts countDevices(int timeoutMs);

/// Opens a playback or record stream with short buffers (about 100 ms), so a sound is cut off
/// quickly and a recording returns sound promptly. prebufBytes: how much to hold before
/// playback starts (0: the server's choice). Null when there is no server.
pa_simple* openStream(bool record, const WaveFormat& format, const char* purpose,
                      std::size_t prebufBytes = 0);

/// Writes bytes in pieces of about 20 ms; stops early, returning false, once cancel is set.
bool write(pa_simple* stream, const WaveFormat& format, const char* data, std::size_t bytes,
           const std::atomic_bool* cancel = nullptr);

/// Waits until everything written has been heard, or cancel is set, or limitMs has passed.
void waitPlayed(pa_simple* stream, const std::atomic_bool* cancel, long limitMs);

/// Bytes of format for a number of milliseconds, whole frames.
std::size_t bytesFor(const WaveFormat& format, int ms);

/// Threads that talk to the server and end by themselves once told to stop. Stopping never
/// waits: a thread blocked on the server (an idle sink can take a while to start) finishes on
/// its own and is joined later, at the latest by the destructor.
class BackgroundJobs {
  public:
    BackgroundJobs() = default;
    ~BackgroundJobs();
    BackgroundJobs(const BackgroundJobs&) = delete;
    BackgroundJobs& operator=(const BackgroundJobs&) = delete;

    /// Tells the running job to stop, then runs job on a new thread; job polls its flag.
    void start(std::function<void(const std::atomic_bool& stop)> job);
    /// Tells the running job to stop; returns at once.
    void stop();
    /// True while the job started last has not returned.
    bool running() const;

  private:
    struct Job {
        std::thread thread;
        std::shared_ptr<std::atomic_bool> stop = std::make_shared<std::atomic_bool>(false);
        std::shared_ptr<std::atomic_bool> finished = std::make_shared<std::atomic_bool>(false);
    };
    void reap();
    std::list<Job> jobs_;
};

} // namespace pulse
