// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameWords.h"

#include "AppState.h"
#include "Random.h"
#include "SoundPlayer.h"

#include <QVector>

GameRequest gameRequest(const AppState& state) {
    return GameRequest{.list = state.currentWordList,
                       .livesWordCount = state.livesWordCount,
                       .options = GameOptions{.showFirstLetter = state.showFirstLetter,
                                              .showHints = state.showHints,
                                              .upperCase = state.upperCase}};
}

namespace gamewords {

int keepPlayableWords(WordList& list) {
    int playable = 0;
    for (QString& word : list.words) {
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

void playNewWordSound(SoundPlayer& sound) {
    sound.playEffect(QStringLiteral("b"));
}

int drawRandomWord(const WordList& list, Random& random) {
    // One uniform draw among what is left: drawing blindly until an unplayed entry turns up
    // spins for long once most of a big list is spent.
    QVector<int> left;
    for (int i = 0; i < std::min(list.count(), WordList::kMaxEntries); ++i)
        if (!list.words[i].isEmpty())
            left.append(i);
    return left.isEmpty() ? GameWords::kNoWord : left[random.below(int(left.size()))];
}

} // namespace gamewords

GameWords::GameWords(WordList list) : list_(std::move(list)) {
    playable_ = gamewords::keepPlayableWords(list_);
}

bool GameWords::pickNext(Random& random) {
    if (index_ != kNoWord)
        list_.words[index_].clear();
    index_ = gamewords::drawRandomWord(list_, random);
    letters_ = index_ != kNoWord ? list_.words[index_] : QString();
    return index_ != kNoWord;
}

QString GameWords::hint() const {
    return index_ != kNoWord ? list_.hints.value(index_) : QString();
}
