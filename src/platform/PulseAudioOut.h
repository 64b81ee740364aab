// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Audio.h"

#include <memory>

namespace pulse {
class BackgroundJobs;
}

/// Plays wave files through the desktop's sound server (PulseAudio, or PipeWire serving the
/// same API); the files are read with the sound-file library, so any PCM or ADPCM wave plays.
/// A waited sound is played on the calling thread and returns once it has been heard. A sound
/// that is not waited for plays on a worker thread that the next sound or stop() cuts off
/// without waiting for it. A missing file or a missing server makes play() return at once.
class PulseAudioOut : public AudioOut {
  public:
    PulseAudioOut();
    ~PulseAudioOut() override;
    PulseAudioOut(const PulseAudioOut&) = delete;
    PulseAudioOut& operator=(const PulseAudioOut&) = delete;

    bool play(const QString& path, bool wait) override;
    void stop() override;
    bool playing() const override;
    bool playRendered(Render render, bool wait) override;

    /// For measurements: probe is called (on the playing thread) each time a sound's first
    /// piece has been handed to the server. Set it before playing.
    void setFirstWriteProbe(std::function<void()> probe);

  private:
    std::unique_ptr<pulse::BackgroundJobs> jobs_;
    std::function<void()> firstWrite_;
};
