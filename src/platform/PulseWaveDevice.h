// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "WaveDevice.h"

#include <atomic>
#include <memory>
#include <mutex>

namespace pulse {
class BackgroundJobs;
}

/// The recorder's device on the desktop's sound server: counts the server's outputs (sinks)
/// and inputs (sources that are not monitors of a sink), records from the default input on a
/// worker thread until the byte limit, and plays a recording back on the default output.
/// Without a server every call fails at once; the count gives up after a short timeout.
class PulseWaveDevice : public WaveDevice {
  public:
    PulseWaveDevice();
    ~PulseWaveDevice() override;
    PulseWaveDevice(const PulseWaveDevice&) = delete;
    PulseWaveDevice& operator=(const PulseWaveDevice&) = delete;

    DeviceCounts countDevices() override;
    bool startRecording(const WaveFormat& format, qint64 byteLimit) override;
    void stopRecording() override;
    bool isRecording() const override;
    QByteArray recording() const override;
    bool playRecording(const QByteArray& pcm, const WaveFormat& format) override;

  private:
    /// What a recording has taken so far; its worker adds to it until told to stop.
    struct Take {
        std::mutex lock;
        QByteArray pcm;
        bool open = false; ///< still taking sound
    };
    std::shared_ptr<Take> take_ = std::make_shared<Take>();
    std::unique_ptr<pulse::BackgroundJobs> jobs_;
};
