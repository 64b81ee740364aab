// Tarnwick's Spelling and Word Games
#include "PulseAudioOut.h"

#include "PulseStreams.h"
#include "WaveFile.h"

#include <pulse/simple.h>

#include <algorithm>

namespace {

// Plays the whole sound; with stop, ends as soon as it is set. False without a server.
bool playSound(const WaveSound& sound, const std::atomic_bool* stop) {
    const WaveFormat format{16, sound.samplesPerSec, sound.channels};
    const auto* data = reinterpret_cast<const char*>(sound.samples.constData());
    const std::size_t bytes = std::size_t(sound.samples.size()) * sizeof(qint16);
    // Start playing after 20 ms of sound, so even a very short click is heard at once.
    pa_simple* stream = pulse::openStream(false, format, "sound effect",
                                          std::min(bytes, pulse::bytesFor(format, 20)));
    if (!stream)
        return false;
    int error = 0;
    if (pulse::write(stream, format, data, bytes, stop)) {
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
        return playSound(*sound, nullptr);
    jobs_->start([s = std::move(*sound)](const std::atomic_bool& stop) { playSound(s, &stop); });
    return true;
}

void PulseAudioOut::stop() {
    jobs_->stop();
}
