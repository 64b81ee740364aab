// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "HistoryStore.h"

#include "DataFile.h"

#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include <atomic>

namespace {

// Times are local and stored as "yyyy-MM-ddTHH:mm:ss", which sorts by time.
QString timeText(const QDateTime& when) {
    // ISODate drops the milliseconds, so two runs within one second get equal texts. The id in the
    // sort order of runs() settles which came first.
    return when.toString(Qt::ISODate);
}

// Primary SQLite result codes the store tells apart.
enum SqliteCode {
    Busy = 5,
    Locked = 6,
    ReadOnly = 8,
    IoError = 10,
    Corrupt = 11,
    Full = 13,
    CantOpen = 14,
    NotADatabase = 26
};

// Each step takes the schema from the version before it to its own; steps are never changed
// once released, only added.
const QList<QStringList> kUpgrades{
    // 1
    {QStringLiteral("CREATE TABLE runs(id INTEGER PRIMARY KEY, person TEXT NOT NULL, "
                    "person_key TEXT NOT NULL, at TEXT NOT NULL, mode INTEGER NOT NULL, "
                    "list INTEGER NOT NULL, corrections INTEGER NOT NULL, "
                    "percent INTEGER NOT NULL)"),
     QStringLiteral("CREATE INDEX runs_by_person ON runs(person_key, at, id)"),
     QStringLiteral("CREATE TABLE answers(run INTEGER NOT NULL, pos INTEGER NOT NULL, "
                    "word TEXT NOT NULL, correct INTEGER NOT NULL, typed TEXT NOT NULL, "
                    "PRIMARY KEY(run, pos)) WITHOUT ROWID")},
};

// SQLite's extended codes carry the primary code in their low byte: 266, a failed read, gives 266
// & 0xff = 10, which is IoError. A missing or non-numeric code gives 0.
int primaryCode(const QSqlError& error) {
    bool ok = false;
    const int code = error.nativeErrorCode().toInt(&ok);
    return ok ? code & 0xff : 0;
}

// IoError, Full and any code not listed, including the 0 of an unreadable code, end up as Full.
// Only Corrupt and NotADatabase count as damage, because that answer leads to the file being put
// aside.
HistoryProblem problemOf(int code) {
    switch (code) {
    case Busy:
    case Locked:
        return HistoryProblem::Locked;
    case ReadOnly:
    case CantOpen:
        return HistoryProblem::ReadOnly;
    case Corrupt:
    case NotADatabase:
        return HistoryProblem::Damaged;
    default:
        return HistoryProblem::Full;
    }
}

} // namespace

QString historyProblemText(HistoryProblem problem) {
    const QString keep = QStringLiteral("\n\nThe spelling runs since then may not have been kept.");
    switch (problem) {
    case HistoryProblem::None:
        return {};
    case HistoryProblem::Damaged:
        return QStringLiteral("The progress history was damaged. It has been put aside and a new "
                              "history has been started.");
    case HistoryProblem::Locked:
        return QStringLiteral("The progress history is being used by another program.") + keep;
    case HistoryProblem::ReadOnly:
        return QStringLiteral("The progress history cannot be written to: the program folder or "
                              "the history file is read-only.") +
               keep;
    case HistoryProblem::Full:
        return QStringLiteral("The progress history could not be written: the disk may be full.") +
               keep;
    case HistoryProblem::Newer:
        return QStringLiteral("The progress history was made by a newer version of this program "
                              "and cannot be used by this one.");
    }
    return {};
}

HistoryStore::HistoryStore(const QString& folder, QDate today) : folder_(folder), today_(today) {
    // Qt keeps connections by name for the whole process. The counter gives each store its own
    // name, as adding a connection under a name in use would replace the other store's. The file
    // itself is opened on first use, by ensureOpen().
    static std::atomic<int> made{0};
    connection_ = QStringLiteral("tarnwick-history-%1").arg(++made);
}

HistoryStore::~HistoryStore() {
    close();
}

QString HistoryStore::path() const {
    return datafile::resolve(folder_, fileName());
}

void HistoryStore::remember(HistoryProblem problem) {
    // The first problem is the one the parent needs to hear about; later ones follow from it.
    if (problem_ == HistoryProblem::None)
        problem_ = problem;
}

// Reading the problem clears it, so each is reported once and remember() can take the next one.
HistoryProblem HistoryStore::takeProblem() {
    return std::exchange(problem_, HistoryProblem::None);
}

void HistoryStore::close() {
    if (!QSqlDatabase::contains(connection_))
        return;
    // The false keeps Qt from opening the file just to close it. No QSqlDatabase or QSqlQuery on
    // this connection may still be alive at removeDatabase(), which is why the callers hold theirs
    // in inner blocks or reset them first.
    QSqlDatabase::database(connection_, false).close();
    QSqlDatabase::removeDatabase(connection_);
    open_ = false;
}

// Yes means checked and at the current schema. No means the problem has been remembered. Damaged
// is left unremembered, for ensureOpen() to act on. After No or Damaged the connection is still
// registered, and the caller must close() it.
HistoryStore::Opened HistoryStore::tryOpen() {
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
        db.setDatabaseName(path());
        // Another program holding the file is given up on quickly: a child's run never waits.
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=200"));
        if (!db.open()) {
            remember(problemOf(primaryCode(db.lastError())));
            return Opened::No;
        }
        QSqlQuery q(db);
        // SQLite reads the file lazily, so a file that is not a database usually shows itself here
        // and not in open(). A new, empty file reports version 0.
        if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next()) {
            const HistoryProblem problem = problemOf(primaryCode(q.lastError()));
            if (problem == HistoryProblem::Damaged)
                return Opened::Damaged;
            remember(problem);
            return Opened::No;
        }
        const int version = q.value(0).toInt();
        // Tested before the upgrade, so a file with a later schema is never altered.
        if (version > kSchemaVersion) {
            remember(HistoryProblem::Newer);
            return Opened::No;
        }
        // A sound file gives the single row "ok". Other text comes without a query error and means
        // damage, whereas a failed query is judged by its code: Busy becomes Locked, and the file
        // stays where it is.
        if (!q.exec(QStringLiteral("PRAGMA quick_check")) || !q.next() ||
            q.value(0).toString() != QStringLiteral("ok")) {
            const HistoryProblem problem = q.lastError().isValid()
                                               ? problemOf(primaryCode(q.lastError()))
                                               : HistoryProblem::Damaged;
            if (problem == HistoryProblem::Damaged)
                return Opened::Damaged;
            remember(problem);
            return Opened::No;
        }
        if (version < kSchemaVersion) {
            // The steps and the new version number share one transaction, so a failure leaves the
            // old schema with its old number. From version 0 the loop begins at kUpgrades[0],
            // which leads to version 1; kUpgrades therefore needs an entry for every version up to
            // kSchemaVersion.
            bool ok = db.transaction();
            for (int v = version; ok && v < kSchemaVersion; ++v)
                for (const QString& statement : kUpgrades[v])
                    ok = ok && q.exec(statement);
            ok = ok && q.exec(QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion));
            ok = ok && db.commit();
            if (!ok) {
                // Taken before the rollback, which can overwrite the database's last error. A
                // failed statement leaves its error in q, a failed begin or commit in db.
                const QSqlError error = q.lastError().isValid() ? q.lastError() : db.lastError();
                db.rollback();
                const HistoryProblem problem = problemOf(primaryCode(error));
                if (problem == HistoryProblem::Damaged)
                    return Opened::Damaged;
                remember(problem);
                return Opened::No;
            }
        }
    }
    open_ = true;
    return Opened::Yes;
}

// Called before each read or write. A failure is not final: open_ stays false and the next call
// tries again.
bool HistoryStore::ensureOpen() {
    if (open_)
        return true;
    Opened opened = tryOpen();
    if (opened == Opened::Damaged) {
        // The connection must let go of the file before it is renamed.
        close();
        if (!putAside())
            return false;
        remember(HistoryProblem::Damaged);
        opened = tryOpen();
    }
    if (opened != Opened::Yes) {
        // Unregisters the connection left by the failed try, so that the next call can add it
        // afresh.
        close();
        // A damaged file met again straight after being put aside is not tried a third time.
        if (opened == Opened::Damaged)
            remember(HistoryProblem::Damaged);
        return false;
    }
    return true;
}

// Moves the damaged file to the first free name for today: the plain dated name, then the same
// with -2, -3 and so on up to -999. On failure ReadOnly has been remembered.
bool HistoryStore::putAside() {
    const QString current = QFileInfo(path()).fileName();
    const QString base =
        current + QStringLiteral(".damaged-") + today_.toString(QStringLiteral("yyyy-MM-dd"));
    for (int n = 1; n < 1000; ++n) {
        const QString aside = n == 1 ? base : base + QStringLiteral("-%1").arg(n);
        // The journal goes with it: left behind, it would be played back into the new file.
        if (datafile::entryExists(folder_, aside) ||
            datafile::entryExists(folder_, aside + QStringLiteral("-journal")))
            continue;
        // The database goes first: if this rename fails, it and its journal are still together
        // under their old names.
        if (!datafile::renameFile(folder_, current, aside)) {
            remember(HistoryProblem::ReadOnly);
            return false;
        }
        if (datafile::fileExists(folder_, current + QStringLiteral("-journal")))
            datafile::renameFile(folder_, current + QStringLiteral("-journal"),
                                 aside + QStringLiteral("-journal"));
        return true;
    }
    remember(HistoryProblem::ReadOnly);
    return false;
}

// The caller must have released its query and database handles, since damage leads to close().
// Damaged is remembered only once the file is aside; otherwise putAside() has recorded its own
// problem.
bool HistoryStore::failWith(const QSqlError& error) {
    const HistoryProblem problem = problemOf(primaryCode(error));
    if (problem == HistoryProblem::Damaged) {
        // Found in the middle of the file: put it aside now, so the next call starts afresh.
        close();
        if (putAside())
            remember(HistoryProblem::Damaged);
        return false;
    }
    remember(problem);
    return false;
}

// Runs work inside a transaction and commits only if it returns true. After damage work is called
// a second time on the new file, so it must be repeatable and keep no state from the first
// attempt.
template <class Work> bool HistoryStore::write(Work work) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!ensureOpen())
            return false;
        QSqlDatabase db = QSqlDatabase::database(connection_, false);
        QSqlQuery q(db);
        QSqlError error;
        if (!db.transaction()) {
            error = db.lastError();
        } else if (!work(q)) {
            error = q.lastError();
            db.rollback();
        } else if (!db.commit()) {
            error = db.lastError();
            db.rollback();
        } else {
            return true;
        }
        const bool damaged = problemOf(primaryCode(error)) == HistoryProblem::Damaged;
        // Both handles are emptied because failWith() may remove the connection they refer to.
        q = QSqlQuery();
        db = QSqlDatabase();
        failWith(error);
        // Once the damaged file is aside, the run goes into the new one.
        if (!damaged)
            return false;
    }
    return false;
}

// The run and its answers are saved together or not at all. A run without answers is stored as
// well, and runs() still returns it.
bool HistoryStore::record(const RunRecord& run) {
    const QList<StoredAnswer> answers = answersOf(run);
    return write([&](QSqlQuery& q) {
        q.prepare(QStringLiteral("INSERT INTO runs(person, person_key, at, mode, list, "
                                 "corrections, percent) VALUES(?, ?, ?, ?, ?, ?, ?)"));
        q.addBindValue(run.person);
        // clearPerson() and runs() look people up by this key, so a change to matchKey() would cut
        // off the rows already stored. The name as given is kept beside it.
        q.addBindValue(matchKey(run.person));
        q.addBindValue(timeText(run.when));
        // Stored as plain numbers, so renumbering RunMode or RunList would change the meaning of
        // old rows.
        q.addBindValue(int(run.mode));
        q.addBindValue(int(run.list));
        q.addBindValue(run.corrections ? 1 : 0);
        q.addBindValue(run.percent);
        if (!q.exec())
            return false;
        // Read before q is prepared again, which would discard the insert's result.
        const qint64 id = q.lastInsertId().toLongLong();
        if (!q.prepare(QStringLiteral(
                "INSERT INTO answers(run, pos, word, correct, typed) VALUES(?, ?, ?, ?, ?)")))
            return false;
        for (int i = 0; i < answers.size(); ++i) {
            q.bindValue(0, id);
            q.bindValue(1, i);
            q.bindValue(2, answers[i].word);
            q.bindValue(3, answers[i].right ? 1 : 0);
            // A null text would bind as NULL.
            q.bindValue(4, answers[i].typed.isNull() ? QStringLiteral("") : answers[i].typed);
            if (!q.exec())
                return false;
        }
        return true;
    });
}

bool HistoryStore::clearPerson(const QString& person) {
    const QString key = matchKey(person);
    return write([&](QSqlQuery& q) {
        // Answers go first because they are found through their runs. With the runs deleted first
        // they would be orphaned, and SQLite may give a freed id to a later run.
        q.prepare(QStringLiteral(
            "DELETE FROM answers WHERE run IN (SELECT id FROM runs WHERE person_key = ?)"));
        q.addBindValue(key);
        if (!q.exec())
            return false;
        q.prepare(QStringLiteral("DELETE FROM runs WHERE person_key = ?"));
        q.addBindValue(key);
        return q.exec();
    });
}

// An empty list with ok true means the person has no runs; ok false means the history could not be
// read.
HistoryStore::Runs HistoryStore::runs(const QString& person) {
    Runs out;
    if (!ensureOpen()) {
        out.ok = false;
        return out;
    }
    QSqlError error;
    {
        QSqlQuery q(QSqlDatabase::database(connection_, false));
        q.setForwardOnly(true);
        // The result has one row per answer. The left join keeps a run without answers as a single
        // row whose answer columns are NULL.
        q.prepare(QStringLiteral(
            "SELECT r.id, r.at, r.person, r.mode, r.list, r.corrections, r.percent, a.word, "
            "a.correct, a.typed FROM runs r LEFT JOIN answers a ON a.run = r.id "
            "WHERE r.person_key = ? ORDER BY r.at, r.id, a.pos"));
        q.addBindValue(matchKey(person));
        if (q.exec()) {
            while (q.next()) {
                const qint64 id = q.value(0).toLongLong();
                // The ordering keeps a run's rows together, so comparing with the last run is
                // enough: ids 4, 4, 5 make two runs.
                if (out.runs.isEmpty() || out.runs.last().id != id) {
                    StoredRun run;
                    run.id = id;
                    // The ISO reader is many times quicker than a format string.
                    run.when = QDateTime::fromString(q.value(1).toString(), Qt::ISODate);
                    run.person = q.value(2).toString();
                    // A number outside the range is pulled to its nearest end, so a stored 7 reads
                    // as 2 and never becomes an invalid enum value.
                    run.mode = RunMode(qBound(0, q.value(3).toInt(), 2));
                    run.list = RunList(qBound(0, q.value(4).toInt(), 2));
                    run.corrections = q.value(5).toInt() != 0;
                    run.percent = q.value(6).toInt();
                    out.runs.append(run);
                }
                if (!q.value(7).isNull())
                    out.runs.last().answers.append(
                        {q.value(7).toString(), q.value(8).toInt() != 0, q.value(9).toString()});
            }
        }
        // Also catches an error that ended the loop part-way, since next() returns false both then
        // and at the normal end.
        error = q.lastError();
    }
    // Handled once the query is gone: a damaged file is closed and put aside.
    if (error.isValid()) {
        // Rows read before the failure are dropped, so a partial history is never taken for the
        // whole.
        out.runs.clear();
        out.ok = false;
        failWith(error);
    }
    return out;
}
