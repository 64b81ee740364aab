// Tarnwick's Spelling and Word Games
#pragma once

#include <QString>

/// Program-state fields of sound playback and recording.
struct SoundState {
    QString soundName;  ///< the effect or word to play next, without folder or ".wav"
    int canRecord = 0;  ///< 1 when a sound input device exists
    int canPlay = 0;    ///< 1 when a sound output device exists
};
