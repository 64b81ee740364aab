// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "RunRecord.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QStringList>

class HistoryStore;

/// One run as the chart shows it.
struct RunPoint {
    QDateTime when;
    int percent = 0;
    RunMode mode = RunMode::Test;
    bool operator==(const RunPoint&) const = default;
};

/// A word as the most-missed table shows it.
struct MissedWord {
    QString word;             ///< as it was last asked
    int timesWrong = 0;       ///< wrong answers over the whole history
    QStringList misspellings; ///< what was typed, each once, the most frequent first
    QDate lastWrong;
    QDate lastRight; ///< null when never right
    bool operator==(const MissedWord&) const = default;
};

/// What the Progress screen shows of one person, worked out from their runs: the test results
/// by date, the practice and learning runs, the words most often misspelled, the words due
/// for review, and the history as CSV. It holds no window and reads the store only in load().
class ProgressModel {
  public:
    ProgressModel() = default;
    /// A model over runs already read (oldest first).
    ProgressModel(const QString& person, QList<StoredRun> runs, QDate today);

    /// Reads the person's runs; false when the history could not be read (the store keeps
    /// the problem), and the model is then empty.
    bool load(HistoryStore& store, const QString& person, QDate today);

    const QString& person() const { return person_; }
    const QList<StoredRun>& runs() const { return runs_; }
    /// Tests of a whole list (no corrections runs), by date.
    QList<RunPoint> tests() const;
    /// Practice runs, reviews and corrections runs of a test, by date.
    QList<RunPoint> practice() const;
    /// Learning runs, by date.
    QList<RunPoint> learning() const;
    /// The words ever got wrong: the most often wrong first, then the most recently wrong.
    const QList<MissedWord>& mostMissed() const { return missed_; }
    /// Words due for review today, and at most how many a review runs of them.
    int dueCount() const;
    QStringList dueWords() const;

    /// The history as CSV for a spreadsheet: UTF-8, CR LF, a heading row, then one row per
    /// answer; fields quoted where they need it.
    QByteArray csv() const;

  private:
    void compute();
    QString person_;
    QList<StoredRun> runs_;
    QDate today_;
    QList<MissedWord> missed_;
};

/// The names a CSV and the screen use for a mode and a list.
QString modeName(RunMode mode);
QString listName(RunList list);
