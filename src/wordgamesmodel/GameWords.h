// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "WordGamesState.h"

#include <QString>

struct AppState;
class Random;
class SoundPlayer;

/// The options a word game is played with, as chosen on the word lists screen.
struct GameOptions {
    bool showFirstLetter = false;
    bool showHints = true;
    bool upperCase = false; ///< the games show their letters in upper case
};

/// What a word game is opened with: the list to play (the game plays its own copy), the
/// word count its lives are reckoned from, and the options.
struct GameRequest {
    WordList list;
    int livesWordCount = 10; ///< 10, or the list's count when smaller
    GameOptions options;
};

/// The request for the list and options the word lists screen has left in the state.
GameRequest gameRequest(const AppState& state);

/// The word handling both word games share: how far a loaded list can be trusted, the lives
/// it gives, and drawing its words in random order without repeats.
namespace gamewords {

/// The longest word the games can lay out.
constexpr int kMaxLetters = 12;

/// Makes the loaded list safe to play: words are put in upper case, and an entry whose word
/// is empty, shorter than 2 or longer than 12 letters, or holds a space, is blanked so that it
/// counts as played from the start. Returns the number of playable words.
int keepPlayableWords(WordList& list);

/// The lives a game has: one for every four words of livesWordCount (10, or fewer for a
/// short list), rounded up; 1 to 3.
int lives(int livesWordCount);

/// The new-word sound "b" both games play before a word.
void playNewWordSound(SoundPlayer& sound);

/// A random entry of list that is not blank, every such entry with equal chance;
/// GameWords::kNoWord when every entry has been played.
int drawRandomWord(const WordList& list, Random& random);

} // namespace gamewords

/// The words of one game: its own copy of the list, spent as the game goes on (a played
/// word is blanked), and the word in play.
class GameWords {
  public:
    static constexpr int kNoWord = -1; ///< index() before the first word and when none is left

    GameWords() = default;
    /// Takes the list and keeps only what can be played (see keepPlayableWords).
    explicit GameWords(WordList list);

    int playable() const { return playable_; }
    /// Retires the word in play and draws the next one. Returns false when none is left.
    bool pickNext(Random& random);

    /// The entry in play (from 0), or kNoWord.
    int index() const { return index_; }
    /// The letters of the word in play, as stored (upper case); empty without one.
    const QString& letters() const { return letters_; }
    int length() const { return int(letters_.size()); }
    QString hint() const;

  private:
    WordList list_;
    int playable_ = 0;
    int index_ = kNoWord;
    QString letters_;
};
