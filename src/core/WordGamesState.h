// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <array>

/// A word list of the word games in memory: up to 400 entries, each a word (upper case, 2 to
/// 12 letters, no spaces) and its hint (1 to 40 characters). Entries are numbered from 1, as
/// the list file and the screens count them; slot 0 is never used, so blanking "entry 0"
/// (the games do it before their first word) changes nothing.
struct WordList {
    static constexpr int kMaxEntries = 400;
    int count = 0;
    std::array<QString, kMaxEntries + 1> words;
    std::array<QString, kMaxEntries + 1> hints;
};

/// The six best scores of one word game with the players' first names, best first; a new
/// score goes below equal ones. A place without an entry holds score 0 and, once written,
/// the name "****". Each game has its own file: Find the Word (activity 2) "Hiscore2.lst",
/// Word Jumble (activity 3) "Hiscore.lst"; the game is always the current activity.
struct HighScoreTable {
    static constexpr int kPlaces = 6;
    std::array<int, kPlaces> scores{};
    std::array<QString, kPlaces> names;
};

/// Program-state fields of the word games.
struct WordGamesState {
    int showFirstLetter = 0; ///< 0 or -1
    int showHints = -1;      ///< 0 or -1
    int wordDone = 0;        ///< 1 when the current word has just been completed
    int wrongLetters = 0;    ///< wrong letters of the word (Word Jumble: wrong answers, 0..3)
    int upperCase = 0;       ///< 1: the games show their letters in upper case
    int livesWordCount = 10; ///< 10, or the list's count when smaller: the lives come from it

    // The word in play and the game's counters, shared by both word games
    int currentWordIndex = 0; ///< entry of currentWordList in play; 0 before the first word
    QString wordLetters;      ///< the letters of the word in play, as stored (upper case)
    int wordLength = 0;       ///< 2..12
    int wordPoints = 0;       ///< points still available for the word (Word Jumble: its score)
    int totalPoints = 0;      ///< Find the Word: points scored in this game
    int wordsDone = 0;        ///< words completed in this game
    int livesLost = 0;
    int missCount = 0;        ///< wrong letters of the word, for the hint at the fifth
    int activeBalloon = 0;    ///< the balloon in play: lives - 1
    int balloonBurst = 0;     ///< 1 from a burst until the next word is completed
    qint64 lastPressTime = 0; ///< clock second of the last accepted letter press; 0 none
    int hangmanStage = 0;     ///< Hangman Matching: mistakes so far = hangman parts drawn, 0..11

    /// The selected word list as last read; the games blank the words they have played.
    WordList currentWordList;
    /// The current game's high-score table as last read, written or cleared.
    HighScoreTable highScores;

    // Word lists screen and its entry dialogs
    int amendMode = 0;  ///< 1 while "Amend an entry" runs
    QString amendWord;  ///< the word of the entry chosen for amendment
    int amendIndex = 0; ///< the entry chosen in the word picker
    QString newHint;    ///< the hint accepted by the word-and-hint dialog
};
