// Tarnwick's Spelling and Word Games
#pragma once

/// Program-state fields of the word games.
struct WordGamesState {
    int showFirstLetter = 0;  ///< 0 or -1
    int showHints = -1;       ///< 0 or -1
    int wordDone = 0;         ///< 1 when the current word has just been completed
};
