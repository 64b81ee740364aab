// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
// Histories written compactly: "01-05 W cat -dog=dgo; 01-06 R dog" is a run of this week's
// list on 5 January 2026 with cat right and dog wrong (typed "dgo"), then a review on the 6th.
#pragma once

#include "RunRecord.h"

#include <QStringList>

inline QDate day2026(const QString& monthDay) {
    return QDate::fromString(QStringLiteral("2026-") + monthDay, QStringLiteral("yyyy-MM-dd"));
}

/// One run from "MM-dd[Thh:mm] <W|P|R|L|T|C> answers..." (W this week's list in practice,
/// P previous in practice, R review, L learning, T test, C corrections test, S corrections
/// practice after a review).
inline StoredRun parseRun(const QString& line, const QString& person = QStringLiteral("Anna")) {
    const QStringList parts = line.simplified().split(QLatin1Char(' '));
    StoredRun run;
    run.person = person;
    const QStringList when = parts[0].split(QLatin1Char('T'));
    run.when = QDateTime(day2026(when[0]), when.size() > 1
                                               ? QTime::fromString(when[1], QStringLiteral("hh:mm"))
                                               : QTime(16, 0));
    const QChar kind = parts[1][0];
    run.mode = kind == QLatin1Char('L')                               ? RunMode::Learning
               : kind == QLatin1Char('T') || kind == QLatin1Char('C') ? RunMode::Test
                                                                      : RunMode::Practice;
    run.list = kind == QLatin1Char('R') || kind == QLatin1Char('S') ? RunList::Review
               : kind == QLatin1Char('P')                           ? RunList::Previous
                                                                    : RunList::ThisWeek;
    run.corrections = kind == QLatin1Char('C') || kind == QLatin1Char('S');
    int right = 0;
    for (const QString& a : parts.mid(2)) {
        if (a.startsWith(QLatin1Char('-'))) {
            const QStringList wordTyped = a.mid(1).split(QLatin1Char('='));
            run.answers.append({wordTyped[0], false, wordTyped.value(1)});
        } else {
            run.answers.append({a, true, {}});
            ++right;
        }
    }
    run.percent = run.answers.isEmpty() ? 0 : 100 * right / int(run.answers.size());
    return run;
}

inline QList<StoredRun> parseHistory(const QString& text) {
    QList<StoredRun> runs;
    for (const QString& one : text.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        runs.append(parseRun(one));
    return runs;
}

/// The record the spelling side would hand over for a stored run.
inline RunRecord recordOf(const StoredRun& run) {
    RunRecord r{run.when, run.person, run.mode, run.list, run.corrections, {}, {}, run.percent};
    for (const StoredAnswer& a : run.answers) {
        r.words << a.word;
        if (!a.right)
            r.wrong.append({a.word, a.typed});
    }
    return r;
}
