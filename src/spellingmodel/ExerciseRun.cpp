// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExerciseRun.h"

#include "AppState.h"
#include "SpellingExercise.h"

#include <algorithm>

int ExerciseResults::percentRight() const {
    return SpellingExercise::percentRight(runSize, int(wrong.size()));
}

int runSizeFor(WhichList list, int wordCount, int previousToUse, bool corrections) {
    const int size = list == WhichList::Previous && wordCount > 19 && !corrections
                         ? std::min(previousToUse, wordCount)
                         : wordCount;
    // A picker that was never shown leaves no number: use the whole list then.
    return size > 0 ? size : wordCount;
}

ExerciseRequest requestForLoadedList(const AppState& state, ExerciseMode mode, bool sayWords) {
    ExerciseRequest request;
    request.person = state.currentName;
    request.displayName = SpellingExercise::displayNameFor(state.currentName);
    request.words = state.spellings;
    request.mode = mode;
    request.list = state.usePrevious;
    request.previousToUse = state.previousToUse;
    request.runSize =
        runSizeFor(request.list, int(request.words.size()), request.previousToUse, false);
    request.sayWords = sayWords;
    return request;
}

ExerciseRequest correctionsRequest(const ExerciseResults& results, bool sayWords) {
    ExerciseRequest request;
    request.person = results.person;
    request.displayName = results.displayName;
    for (const WrongWord& w : results.wrong)
        request.words << w.word;
    request.mode = results.mode;
    request.list = results.list;
    request.corrections = true;
    request.runSize = int(request.words.size());
    request.sayWords = sayWords;
    return request;
}
