// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "WaveDevice.h"

#include <QString>
#include <QVector>

#include <optional>

/// A sound file read for playing: 16-bit samples, interleaved by channel.
struct WaveSound {
    int samplesPerSec = 0;
    int channels = 0;
    int bitsPerSample = 0; ///< as stored: 8 or 16 for PCM, 0 for anything else (ADPCM, ...)
    QVector<qint16> samples;
    qint64 frames() const { return channels ? samples.size() / channels : 0; }
    double seconds() const { return samplesPerSec ? double(frames()) / samplesPerSec : 0; }
};

/// Reads any sound file the sound-file library knows (PCM, ADPCM and other wave files).
/// Nothing when the file is missing, unreadable, or longer than maxSeconds. At most 8 frames
/// per byte of the file are read, whatever its header claims.
std::optional<WaveSound> readWaveFile(const QString& path, double maxSeconds = 120);

/// Writes raw PCM of format as a standard RIFF wave file. False (and no file left) on failure.
bool writeWaveFile(const QString& path, const QByteArray& pcm, const WaveFormat& format);
