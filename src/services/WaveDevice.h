// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

#include <functional>

/// The layout of raw PCM as the recorder takes it: unsigned 8-bit or signed 16-bit
/// little-endian samples, interleaved when there is more than one channel.
struct WaveFormat {
    int bitsPerSample = 8;
    int samplesPerSec = 11025;
    int channels = 1;
    int blockAlign() const { return bitsPerSample / 8 * channels; }
    bool operator==(const WaveFormat&) const = default;
};

/// How many sound devices the machine has.
struct DeviceCounts {
    int inputs = 0;  ///< microphones and line inputs; monitors of outputs do not count
    int outputs = 0; ///< loudspeakers, headphones
    bool operator==(const DeviceCounts&) const = default;
};

/// The machine's wave-audio device as the recorder sees it: how many inputs and outputs
/// exist, recording raw PCM up to a byte limit, and playing a recording back. Recording runs
/// by itself once started; everything else returns when done. Nothing here ever hangs when
/// there is no sound server: it fails at once.
class WaveDevice {
  public:
    virtual ~WaveDevice() = default;
    /// The sound inputs and outputs; none without a server.
    virtual DeviceCounts countDevices() = 0;
    /// The same without holding the thread: done runs on the user-interface thread with the
    /// last known counts at once when there are some, and again with the fresh counts when
    /// they differ (or first, when nothing was known).
    virtual void countDevicesLater(std::function<void(DeviceCounts)> done) { done(countDevices()); }
    /// Starts recording in format and returns at once; recording stops by itself once
    /// byteLimit bytes have been taken. Drops any earlier recording. False when it cannot.
    virtual bool startRecording(const WaveFormat& format, qint64 byteLimit) = 0;
    /// Ends a recording early; keeps what was taken.
    virtual void stopRecording() = 0;
    /// True while a recording is still taking sound.
    virtual bool isRecording() const = 0;
    /// The PCM recorded so far.
    virtual QByteArray recording() const = 0;
    /// Plays PCM in format and returns when it has ended. False when it cannot.
    virtual bool playRecording(const QByteArray& pcm, const WaveFormat& format) = 0;
};

/// A machine without sound devices.
class NoWaveDevice : public WaveDevice {
  public:
    DeviceCounts countDevices() override { return {}; }
    bool startRecording(const WaveFormat&, qint64) override { return false; }
    void stopRecording() override {}
    bool isRecording() const override { return false; }
    QByteArray recording() const override { return {}; }
    bool playRecording(const QByteArray&, const WaveFormat&) override { return false; }
};

/// The shared device-less instance, for services built without a wave device.
inline WaveDevice& noWaveDevice() {
    static NoWaveDevice none;
    return none;
}
