// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

/// Program-state fields of sound playback and recording.
struct SoundState {
    bool canRecord = false;       ///< a sound input and a sound output exist
    bool canPlay = false;         ///< a sound output exists
    bool longWord = false;        ///< "Long word?" was ticked at the last recording
    bool speakUnrecorded = false; ///< a word without a recording is spoken (speech.dat)
};
