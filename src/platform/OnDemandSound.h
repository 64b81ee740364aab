// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Audio.h"
#include "Speech.h"
#include "WaveDevice.h"

#include <QString>

#include <atomic>
#include <future>
#include <memory>
#include <mutex>
#include <vector>

/// The sound output and the recorder's device, made from the module "pulse" (the sound-server
/// libraries) the first time either has real work: playing, counting devices or recording; and
/// speech, made from the module "speech" (eSpeak NG) when a screen first asks about it. Until
/// then stopping does nothing and nothing is playing or recording, so a session that makes no
/// sound never loads them. The output and the device are made together, so the devices are
/// already being counted in the background when a screen first asks.
/// Without the sound module, sound is as without a sound server: a readable sound file "plays"
/// when not waited for and a waited one fails, there are no devices, and words cannot be
/// spoken; without the speech module words cannot be spoken.
class OnDemandSound {
  public:
    /// Sound from module `name` and speech from module `speechName` (libtw_<name>.so, looked
    /// for as module::function looks).
    explicit OnDemandSound(const QString& name = QStringLiteral("pulse"),
                           const QString& speechName = QStringLiteral("speech"));
    ~OnDemandSound();
    OnDemandSound(const OnDemandSound&) = delete;
    OnDemandSound& operator=(const OnDemandSound&) = delete;

    AudioOut& audio() { return *audio_; }
    WaveDevice& waveDevice() { return *wave_; }
    SpeechSynthesizer& speech() { return *speech_; }

    /// True once the sound module has been asked for, found or not.
    bool loaded() const { return loaded_.load(); }

  private:
    struct Real;
    class LazyAudio;
    class LazyWave;
    class LazySpeech;
    Real& real();
    SpeechSynthesizer& realSpeech();
    void speechLater(QObject* context, std::function<void(bool)> done);

    QString name_;
    QString speechName_;
    std::once_flag once_;
    std::once_flag speechOnce_;
    std::atomic_bool loaded_{false};
    std::atomic_bool speechLoaded_{false};
    std::mutex laterLock_;
    std::vector<std::future<void>> later_; // speech loading for screens; waited for at the end
    std::unique_ptr<Real> real_;
    std::unique_ptr<AudioOut> audio_;
    std::unique_ptr<WaveDevice> wave_;
    std::unique_ptr<SpeechSynthesizer> speech_;
};
