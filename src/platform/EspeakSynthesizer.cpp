// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "EspeakSynthesizer.h"

#include "Log.h"

#include <espeak-ng/espeak_ng.h>
#include <espeak-ng/speak_lib.h>

#include <mutex>
#include <vector>

namespace {

// Longer than any word or phrase of a list takes to say; a bound on what one call may make.
constexpr int kMostSeconds = 20;

struct Rendering {
    std::vector<short> samples;
    std::size_t most = 0;
    const std::atomic_bool* stop = nullptr;
};

int collect(short* wav, int count, espeak_EVENT* events) {
    auto* into = events ? static_cast<Rendering*>(events->user_data) : nullptr;
    if (!into)
        return 0;
    if (into->stop->load())
        return 1; // the next sound has started: give up
    if (wav && count > 0)
        into->samples.insert(into->samples.end(), wav, wav + count);
    return into->samples.size() > into->most ? 1 : 0;
}

QString statusText(espeak_ng_STATUS status) {
    char text[256] = {};
    espeak_ng_GetStatusCodeMessage(status, text, sizeof text);
    return QString::fromLocal8Bit(text).trimmed();
}

} // namespace

/// The library's one state. The library cannot be started a second time once it has been
/// ended (it hangs), so once loaded it stays for the life of the process.
struct EspeakSynthesizer::Engine {
    std::mutex lock;
    QString folder; // the voice data asked for; empty for the package's
    QString problem;
    QString voice; // the voice set last
    int rate = 0;

    static std::shared_ptr<Engine> load(const QString& folder);

    // Called with lock held.
    bool setVoice(const QString& name) {
        if (name == voice)
            return true;
        const QByteArray id = name.toLatin1();
        // "en-us" names a voice file; "en-gb" is only the language of one, so look it up so.
        if (espeak_ng_SetVoiceByName(id.constData()) != ENS_OK) {
            espeak_VOICE wanted{};
            wanted.languages = id.constData();
            if (espeak_ng_SetVoiceByProperties(&wanted) != ENS_OK)
                return false;
        }
        voice = name;
        return true;
    }

    std::optional<WaveSound> render(const QString& text, const QString& wanted,
                                    const std::atomic_bool& stop) {
        if (!problem.isEmpty())
            return std::nullopt;
        // Words arrive as text decoded from the files' code page; the library reads UTF-8.
        const QByteArray utf8 = text.simplified().toUtf8();
        if (utf8.isEmpty())
            return std::nullopt;
        std::lock_guard<std::mutex> held(lock);
        if (stop.load())
            return std::nullopt;
        if (!setVoice(wanted)) {
            qCWarning(logSpeech) << "no voice" << wanted << "to say" << text;
            return std::nullopt;
        }
        Rendering rendering;
        rendering.stop = &stop;
        rendering.most = std::size_t(rate) * kMostSeconds;
        const espeak_ng_STATUS status =
            espeak_ng_Synthesize(utf8.constData(), std::size_t(utf8.size()) + 1, 0, POS_CHARACTER,
                                 0, espeakCHARS_UTF8, nullptr, &rendering);
        if (status != ENS_OK)
            qCWarning(logSpeech) << "cannot say" << text << ":" << statusText(status);
        if (status != ENS_OK || stop.load() || rendering.samples.empty())
            return std::nullopt;
        WaveSound sound;
        sound.samplesPerSec = rate;
        sound.channels = 1;
        sound.bitsPerSample = 16;
        sound.samples = QVector<qint16>(rendering.samples.begin(), rendering.samples.end());
        return sound;
    }
};

std::shared_ptr<EspeakSynthesizer::Engine> EspeakSynthesizer::Engine::load(const QString& folder) {
    static std::mutex loading;
    static std::shared_ptr<Engine> loaded;
    std::lock_guard<std::mutex> held(loading);
    auto engine = std::make_shared<Engine>();
    engine->folder = folder;
    if (loaded) {
        if (loaded->folder == folder)
            return loaded;
        engine->problem = QStringLiteral("Words cannot be spoken: speech was set up from other "
                                         "voice data.");
        return engine;
    }
    const QByteArray path = folder.toLocal8Bit();
    espeak_ng_InitializePath(path.isEmpty() ? nullptr : path.constData());
    espeak_ng_ERROR_CONTEXT context = nullptr;
    const espeak_ng_STATUS status = espeak_ng_Initialize(&context);
    espeak_ng_ClearErrorContext(&context);
    const QString advice = QStringLiteral("Words cannot be spoken: the voice data (the package "
                                          "espeak-ng-data) is missing or damaged");
    if (status != ENS_OK) {
        engine->problem = advice + QStringLiteral(" (") + statusText(status) + QStringLiteral(").");
        return engine;
    }
    loaded = engine;
    if (espeak_ng_InitializeOutput(ENOUTPUT_MODE_SYNCHRONOUS, 20, nullptr) != ENS_OK) {
        engine->problem = advice + QStringLiteral(".");
        return engine;
    }
    espeak_SetSynthCallback(collect);
    engine->rate = espeak_ng_GetSampleRate();
    // Both voices are loaded once now, so a missing one shows before anyone turns speech on.
    for (const char* voice : {"en-us", "en-gb"}) {
        if (!engine->setVoice(QString::fromLatin1(voice))) {
            engine->problem = advice + QStringLiteral(" (no English voice).");
            break;
        }
    }
    return engine;
}

EspeakSynthesizer::EspeakSynthesizer(AudioOut& out, const QString& dataFolder)
    : out_(out), dataFolder_(dataFolder) {}

EspeakSynthesizer::~EspeakSynthesizer() = default;

const std::shared_ptr<EspeakSynthesizer::Engine>& EspeakSynthesizer::engine() const {
    std::call_once(loaded_, [this] {
        engine_ = Engine::load(dataFolder_);
        if (!engine_->problem.isEmpty())
            qCWarning(logSpeech).noquote() << engine_->problem;
    });
    return engine_;
}

bool EspeakSynthesizer::available() const {
    return engine()->problem.isEmpty();
}

QString EspeakSynthesizer::problem() const {
    return engine()->problem;
}

std::optional<WaveSound> EspeakSynthesizer::render(const QString& text, const QString& voice,
                                                   const std::atomic_bool& stop) const {
    return engine()->render(text, voice, stop);
}

bool EspeakSynthesizer::say(const QString& text, const QString& voice, bool wait) {
    if (!available())
        return false;
    // The rendering holds the engine, so a word still being made on the worker outlives us.
    auto job = [engine = engine(), text, voice](const std::atomic_bool& stop) {
        return engine->render(text, voice, stop);
    };
    return out_.playRendered(job, wait);
}
