// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

/// Program-state fields of sound playback and recording.
struct SoundState {
    int canRecord = 0;       ///< 1 when a sound input and a sound output exist
    int canPlay = 0;         ///< 1 when a sound output exists
    int longWord = 0;        ///< 1: "Long word?" was ticked at the last recording
    int speakUnrecorded = 0; ///< 1: a word without a recording is spoken (speech.dat)
};
