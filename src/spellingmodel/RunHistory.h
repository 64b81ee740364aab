// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ExerciseRun.h"
#include "RunRecord.h"

#include <QDateTime>

/// The history's record of a finished run, made at when.
RunRecord runRecordFor(const ExerciseResults& results, const QDateTime& when);

/// "Review tricky words": a practice run over the words due (most overdue first, at most
/// review::kMostDue of them), all of which must be done.
ExerciseRequest reviewRequest(const QString& person, const QStringList& dueWords, bool sayWords);
