// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Audio.h"
#include "Speech.h"

#include <QString>

#include <memory>
#include <mutex>

/// Speech made in-process by the eSpeak NG library from its voice data (the Debian package
/// espeak-ng-data), rendered to 16-bit samples and played through the program's sound output,
/// so it follows the rules of every other sound. A word that is not waited for is made on the
/// output's worker, so the user-interface thread never waits for the synthesis.
/// The library is one per process and is loaded once: every synthesizer of the process shares
/// it, and one asking for other voice data than the first that loaded is not available.
/// It is loaded when first asked for, so a session that never speaks never holds its data.
class EspeakSynthesizer : public SpeechSynthesizer {
  public:
    /// dataFolder: where the voice data lies; empty for where the package puts it.
    explicit EspeakSynthesizer(AudioOut& out, const QString& dataFolder = {});
    ~EspeakSynthesizer() override;
    EspeakSynthesizer(const EspeakSynthesizer&) = delete;
    EspeakSynthesizer& operator=(const EspeakSynthesizer&) = delete;

    bool available() const override;
    QString problem() const override;
    bool say(const QString& text, const QString& voice, bool wait) override;

    /// The spoken text as mono samples without playing them; nothing when it cannot be made
    /// or stop was set meanwhile.
    std::optional<WaveSound> render(const QString& text, const QString& voice,
                                    const std::atomic_bool& stop) const;

    struct Engine;

  private:
    const std::shared_ptr<Engine>& engine() const;

    AudioOut& out_;
    QString dataFolder_;
    mutable std::once_flag loaded_;
    mutable std::shared_ptr<Engine> engine_;
};
