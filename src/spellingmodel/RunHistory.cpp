// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "RunHistory.h"

#include "ReviewSchedule.h"

// Converts at both ends of a run: finished results become a history record, and a list of due
// words becomes the request that starts a review run. The list value Review, set in that request,
// is what later marks the run's record as RunList::Review.
RunRecord runRecordFor(const ExerciseResults& results, const QDateTime& when) {
    RunRecord record;
    record.when = when;
    record.person = results.person;
    // The cast goes by number, so ExerciseMode and RunMode must keep matching values.
    record.mode = RunMode(int(results.mode));
    record.list = results.list == WhichList::Review     ? RunList::Review
                  : results.list == WhichList::Previous ? RunList::Previous
                                                        : RunList::ThisWeek;
    record.corrections = results.corrections;
    record.words = results.asked;
    for (const WrongWord& w : results.wrong)
        record.wrong.append({w.word, w.typed});
    record.percent = results.percentRight();
    return record;
}

ExerciseRequest reviewRequest(const QString& person, const QStringList& dueWords, bool sayWords) {
    ExerciseRequest request;
    request.person = person;
    request.displayName = displayNameFor(person);
    request.words = dueWords.mid(0, review::kMostDue);
    request.mode = ExerciseMode::Practice;
    request.list = WhichList::Review;
    request.runSize = int(request.words.size());
    request.sayWords = sayWords;
    return request;
}
