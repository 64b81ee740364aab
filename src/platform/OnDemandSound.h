// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Audio.h"
#include "Speech.h"
#include "WaveDevice.h"

#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>

/// The sound output, the recorder's device and speech, made from the sound module (the sound
/// server and speech libraries) the first time one of them has real work: playing, counting
/// devices, recording, or asking whether words can be spoken. Until then stopping does nothing
/// and nothing is playing or recording, so a session that makes no sound never loads them.
/// All three are made together, so the devices are already being counted in the background
/// when a screen first asks.
/// Without the module, sound is as without a sound server: a readable sound file "plays" when
/// not waited for and a waited one fails, there are no devices, and words cannot be spoken.
class OnDemandSound {
  public:
    /// An entry point of the module by name; null when it cannot be found.
    using Resolve = std::function<void*(const char* symbol)>;

    /// Sound from module `name` and speech from module `speechName` (libtw_<name>.so, looked
    /// for as module::function looks).
    explicit OnDemandSound(const QString& name = QStringLiteral("pulse"),
                           const QString& speechName = QStringLiteral("speech"));
    OnDemandSound(Resolve resolve, Resolve resolveSpeech);
    ~OnDemandSound();
    OnDemandSound(const OnDemandSound&) = delete;
    OnDemandSound& operator=(const OnDemandSound&) = delete;

    AudioOut& audio() { return *audio_; }
    WaveDevice& waveDevice() { return *wave_; }
    SpeechSynthesizer& speech() { return *speech_; }

    /// True once the module has been asked for, found or not.
    bool loaded() const { return loaded_.load(); }

  private:
    struct Real;
    class LazyAudio;
    class LazyWave;
    class LazySpeech;
    Real& real();
    SpeechSynthesizer& realSpeech();

    Resolve resolve_;
    Resolve resolveSpeech_;
    std::once_flag once_;
    std::once_flag speechOnce_;
    std::atomic_bool loaded_{false};
    std::unique_ptr<Real> real_;
    std::unique_ptr<AudioOut> audio_;
    std::unique_ptr<WaveDevice> wave_;
    std::unique_ptr<SpeechSynthesizer> speech_;
};
