// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "WaveFile.h"

#include <QString>

#include <atomic>
#include <functional>
#include <optional>

/// Plays wave files. One sound at a time: a new sound cuts off the one still playing.
class AudioOut {
  public:
    virtual ~AudioOut() = default;
    /// Plays the wave file at path. With wait, returns when it has finished (the thread is
    /// held; nothing else runs meanwhile); otherwise returns at once. False when the file is
    /// missing or cannot be played; nothing hangs either way.
    virtual bool play(const QString& path, bool wait) = 0;
    /// Cuts off a sound that is still playing.
    virtual void stop() = 0;
    /// True while a sound started without waiting is still being heard.
    virtual bool playing() const { return false; }

    /// Makes a sound and plays it. render runs on the calling thread when waiting, otherwise
    /// off it, and should give up once stop is set (the next sound has started). False when
    /// this output plays nothing of the kind.
    using Render = std::function<std::optional<WaveSound>(const std::atomic_bool& stop)>;
    virtual bool playRendered(Render, bool) { return false; }
};

/// An output that plays nothing, for machines without a sound server.
class SilentAudioOut : public AudioOut {
  public:
    bool play(const QString&, bool) override { return false; }
    void stop() override {}
};
