// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class QObject;

/// Speaks a word or phrase through the sound output, for words nobody has recorded. It keeps
/// the rules of a recorded sound: one sound at a time, the waited form returns once the word
/// has been heard (without letting events run), the other returns at once and is cut off by
/// the next sound.
class SpeechSynthesizer {
  public:
    virtual ~SpeechSynthesizer() = default;
    /// True when words can be spoken: the voice data loaded. A missing sound server does not
    /// count here; speech is then silent, like every other sound.
    virtual bool available() const = 0;
    /// Whether available() is known without loading anything slow (the voice data), so a
    /// screen can leave the question until someone needs the answer.
    virtual bool availabilityKnown() const { return true; }
    /// Hands available() to done on the main thread, for a screen that should not wait for
    /// the voice data while it opens. Here at once; a synthesizer that loads its voice slowly
    /// answers once it has, and not at all if context has gone by then.
    virtual void availableLater(QObject* /*context*/, std::function<void(bool)> done) {
        done(available());
    }
    /// Why words cannot be spoken, for the adult who would turn speech on; empty when they can.
    virtual QString problem() const = 0;
    /// Speaks text in voice ("en-gb" or "en-us"). False when nothing could be spoken.
    virtual bool say(const QString& text, const QString& voice, bool wait) = 0;
};

/// No speech at all: for machines and tests that do not speak.
class NoSpeech : public SpeechSynthesizer {
  public:
    bool available() const override { return false; }
    QString problem() const override {
        return QStringLiteral("This program was set up without speech.");
    }
    bool say(const QString&, const QString&, bool) override { return false; }
};

inline SpeechSynthesizer& noSpeech() {
    static NoSpeech none;
    return none;
}
