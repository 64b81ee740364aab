// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

class AudioOut;
class SpeechSynthesizer;

// The speech module (libtw_speech.so): eSpeak NG speaking through `out`, which the caller
// keeps alive for as long as the synthesizer.
extern "C" {
Q_DECL_EXPORT SpeechSynthesizer* tw_speech_synthesizer(AudioOut* out);
}
