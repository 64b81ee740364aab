// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WaveFile.h"

#include "Log.h"

#include <QFile>
#include <QFileInfo>
#include <QLibrary>

#include <sndfile.h>

#include <algorithm>

namespace {

// The sound-file library is loaded the first time a wave file is read or written, so a
// session that plays nothing never maps it and the codecs it pulls in.
struct SoundFileLibrary {
    decltype(&sf_open) open = nullptr;
    decltype(&sf_close) close = nullptr;
    decltype(&sf_strerror) strerror = nullptr;
    decltype(&sf_readf_short) readfShort = nullptr;
    decltype(&sf_write_raw) writeRaw = nullptr;
    bool loaded() const { return open && close && strerror && readfShort && writeRaw; }
};

template <typename F> void resolve(QLibrary& library, F& function, const char* name) {
    function = reinterpret_cast<F>(library.resolve(name));
}

// Null, with one log line, when the library or one of its functions is missing.
const SoundFileLibrary* soundFiles() {
    static const SoundFileLibrary library = [] {
        SoundFileLibrary found;
        // The library stays loaded when lib goes: QLibrary unloads only when told to.
        QLibrary lib(QStringLiteral("sndfile"), 1);
        if (lib.load()) {
            resolve(lib, found.open, "sf_open");
            resolve(lib, found.close, "sf_close");
            resolve(lib, found.strerror, "sf_strerror");
            resolve(lib, found.readfShort, "sf_readf_short");
            resolve(lib, found.writeRaw, "sf_write_raw");
        }
        if (!found.loaded())
            qCWarning(logSound) << "no sound file can be read or written: the sound-file library"
                                << "cannot be loaded:" << lib.errorString();
        return found;
    }();
    return library.loaded() ? &library : nullptr;
}

} // namespace

std::optional<WaveSound> readWaveFile(const QString& path, double maxSeconds) {
    const SoundFileLibrary* sf = soundFiles();
    if (!sf) {
        qCWarning(logSound) << "cannot read the sound" << path;
        return std::nullopt;
    }
    SF_INFO info{};
    SNDFILE* file = sf->open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (!file) {
        if (QFileInfo::exists(path))
            qCWarning(logSound) << "cannot read the sound" << path << ":" << sf->strerror(nullptr);
        else
            qCDebug(logSound) << "no sound" << path;
        return std::nullopt;
    }
    std::optional<WaveSound> out;
    if (info.channels > 0 && info.channels <= 32 && info.samplerate > 0 && info.frames >= 0 &&
        double(info.frames) <= maxSeconds * info.samplerate) {
        WaveSound sound;
        sound.samplesPerSec = info.samplerate;
        sound.channels = info.channels;
        switch (info.format & SF_FORMAT_SUBMASK) {
        case SF_FORMAT_PCM_U8:
        case SF_FORMAT_PCM_S8:
            sound.bitsPerSample = 8;
            break;
        case SF_FORMAT_PCM_16:
            sound.bitsPerSample = 16;
            break;
        default:
            break;
        }
        // The header's frame count is only a claim. No format a wave file holds packs more
        // than 8 frames in a byte, and reading in blocks makes memory follow what is read.
        const sf_count_t frames = std::min<sf_count_t>(info.frames, QFileInfo(path).size() * 8);
        constexpr sf_count_t kBlock = 16384;
        sf_count_t got = 0;
        bool failed = false;
        while (got < frames) {
            const sf_count_t want = std::min(kBlock, frames - got);
            const qsizetype needed = qsizetype(got + want) * info.channels;
            if (needed > sound.samples.capacity())
                sound.samples.reserve(std::max(needed, 2 * sound.samples.capacity()));
            sound.samples.resize(needed);
            const sf_count_t n =
                sf->readfShort(file, sound.samples.data() + qsizetype(got) * info.channels, want);
            if (n < 0) {
                failed = true;
                break;
            }
            got += n;
            if (n < want)
                break;
        }
        if (!failed) {
            sound.samples.resize(qsizetype(got) * info.channels);
            out = std::move(sound);
        } else {
            qCWarning(logSound) << "cannot read the sound" << path << ":" << sf->strerror(file);
        }
    } else {
        qCWarning(logSound) << "not played: unusable or too long sound" << path;
    }
    sf->close(file);
    return out;
}

bool writeWaveFile(const QString& path, const QByteArray& pcm, const WaveFormat& format) {
    if ((format.bitsPerSample != 8 && format.bitsPerSample != 16) || format.channels < 1 ||
        pcm.size() % format.blockAlign() != 0)
        return false;
    const SoundFileLibrary* sf = soundFiles();
    if (!sf) {
        qCWarning(logSound) << "cannot write the sound" << path;
        return false;
    }
    SF_INFO info{};
    info.samplerate = format.samplesPerSec;
    info.channels = format.channels;
    info.format = SF_FORMAT_WAV | (format.bitsPerSample == 8 ? SF_FORMAT_PCM_U8 : SF_FORMAT_PCM_16);
    const QByteArray name = QFile::encodeName(path);
    SNDFILE* file = sf->open(name.constData(), SFM_WRITE, &info);
    if (!file) {
        qCWarning(logSound) << "cannot write the sound" << path << ":" << sf->strerror(nullptr);
        return false;
    }
    // The recorder's bytes are already laid out as a wave file stores them.
    const bool ok = sf->writeRaw(file, pcm.constData(), pcm.size()) == pcm.size();
    if (sf->close(file) != 0 || !ok) {
        qCWarning(logSound) << "cannot write the sound" << path;
        QFile::remove(path);
        return false;
    }
    return true;
}
