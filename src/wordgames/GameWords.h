// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

struct AppState;
struct WordList;
class Random;
class SoundPlayer;

/// The word handling both word games share: how far a loaded list can be trusted, the lives
/// it gives, and drawing its words in random order without repeats. A played word is retired
/// by blanking it in currentWordList, so the list in memory is spent as a game goes on.
/// What a game shows for a drawn word (letter places, tiles) is the game's own business.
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

/// The game counters a game screen starts from (the counters part of setUpGameScreen):
/// leavingScreen, wrongLetters, currentWordIndex, livesLost, wordDone, wordsDone, wordPoints.
void resetGameCounters(AppState& state);

/// The part of nextWord both games share: the new-word sound "b" and a fresh miss count.
void startNextWord(AppState& state, SoundPlayer& sound);

/// A random entry of list that is not blank, every such entry with equal chance; 0 when
/// every entry has been played.
int drawRandomWord(const WordList& list, Random& random);

/// Retires the word in play (blanks entry currentWordIndex) and draws the next one into
/// currentWordIndex, wordLetters and wordLength; wordDone and wrongLetters go to 0.
/// Nothing happens while the screen is being left. Returns the entry drawn, or 0 when none
/// was (leaving, or nothing left to play).
int pickNextWord(AppState& state, Random& random);

} // namespace gamewords
