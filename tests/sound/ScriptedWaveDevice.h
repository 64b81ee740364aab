// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "WaveDevice.h"

#include <QList>

#include <cmath>

/// A wave device for tests: the counts it is given, and recordings that complete at once
/// with a 440 Hz tone filling the byte limit. Records what was asked of it.
class ScriptedWaveDevice : public WaveDevice {
  public:
    struct Start {
        WaveFormat format;
        qint64 limit;
    };
    DeviceCounts counts{1, 1};
    bool recordingWorks = true;
    bool playingWorks = true;
    QList<Start> starts;
    QList<QByteArray> played;
    QList<WaveFormat> playedFormats;
    int stops = 0;

    DeviceCounts countDevices() override { return counts; }
    bool startRecording(const WaveFormat& format, qint64 byteLimit) override {
        pcm_.clear();
        if (!recordingWorks)
            return false;
        starts.append({format, byteLimit});
        pcm_ = tone(format, byteLimit);
        return true;
    }
    void stopRecording() override { ++stops; }
    bool isRecording() const override { return false; }
    QByteArray recording() const override { return pcm_; }
    bool playRecording(const QByteArray& pcm, const WaveFormat& format) override {
        played.append(pcm);
        playedFormats.append(format);
        return playingWorks;
    }

    /// byteLimit bytes of a 440 Hz tone in format (whole frames).
    static QByteArray tone(const WaveFormat& format, qint64 byteLimit) {
        QByteArray out;
        const qint64 frames = byteLimit / format.blockAlign();
        for (qint64 i = 0; i < frames; ++i) {
            const double v = 0.5 * std::sin(2 * M_PI * 440.0 * double(i) / format.samplesPerSec);
            for (int c = 0; c < format.channels; ++c) {
                if (format.bitsPerSample == 8) {
                    out.append(char(quint8(128 + std::lround(v * 127))));
                } else {
                    const qint16 s = qint16(std::lround(v * 32767));
                    out.append(char(s & 0xff));
                    out.append(char((s >> 8) & 0xff));
                }
            }
        }
        return out;
    }

  private:
    QByteArray pcm_;
};
