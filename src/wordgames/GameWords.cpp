// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameWords.h"

#include "AppState.h"
#include "Random.h"
#include "SoundPlayer.h"

#include <QVector>

namespace gamewords {

int keepPlayableWords(WordList& list) {
    int playable = 0;
    for (int i = 1; i <= list.count; ++i) {
        QString& word = list.words[i];
        word = word.toUpper();
        // A hand-edited file may hold anything: what the letter places cannot show is spent.
        if (word.size() < 2 || word.size() > kMaxLetters || word.contains(QLatin1Char(' ')))
            word.clear();
        else
            ++playable;
    }
    return playable;
}

int lives(int livesWordCount) {
    return std::clamp((livesWordCount + 3) / 4, 1, 3);
}

void resetGameCounters(AppState& state) {
    state.leavingScreen = 0;
    state.wrongLetters = 0;
    state.currentWordIndex = 0;
    state.livesLost = 0;
    state.wordDone = 0;
    state.wordsDone = 0;
    state.wordPoints = 0;
}

void startNextWord(AppState& state, SoundPlayer& sound) {
    sound.playEffect(QStringLiteral("b"));
    state.missCount = 0;
}

int drawRandomWord(const WordList& list, Random& random) {
    // One uniform draw among what is left: drawing blindly until an unplayed entry turns up
    // spins for long once most of a big list is spent.
    QVector<int> left;
    for (int i = 1; i <= std::min(list.count, WordList::kMaxEntries); ++i)
        if (!list.words[i].isEmpty())
            left.append(i);
    return left.isEmpty() ? 0 : left[random.below(int(left.size()))];
}

int pickNextWord(AppState& state, Random& random) {
    if (state.leavingScreen == 1)
        return 0;
    WordList& list = state.currentWordList;
    if (state.currentWordIndex > 0 && state.currentWordIndex <= WordList::kMaxEntries)
        list.words[state.currentWordIndex].clear();
    const int index = drawRandomWord(list, random);
    state.currentWordIndex = index;
    state.wordLetters = index ? list.words[index] : QString();
    state.wordLength = int(state.wordLetters.size());
    state.wordDone = 0;
    state.wrongLetters = 0;
    return index;
}

} // namespace gamewords
