// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

/// How a new recording of a word is kept in the person's folder.
enum class SoundKeeping {
    Kept,    ///< `<word>.wav`: the word's sound from now on
    Pending, ///< `<word>.tmp`: waits for the weekly list being entered to be saved
};

/// How a recording asked for a word ended.
enum class RecordingOutcome {
    Saved,     ///< a sound was saved
    NoSound,   ///< the word goes on without a sound ("No sound for this word")
    Cancelled, ///< nothing was saved and the word is not wanted
};
