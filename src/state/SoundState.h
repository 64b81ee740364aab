// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

/// Program-state fields of sound playback and recording.
struct SoundState {
    QString soundName;       ///< the effect or word to play next, without folder or ".wav"
    int canRecord = 0;       ///< 1 when a sound input and a sound output exist
    int canPlay = 0;         ///< 1 when a sound output exists
    int recordTicks = 0;     ///< progress of the last recording, 0..8; 0 when nothing was saved
    int longWord = 0;        ///< 1: "Long word?" was ticked at the last recording
    int speakUnrecorded = 0; ///< 1: a word without a recording is spoken (speech.dat)
};
