// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "RunRecord.h"

#include <QDate>
#include <QString>

/// What went wrong with the history the last time it could not be used.
enum class HistoryProblem {
    None,
    Damaged,  ///< the file was not a whole database: it was put aside and a new one started
    Locked,   ///< another program held the database
    ReadOnly, ///< the folder or the file may not be written
    Full,     ///< the disk was full, or writing failed
    Newer,    ///< made by a newer version of the program: left as it is
};

/// The parent's message for a problem; empty for None.
QString historyProblemText(HistoryProblem problem);

/// Every run's results, kept in the SQLite database "history.sqlite" of the program folder.
/// Each call opens what it needs and returns its result; nothing throws and nothing waits
/// long (a database another program holds is given up after a short while). A call that
/// fails leaves the history as it was and remembers the problem, so the caller can show it
/// once later, when a parent is at the screen and not while a child is in a run. A damaged
/// file is renamed "history.sqlite.damaged-<yyyy-MM-dd>" (never over an older one) and a new
/// database is started. The schema carries its version in PRAGMA user_version and is
/// upgraded on opening.
class HistoryStore {
  public:
    static constexpr int kSchemaVersion = 1;
    static QString fileName() { return QStringLiteral("history.sqlite"); }

    /// folder: the program folder. today names a damaged file put aside.
    HistoryStore(const QString& folder, QDate today);
    ~HistoryStore();
    HistoryStore(const HistoryStore&) = delete;
    HistoryStore& operator=(const HistoryStore&) = delete;

    /// Adds one run in one transaction; false (and a pending problem) when it was not kept.
    bool record(const RunRecord& run);

    struct Runs {
        QList<StoredRun> runs; ///< oldest first
        bool ok = true;        ///< false: the history could not be read
    };
    /// A person's runs (names match in any letter case), oldest first.
    Runs runs(const QString& person);

    /// Removes every run of a person; false when the history could not be changed.
    bool clearPerson(const QString& person);

    /// The problem met since the last call, once; None when all went well.
    HistoryProblem takeProblem();
    /// The problem waiting to be shown, without taking it.
    HistoryProblem pendingProblem() const { return problem_; }

    /// The full path of the database file.
    QString path() const;

  private:
    enum class Opened { Yes, No, Damaged };
    bool ensureOpen();
    Opened tryOpen();
    void close();
    bool putAside();
    template <class Work> bool write(Work work);
    void remember(HistoryProblem problem);
    bool failWith(const class QSqlError& error);
    QString folder_;
    QDate today_;
    QString connection_;
    HistoryProblem problem_ = HistoryProblem::None;
    bool open_ = false;
};
