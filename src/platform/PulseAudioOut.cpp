// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PulseAudioOut.h"

#include "PulseStreams.h"
#include "WaveFile.h"

#include <pulse/simple.h>

#include <algorithm>

namespace {

// Plays the whole sound; with stop, ends as soon as it is set. False without a server.
// heard, when set, is told once the first piece has gone to the server.
bool playSound(const WaveSound& sound, const std::atomic_bool* stop,
               const std::function<void()>& heard) {
    const WaveFormat format{16, sound.samplesPerSec, sound.channels};
    const auto* data = reinterpret_cast<const char*>(sound.samples.constData());
    const std::size_t bytes = std::size_t(sound.samples.size()) * sizeof(qint16);
    // Start playing after 20 ms of sound, so even a very short click is heard at once.
    pa_simple* stream = pulse::openStream(false, format, "sound effect",
                                          std::min(bytes, pulse::bytesFor(format, 20)));
    if (!stream)
        return false;
    int error = 0;
    const std::size_t first = std::min(bytes, pulse::bytesFor(format, 20));
    bool written = pulse::write(stream, format, data, first, stop);
    if (written && heard)
        heard();
    if (written && pulse::write(stream, format, data + first, bytes - first, stop)) {
        if (stop)
            pulse::waitPlayed(stream, stop, long(sound.seconds() * 1000) + 3000);
        if (!stop || !stop->load())
            pa_simple_drain(stream, &error);
    }
    if (stop && stop->load())
        pa_simple_flush(stream, &error); // cut off: what is still queued is not heard
    pa_simple_free(stream);
    return true;
}

} // namespace

PulseAudioOut::PulseAudioOut() : jobs_(std::make_unique<pulse::BackgroundJobs>()) {}

PulseAudioOut::~PulseAudioOut() = default;

bool PulseAudioOut::play(const QString& path, bool wait) {
    jobs_->stop();
    std::optional<WaveSound> sound = readWaveFile(path);
    if (!sound)
        return false;
    if (sound->samples.isEmpty())
        return true;
    if (wait)
        return playSound(*sound, nullptr, firstWrite_);
    jobs_->start([s = std::move(*sound), heard = firstWrite_](const std::atomic_bool& stop) {
        playSound(s, &stop, heard);
    });
    return true;
}

bool PulseAudioOut::playRendered(Render render, bool wait) {
    jobs_->stop();
    if (wait) {
        const std::atomic_bool never{false};
        const std::optional<WaveSound> sound = render(never);
        return sound && (sound->samples.isEmpty() || playSound(*sound, nullptr, firstWrite_));
    }
    jobs_->start([render = std::move(render), heard = firstWrite_](const std::atomic_bool& stop) {
        const std::optional<WaveSound> sound = render(stop);
        if (sound && !sound->samples.isEmpty() && !stop.load())
            playSound(*sound, &stop, heard);
    });
    return true;
}

void PulseAudioOut::setFirstWriteProbe(std::function<void()> probe) {
    firstWrite_ = std::move(probe);
}

bool PulseAudioOut::playing() const {
    return jobs_->running();
}

void PulseAudioOut::stop() {
    jobs_->stop();
}
