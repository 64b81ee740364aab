// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <array>

/// A word list of the word games in memory: up to 400 entries, each a word (upper case, 2 to
/// 12 letters, no spaces) and its hint (1 to 40 characters). words and hints run in step,
/// from 0 (the list file and the screens number the entries from 1).
struct WordList {
    static constexpr int kMaxEntries = 400;
    QStringList words;
    QStringList hints;
    int count() const { return int(words.size()); }
    void append(const QString& word, const QString& hint) {
        words.append(word);
        hints.append(hint);
    }
    void clear() {
        words.clear();
        hints.clear();
    }
};

/// The six best scores of one word game with the players' first names, best first; a new
/// score goes below equal ones. A place without an entry holds score 0 and, once written,
/// the name "****". Each game has its own file: Find the Word "Hiscore2.lst", Word Jumble
/// "Hiscore.lst"; the game is always the current activity.
struct HighScoreTable {
    static constexpr int kPlaces = 6;
    std::array<int, kPlaces> scores{};
    std::array<QString, kPlaces> names;
};

/// Program-state fields of the word games: the options and what the word lists screen hands
/// to a game. Each game keeps its own run (counters, word in play, timers).
struct WordGamesState {
    bool showFirstLetter = false;
    bool showHints = true;
    bool upperCase = false;  ///< the games show their letters in upper case
    int livesWordCount = 10; ///< 10, or the list's count when smaller: the lives come from it

    /// The selected word list as last read. A game plays its own copy.
    WordList currentWordList;
    /// The current game's high-score table as last read, written or cleared.
    HighScoreTable highScores;
};
