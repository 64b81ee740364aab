// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "WaveDevice.h"

#include <atomic>
#include <memory>
#include <mutex>
#include <optional>

namespace pulse {
class BackgroundJobs;
}

/// The recorder's device on the desktop's sound server: counts the server's outputs (sinks)
/// and inputs (sources that are not monitors of a sink), records from the default input on a
/// worker thread until the byte limit, and plays a recording back on the default output.
/// Without a server every call fails at once; the count gives up after a short timeout. The
/// devices are first counted in the background as soon as the device is made.
class PulseWaveDevice : public WaveDevice {
  public:
    PulseWaveDevice();
    ~PulseWaveDevice() override;
    PulseWaveDevice(const PulseWaveDevice&) = delete;
    PulseWaveDevice& operator=(const PulseWaveDevice&) = delete;

    DeviceCounts countDevices() override;
    void countDevicesLater(std::function<void(DeviceCounts)> done) override;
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
    /// Counts on a worker; then runs done (when set) on the user-interface thread.
    void countInBackground(std::function<void(DeviceCounts)> done);
    struct Known {
        std::mutex lock;
        std::optional<DeviceCounts> counts;
    };
    std::shared_ptr<Known> known_ = std::make_shared<Known>();
    std::unique_ptr<pulse::BackgroundJobs> counting_;
};
