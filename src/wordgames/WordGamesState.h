// Tarnwick's Spelling and Word Games
#pragma once

#include "HighScoreTable.h"
#include "WordList.h"

/// Program-state fields of the word games.
struct WordGamesState {
    int showFirstLetter = 0;  ///< 0 or -1
    int showHints = -1;       ///< 0 or -1
    int wordDone = 0;         ///< 1 when the current word has just been completed
    int wrongLetters = 0;     ///< wrong letters of the word (Word Jumble: wrong answers, 0..3)

    /// The selected word list as last read; the games blank the words they have played.
    WordList currentWordList;
    /// The current game's high-score table as last read, written or cleared.
    HighScoreTable highScores;
};
