// Tarnwick's Spelling and Word Games
#include "PulseAudioOut.h"

#include "PulseStreams.h"
#include "WaveFile.h"

#include <pulse/simple.h>

#include <algorithm>

namespace {

// Plays the whole sound; with cancel, stops as soon as it is set. False without a server.
bool playSound(const WaveSound& sound, const std::atomic_bool* cancel) {
    const WaveFormat format{16, sound.samplesPerSec, sound.channels};
    const auto* data = reinterpret_cast<const char*>(sound.samples.constData());
    const std::size_t bytes = std::size_t(sound.samples.size()) * sizeof(qint16);
    // Start playing after 20 ms of sound, so even a very short click is heard at once.
    pa_simple* stream =
        pulse::openStream(false, format, "sound effect",
                          std::min(bytes, pulse::bytesFor(format, 20)));
    if (!stream)
        return false;
    int error = 0;
    if (pulse::write(stream, format, data, bytes, cancel)) {
        if (cancel) {
            pulse::waitPlayed(stream, cancel, long(sound.seconds() * 1000) + 2000);
            if (!cancel->load())
                pa_simple_drain(stream, &error);
        } else {
            pa_simple_drain(stream, &error);
        }
    }
    if (cancel && cancel->load())
        pa_simple_flush(stream, &error);
    pa_simple_free(stream);
    return true;
}

}  // namespace

PulseAudioOut::~PulseAudioOut() { stop(); }

bool PulseAudioOut::play(const QString& path, bool wait) {
    stop();
    std::optional<WaveSound> sound = readWaveFile(path);
    if (!sound)
        return false;
    if (sound->samples.isEmpty())
        return true;
    if (wait)
        return playSound(*sound, nullptr);
    cancel_ = std::make_shared<std::atomic_bool>(false);
    worker_ = std::thread([cancel = cancel_, s = std::move(*sound)] { playSound(s, cancel.get()); });
    return true;
}

void PulseAudioOut::stop() {
    if (cancel_)
        cancel_->store(true);
    if (worker_.joinable())
        worker_.join();
    cancel_.reset();
}
