// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "OnDemandSound.h"

#include "Log.h"
#include "Module.h"
#include "SoundServerEntry.h"
#include "SpeechEntry.h"
#include "WaveFile.h"

#include <QCoreApplication>
#include <QPointer>

namespace {

// The sound-server output when no server answers: the file is read, a waited sound fails, one
// not waited for is handed to a worker that gives up. Kept so, since callers act on the answer
// (a word whose sound "played" gets no alert).
class ServerlessAudioOut : public SilentAudioOut {
  public:
    bool play(const QString& path, bool wait) override {
        const std::optional<WaveSound> sound = readWaveFile(path);
        return sound && (sound->samples.isEmpty() || !wait);
    }
};

} // namespace

/// What the module made, or the sound-less services when it was missing. Speech plays through
/// the output, so it goes first (members end in reverse order).
struct OnDemandSound::Real {
    bool fromModule = false; ///< speech plays through the module's output, or not at all
    std::unique_ptr<AudioOut> audio;
    std::unique_ptr<WaveDevice> wave;
    std::unique_ptr<SpeechSynthesizer> speech;
};

class OnDemandSound::LazyAudio : public AudioOut {
  public:
    explicit LazyAudio(OnDemandSound& owner) : owner_(owner) {}
    bool play(const QString& path, bool wait) override {
        return owner_.real().audio->play(path, wait);
    }
    void stop() override {
        if (owner_.loaded())
            owner_.real().audio->stop();
    }
    bool playing() const override { return owner_.loaded() && owner_.real().audio->playing(); }
    bool playRendered(Render render, bool wait) override {
        return owner_.real().audio->playRendered(std::move(render), wait);
    }

  private:
    OnDemandSound& owner_;
};

class OnDemandSound::LazyWave : public WaveDevice {
  public:
    explicit LazyWave(OnDemandSound& owner) : owner_(owner) {}
    DeviceCounts countDevices() override { return owner_.real().wave->countDevices(); }
    void countDevicesLater(std::function<void(DeviceCounts)> done) override {
        owner_.real().wave->countDevicesLater(std::move(done));
    }
    bool startRecording(const WaveFormat& format, qint64 byteLimit) override {
        return owner_.real().wave->startRecording(format, byteLimit);
    }
    void stopRecording() override {
        if (owner_.loaded())
            owner_.real().wave->stopRecording();
    }
    bool isRecording() const override {
        return owner_.loaded() && owner_.real().wave->isRecording();
    }
    QByteArray recording() const override {
        return owner_.loaded() ? owner_.real().wave->recording() : QByteArray();
    }
    bool playRecording(const QByteArray& pcm, const WaveFormat& format) override {
        return owner_.real().wave->playRecording(pcm, format);
    }

  private:
    OnDemandSound& owner_;
};

// Whether words can be spoken comes from the speech library itself (its voice data and its
// own words for what is wrong), so asking loads the speech module too.
class OnDemandSound::LazySpeech : public SpeechSynthesizer {
  public:
    explicit LazySpeech(OnDemandSound& owner) : owner_(owner) {}
    bool available() const override { return owner_.realSpeech().available(); }
    bool availabilityKnown() const override { return owner_.speechLoaded_.load(); }
    void availableLater(QObject* context, std::function<void(bool)> done) override {
        owner_.speechLater(context, std::move(done));
    }
    QString problem() const override { return owner_.realSpeech().problem(); }
    bool say(const QString& text, const QString& voice, bool wait) override {
        return owner_.realSpeech().say(text, voice, wait);
    }

  private:
    OnDemandSound& owner_;
};

OnDemandSound::OnDemandSound(const QString& name, const QString& speechName)
    : name_(name), speechName_(speechName), audio_(std::make_unique<LazyAudio>(*this)),
      wave_(std::make_unique<LazyWave>(*this)), speech_(std::make_unique<LazySpeech>(*this)) {}

OnDemandSound::~OnDemandSound() {
    std::lock_guard<std::mutex> held(laterLock_);
    for (std::future<void>& loading : later_)
        loading.wait();
}

OnDemandSound::Real& OnDemandSound::real() {
    std::call_once(once_, [this] {
        auto made = std::make_unique<Real>();
        // The first entry point tells whether the module is there at all.
        if (auto makeAudio = module::function<decltype(&tw_pulse_audio)>(name_, "tw_pulse_audio")) {
            made->audio.reset(makeAudio());
            made->fromModule = true;
            if (auto makeWave = module::function<decltype(&tw_pulse_wave_device)>(
                    name_, "tw_pulse_wave_device"))
                made->wave.reset(makeWave());
        } else {
            qCWarning(logSound) << "the sound module is missing: sound is silent, and words are "
                                   "not spoken";
            made->audio = std::make_unique<ServerlessAudioOut>();
        }
        if (!made->wave)
            made->wave = std::make_unique<NoWaveDevice>();
        real_ = std::move(made);
        loaded_.store(true);
    });
    return *real_;
}

// The speech library (and the sound libraries it brings) is only needed once a screen asks
// about speech, so it is a module of its own.
SpeechSynthesizer& OnDemandSound::realSpeech() {
    Real& made = real();
    std::call_once(speechOnce_, [this, &made] {
        if (made.fromModule) {
            if (auto makeSpeech = module::function<decltype(&tw_speech_synthesizer)>(
                    speechName_, "tw_speech_synthesizer"))
                made.speech.reset(makeSpeech(made.audio.get()));
        }
        if (!made.speech)
            made.speech = std::make_unique<NoSpeech>();
    });
    speechLoaded_.store(true);
    return *made.speech;
}

// Loading the speech library and its voice data takes a good part of opening a screen, so a
// screen that only shows whether there is a voice is answered from a worker.
void OnDemandSound::speechLater(QObject* context, std::function<void(bool)> done) {
    if (speechLoaded_.load()) {
        done(realSpeech().available());
        return;
    }
    real(); // the sound output is made here, on the thread that uses it
    QPointer<QObject> guard(context);
    QObject* app = QCoreApplication::instance();
    std::lock_guard<std::mutex> held(laterLock_);
    later_.push_back(std::async(std::launch::async, [this, guard, app, done = std::move(done)] {
        const bool answer = realSpeech().available();
        QMetaObject::invokeMethod(
            app,
            [guard, done, answer] {
                if (guard)
                    done(answer);
            },
            Qt::QueuedConnection);
    }));
}
