// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExerciseRun.h"

#include "AppState.h"

#include <algorithm>
#include <cmath>

// Works out the numbers and names a spelling run starts with and is scored by.
// requestForLoadedList builds a run from the state's loaded list, and correctionsRequest builds
// the follow-up from a finished run's results. Both give a self-contained request with its run
// size already settled.
int ExerciseResults::percentRight() const {
    if (runSize <= 0)
        return 100;
    const auto right = runSize - int(wrong.size());
    // Rounding down keeps 100 for a run without wrong words: 199 right of 200 gives 99.
    return int(std::floor(100.0 * right / runSize));
}

QString displayNameFor(const QString& currentName) {
    if (currentName.startsWith(QLatin1String("group")))
        return {};
    QString name = currentName;
    if (!name.isEmpty())
        name[0] = name[0].toUpper();
    // With "anna(2)" the bracket is at 4 and the result is "Anna".
    const int bracket = name.indexOf(QLatin1Char('('));
    return bracket >= 0 ? name.left(bracket) : name;
}

int runSizeFor(WhichList list, int wordCount, int previousToUse, bool corrections) {
    // For 25 previous words a choice of 10 gives 10 and a choice of 40 gives 25; for 19 words the
    // choice is ignored.
    const int size = list == WhichList::Previous && wordCount > 19 && !corrections
                         ? std::min(previousToUse, wordCount)
                         : wordCount;
    // A picker that was never shown leaves no number: use the whole list then.
    return size > 0 ? size : wordCount;
}

ExerciseRequest requestForLoadedList(const AppState& state, ExerciseMode mode, bool sayWords) {
    ExerciseRequest request;
    request.person = state.currentName;
    request.displayName = displayNameFor(state.currentName);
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
    // Set directly, so the previous-list choice cannot shorten a run over corrections.
    request.runSize = int(request.words.size());
    request.sayWords = sayWords;
    return request;
}
