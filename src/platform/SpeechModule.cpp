// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "EspeakSynthesizer.h"
#include "SpeechEntry.h"

SpeechSynthesizer* tw_speech_synthesizer(AudioOut* out) {
    return new EspeakSynthesizer(*out);
}
