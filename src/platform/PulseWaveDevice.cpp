// Tarnwick's Spelling and Word Games
#include "PulseWaveDevice.h"

#include "PulseStreams.h"

#include <pulse/simple.h>

#include <algorithm>

namespace {
// Long enough for a server under load, short enough not to hold up a screen that opens.
constexpr int kCountTimeoutMs = 1500;
}  // namespace

PulseWaveDevice::~PulseWaveDevice() { stopRecording(); }

DeviceCounts PulseWaveDevice::countDevices() { return pulse::countDevices(kCountTimeoutMs); }

bool PulseWaveDevice::startRecording(const WaveFormat& format, qint64 byteLimit) {
    stopRecording();
    {
        std::lock_guard<std::mutex> hold(take_->lock);
        take_->pcm.clear();
    }
    if (byteLimit <= 0 || format.blockAlign() <= 0)
        return false;
    pa_simple* stream = pulse::openStream(true, format, "word recording");
    if (!stream)
        return false;
    const std::size_t limit = std::size_t(byteLimit) / std::size_t(format.blockAlign()) *
                              std::size_t(format.blockAlign());
    const std::size_t piece = pulse::bytesFor(format, 20);
    cancel_ = std::make_shared<std::atomic_bool>(false);
    recording_ = std::make_shared<std::atomic_bool>(true);
    worker_ = std::thread([stream, limit, piece, cancel = cancel_, recording = recording_,
                           take = take_] {
        QByteArray buffer(qsizetype(piece), '\0');
        std::size_t got = 0;
        int error = 0;
        while (got < limit && !cancel->load()) {
            const std::size_t n = std::min(piece, limit - got);
            if (pa_simple_read(stream, buffer.data(), n, &error) < 0)
                break;
            std::lock_guard<std::mutex> hold(take->lock);
            take->pcm.append(buffer.constData(), qsizetype(n));
            got += n;
        }
        pa_simple_free(stream);
        recording->store(false);
    });
    return true;
}

void PulseWaveDevice::stopRecording() {
    if (cancel_)
        cancel_->store(true);
    if (worker_.joinable())
        worker_.join();
    cancel_.reset();
}

QByteArray PulseWaveDevice::recording() const {
    std::lock_guard<std::mutex> hold(take_->lock);
    return take_->pcm;
}

bool PulseWaveDevice::playRecording(const QByteArray& pcm, const WaveFormat& format) {
    if (format.blockAlign() <= 0)
        return false;
    const std::size_t bytes = std::size_t(pcm.size()) / std::size_t(format.blockAlign()) *
                              std::size_t(format.blockAlign());
    if (bytes == 0)
        return false;
    pa_simple* stream = pulse::openStream(false, format, "word recording",
                                          std::min(bytes, pulse::bytesFor(format, 20)));
    if (!stream)
        return false;
    int error = 0;
    const bool ok = pulse::write(stream, format, pcm.constData(), bytes) &&
                    pa_simple_drain(stream, &error) >= 0;
    pa_simple_free(stream);
    return ok;
}
