// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PulseWaveDevice.h"

#include "Log.h"
#include "PulseStreams.h"

#include <QCoreApplication>

#include <pulse/error.h>
#include <pulse/simple.h>

#include <algorithm>

namespace {
// Long enough for a server under load, short enough not to hold up a screen that opens.
constexpr int kCountTimeoutMs = 1500;
} // namespace

// Members are set up before this body runs, so the worker started here finds known_ ready.
PulseWaveDevice::PulseWaveDevice()
    : jobs_(std::make_unique<pulse::BackgroundJobs>()),
      counting_(std::make_unique<pulse::BackgroundJobs>()) {
    // Asked before any screen needs it, so the screen need not wait for the server.
    countInBackground({});
}

// Closes the take and flags the recorder. The members' destructors then join the workers, so this
// can last as long as a running count or a blocked read.
PulseWaveDevice::~PulseWaveDevice() {
    stopRecording();
}

// Blocks the caller for up to about the timeout, and stores the answer for the next
// countDevicesLater.
DeviceCounts PulseWaveDevice::countDevices() {
    const DeviceCounts counts = pulse::countDevices(kCountTimeoutMs);
    std::lock_guard<std::mutex> hold(known_->lock);
    known_->counts = counts;
    return counts;
}

// May call done twice: at once with the last known counts, then again if the new count differs. If
// 1 output was known and 2 are found, done hears 1 and then 2; if nothing was known, it hears only
// the new count.
void PulseWaveDevice::countDevicesLater(std::function<void(DeviceCounts)> done) {
    std::optional<DeviceCounts> before;
    {
        // The lock ends with this block, so done runs without it and may call this object again.
        std::lock_guard<std::mutex> hold(known_->lock);
        before = known_->counts;
    }
    if (before)
        done(*before);
    countInBackground([before, done = std::move(done)](DeviceCounts now) {
        if (!before || now != *before)
            done(now);
    });
}

// The worker holds known_ by shared pointer and does not use this object. It ignores the stop
// flag, so counts started close together can overlap, and the one finishing last is the one kept.
void PulseWaveDevice::countInBackground(std::function<void(DeviceCounts)> done) {
    QObject* app = QCoreApplication::instance();
    // A count is never cut short; each gives up after its timeout.
    counting_->start([known = known_, done = std::move(done), app](const std::atomic_bool&) {
        const DeviceCounts counts = pulse::countDevices(kCountTimeoutMs);
        {
            std::lock_guard<std::mutex> hold(known->lock);
            known->counts = counts;
        }
        // Without a callback or an application object the count is only stored.
        if (done && app)
            QMetaObject::invokeMethod(
                app, [done, counts] { done(counts); }, Qt::QueuedConnection);
    });
}

bool PulseWaveDevice::startRecording(const WaveFormat& format, qint64 byteLimit) {
    stopRecording();
    // Each recording has its own take, so a worker still finishing cannot add to the next.
    take_ = std::make_shared<Take>();
    // Also keeps the division below from dividing by zero.
    if (byteLimit <= 0 || format.blockAlign() <= 0)
        return false;
    pa_simple* stream = pulse::openStream(true, format, "word recording");
    if (!stream)
        return false;
    // Rounded down to whole frames: 1001 bytes with 4-byte frames become 1000.
    const std::size_t limit = std::size_t(byteLimit) / std::size_t(format.blockAlign()) *
                              std::size_t(format.blockAlign());
    const std::size_t piece = pulse::bytesFor(format, 20);
    // Set before the worker starts, since the worker gives up on a closed take, and so that
    // isRecording() is true as soon as this returns.
    take_->open = true;
    jobs_->start([stream, limit, piece, take = take_](const std::atomic_bool& stop) {
        QByteArray buffer(qsizetype(piece), '\0');
        std::size_t got = 0;
        int error = 0;
        while (got < limit && !stop.load()) {
            const std::size_t n = std::min(piece, limit - got);
            if (pa_simple_read(stream, buffer.data(), n, &error) < 0) {
                qCWarning(logSound) << "recording cut short:" << pa_strerror(error);
                break;
            }
            // Testing open and appending under one lock means the sound cannot grow after
            // stopRecording() has returned.
            std::lock_guard<std::mutex> hold(take->lock);
            if (!take->open)
                break; // stopped while the read was waiting: keep the take as it was
            take->pcm.append(buffer.constData(), qsizetype(n));
            got += n;
        }
        {
            // Reaching the limit or a failed read closes the take too, so isRecording() turns
            // false without a call to stopRecording().
            std::lock_guard<std::mutex> hold(take->lock);
            take->open = false;
        }
        pa_simple_free(stream);
    });
    return true;
}

// Does not wait for the worker, which may be blocked in a read. The sound taken so far stays
// available from recording().
void PulseWaveDevice::stopRecording() {
    {
        std::lock_guard<std::mutex> hold(take_->lock);
        take_->open = false;
    }
    jobs_->stop();
}

bool PulseWaveDevice::isRecording() const {
    std::lock_guard<std::mutex> hold(take_->lock);
    return take_->open;
}

QByteArray PulseWaveDevice::recording() const {
    // The copy shares its bytes with the take until the worker appends again, which then gives the
    // take its own.
    std::lock_guard<std::mutex> hold(take_->lock);
    return take_->pcm;
}

bool PulseWaveDevice::playRecording(const QByteArray& pcm, const WaveFormat& format) {
    if (format.blockAlign() <= 0)
        return false;
    // A trailing part of a frame is dropped: 10 bytes with 4-byte frames play as 8.
    const std::size_t bytes = std::size_t(pcm.size()) / std::size_t(format.blockAlign()) *
                              std::size_t(format.blockAlign());
    if (bytes == 0)
        return false;
    pa_simple* stream = pulse::openStream(false, format, "word recording",
                                          std::min(bytes, pulse::bytesFor(format, 20)));
    if (!stream)
        return false;
    int error = 0;
    // Blocks until the sound has been heard, as no cancel flag is passed. A failed write skips the
    // drain.
    const bool ok = pulse::write(stream, format, pcm.constData(), bytes) &&
                    pa_simple_drain(stream, &error) >= 0;
    pa_simple_free(stream);
    return ok;
}
