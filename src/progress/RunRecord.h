// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

/// The mode a spelling run was made in; stored as its number, so the order stays.
enum class RunMode { Learning = 0, Practice = 1, Test = 2 };

/// Which words a run went over; stored as its number, so the order stays.
enum class RunList { ThisWeek = 0, Previous = 1, Review = 2 };

/// One word got wrong in a run and what was typed for it (empty in learning).
struct WrongAnswer {
    QString word;
    QString typed;
    bool operator==(const WrongAnswer&) const = default;
};

/// A finished spelling run as the history keeps it. The spelling side fills it from the
/// run's results and hands it to HistoryStore::record.
struct RunRecord {
    QDateTime when; ///< from the Clock, local time
    QString person;
    RunMode mode = RunMode::Practice;
    RunList list = RunList::ThisWeek;
    bool corrections = false; ///< a run over the words just got wrong
    QStringList words;        ///< the words asked, in order
    QList<WrongAnswer> wrong; ///< in the order they went wrong
    int percent = 0;          ///< as the results screen showed it
};

/// One answer of a stored run: every word asked gives one, right or wrong.
struct StoredAnswer {
    QString word;
    bool right = true;
    QString typed; ///< what was typed for a wrong word
    bool operator==(const StoredAnswer&) const = default;
};

/// A run read back from the history, oldest first in every listing.
struct StoredRun {
    qint64 id = 0;
    QDateTime when;
    QString person;
    RunMode mode = RunMode::Practice;
    RunList list = RunList::ThisWeek;
    bool corrections = false;
    int percent = 0;
    QList<StoredAnswer> answers;
};

/// The answers a record stands for: each word asked once, in order, a wrong one with what
/// was typed; a wrong word that was not among the words asked (or went wrong more often than
/// it was asked) is added after them.
QList<StoredAnswer> answersOf(const RunRecord& run);

/// The form under which a word or a name is matched: letter case does not count.
QString matchKey(const QString& text);
