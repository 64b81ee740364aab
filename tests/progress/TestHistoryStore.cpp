// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FullDisk.h"
#include "HistoryFixtures.h"
#include "HistoryStore.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

// Checks HistoryStore against real SQLite files in temporary folders, including damaged, locked,
// full, read-only and half-written ones. Runs written as compact lines become records, go in
// through record, and come back through runs or through a separate connection that looks at the
// tables directly. Several tests close the first store and open another on the same folder, so
// that what is compared has come from the file. After a refused or repaired operation the tests
// call takeProblem, which hands over the problem once and then reports None.
const QDate kToday(2026, 3, 2);

// A file that can't be opened gives an empty array, just as an empty file does.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The file is closed when f goes out of scope, so the bytes are in place before a store opens the
// path.
void writeAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// The default line gives three answers, cat and fox right and dog typed as "dgo", so its percent
// is 100 * 2 / 3 = 66 in whole numbers.
RunRecord sampleRun(const QString& person, const QString& line = "01-05T09:30 T cat -dog=dgo fox") {
    return recordOf(parseRun(line, person));
}

/// Runs body in a child process and returns its exit code (-1 when it died of a signal).
template <class Body> int inChild(Body body) {
    const pid_t pid = fork();
    if (pid == 0) {
        const int code = body();
        // _exit skips the destructors of objects copied from the parent, so the child can't delete
        // the parent's temporary folders or run the rest of the tests.
        _exit(code);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

/// Answer count per run id, read with a connection of the test's own.
QMap<qint64, int> answerCounts(const QString& path) {
    QMap<qint64, int> counts;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "check");
        db.setDatabaseName(path);
        if (db.open()) {
            QSqlQuery q(db);
            // The left join keeps a run without answers, and count(a.run) skips nulls, so such a
            // run shows up with 0 instead of vanishing or counting as 1.
            q.exec("SELECT r.id, count(a.run) FROM runs r LEFT JOIN answers a ON a.run = r.id "
                   "GROUP BY r.id");
            while (q.next())
                counts[q.value(0).toLongLong()] = q.value(1).toInt();
        }
    }
    // The connection may be removed only when no query or database object uses it, which is why
    // both live in the inner block.
    QSqlDatabase::removeDatabase("check");
    return counts;
}

} // namespace

class TestHistoryStore : public QObject {
    Q_OBJECT
  private slots:
    void recordsAndListsRuns() {
        QTemporaryDir dir;
        // Quotes and SQL in a name reach the database only as bound values.
        const QString odd = QStringLiteral("O'Brien\"; DROP TABLE runs; --");
        {
            HistoryStore store(dir.path(), kToday);
            QVERIFY(store.record(sampleRun(odd)));
            // The trailing "=" with nothing after it makes a wrong answer with empty typed text,
            // and the accented letter checks the encoding on the way through the database.
            QVERIFY(store.record(sampleRun("Anna", "01-04T10:00 L -élan=")));
            QVERIFY(store.record(sampleRun("Ben", "01-06 R ant")));
            QCOMPARE(store.takeProblem(), HistoryProblem::None);
        }
        HistoryStore store(dir.path(), kToday);
        // Names are matched without regard to letter case, but the stored spelling comes back, as
        // the comparison with odd below shows.
        const auto obrien = store.runs(odd.toUpper());
        QVERIFY(obrien.ok);
        QCOMPARE(obrien.runs.size(), 1);
        const StoredRun& run = obrien.runs.first();
        QCOMPARE(run.person, odd);
        QCOMPARE(run.when, QDateTime(QDate(2026, 1, 5), QTime(9, 30)));
        QCOMPARE(run.mode, RunMode::Test);
        QCOMPARE(run.list, RunList::ThisWeek);
        QCOMPARE(run.percent, 66);
        QCOMPARE(run.answers, (QList<StoredAnswer>{
                                  {"cat", true, ""}, {"dog", false, "dgo"}, {"fox", true, ""}}));
        const auto anna = store.runs("anna");
        QCOMPARE(anna.runs.size(), 1);
        QCOMPARE(anna.runs.first().answers, (QList<StoredAnswer>{{"élan", false, ""}}));
        QCOMPARE(anna.runs.first().mode, RunMode::Learning);
        QVERIFY(store.runs("Nobody").runs.isEmpty());

        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "version");
        db.setDatabaseName(dir.filePath("history.sqlite"));
        QVERIFY(db.open());
        QSqlQuery q("PRAGMA user_version", db);
        QVERIFY(q.next());
        QCOMPARE(q.value(0).toInt(), HistoryStore::kSchemaVersion);
        // The query lets go of the connection first, then the database handle; only then can the
        // connection be removed.
        q = QSqlQuery();
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase("version");
    }

    // The runs go in as February, January, March, so getting a, b, c back shows an order by date
    // and not by insertion.
    void runsComeOldestFirst() {
        QTemporaryDir dir;
        HistoryStore store(dir.path(), kToday);
        for (const char* line : {"02-01 T b", "01-01 T a", "03-01 T c"})
            QVERIFY(store.record(sampleRun("Anna", line)));
        QStringList words;
        for (const StoredRun& r : store.runs("Anna").runs)
            words << r.answers.first().word;
        QCOMPARE(words, (QStringList{"a", "b", "c"}));
    }

    // The word cat was asked once but is listed as wrong twice. Both misspellings must come out as
    // answers of their own, and cat must not also appear as right.
    void wrongWordsNotAskedAreKept() {
        RunRecord r = sampleRun("Anna", "01-05 P cat");
        r.wrong = {{"cat", "kat"}, {"cat", "catt"}};
        QCOMPARE(answersOf(r),
                 (QList<StoredAnswer>{{"cat", false, "kat"}, {"cat", false, "catt"}}));
    }

    void clearsOnePerson() {
        QTemporaryDir dir;
        HistoryStore store(dir.path(), kToday);
        QVERIFY(store.record(sampleRun("Anna")));
        QVERIFY(store.record(sampleRun("Ben")));
        QVERIFY(store.clearPerson("ANNA"));
        QVERIFY(store.runs("Anna").runs.isEmpty());
        QCOMPARE(store.runs("Ben").runs.size(), 1);
        // Reads the runs table directly, so Anna's run must be gone from the file and not merely
        // left out by the lookup.
        QCOMPARE(answerCounts(store.path()).size(), 1);
    }

    void newerDatabaseIsLeftAlone() {
        QTemporaryDir dir;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "newer");
            db.setDatabaseName(dir.filePath("history.sqlite"));
            QVERIFY(db.open());
            // Setting the version makes SQLite write a real database file, with a schema number
            // above the one this store knows.
            QSqlQuery(db).exec("PRAGMA user_version = 99");
        }
        QSqlDatabase::removeDatabase("newer");
        const QByteArray before = readAll(dir.filePath("history.sqlite"));
        HistoryStore store(dir.path(), kToday);
        QVERIFY(!store.record(sampleRun("Anna")));
        QVERIFY(!store.runs("Anna").ok);
        // Both the refused write and the refused read came before this, yet there is one problem
        // to take; the second call finds None.
        QCOMPARE(store.takeProblem(), HistoryProblem::Newer);
        QCOMPARE(store.takeProblem(), HistoryProblem::None);
        // Byte for byte equality also rules out a changed header or a table added while the store
        // was finding out the version.
        QCOMPARE(readAll(dir.filePath("history.sqlite")), before);
    }

    void damagedFileIsPutAside_data() {
        QTest::addColumn<QString>("damage");
        QTest::newRow("not a database") << "garbage";
        QTest::newRow("pages overwritten") << "pages";
    }
    void damagedFileIsPutAside() {
        QFETCH(QString, damage);
        QTemporaryDir dir;
        const QString file = dir.filePath("History.SQLite"); // any letter case is found
        {
            HistoryStore store(dir.path(), kToday);
            QVERIFY(store.record(sampleRun("Anna")));
            QVERIFY(QFile::rename(store.path(), file));
        }
        // One case replaces the whole content, header included. The other keeps the first 4096
        // bytes, SQLite's usual page size, so the file still looks like a database at its start;
        // from there the bytes run 0, 7, 14 and so on.
        QByteArray bytes = readAll(file);
        if (damage == "garbage") {
            bytes = QByteArray("This is not a database at all.\n").repeated(200);
        } else {
            // The header stays; every page after the first is scribbled over.
            for (qsizetype i = 4096; i < bytes.size(); ++i)
                bytes[i] = char(i * 7);
        }
        writeAll(file, bytes);
        // Put aside once today already: that file is never overwritten.
        writeAll(dir.filePath("history.sqlite.damaged-2026-03-02"), "older");

        HistoryStore store(dir.path(), kToday);
        // Recording succeeds in spite of the damage, because the bad file is moved away and a
        // fresh database takes the run.
        QVERIFY(store.record(sampleRun("Ben")));
        QCOMPARE(store.takeProblem(), HistoryProblem::Damaged);
        QCOMPARE(readAll(dir.filePath("history.sqlite.damaged-2026-03-02")), QByteArray("older"));
        // The name already taken differs in letter case, yet the new one still gets "-2", so the
        // check for a free name ignores case. The damaged bytes are kept exactly, under the
        // spelling the file had.
        QCOMPARE(readAll(dir.filePath("History.SQLite.damaged-2026-03-02-2")), bytes);
        QCOMPARE(store.runs("Ben").runs.size(), 1);
        QVERIFY(store.runs("Anna").runs.isEmpty());
        QCOMPARE(store.takeProblem(), HistoryProblem::None);
    }

    void lockedDatabaseNeitherBlocksNorLoses() {
        QTemporaryDir dir;
        HistoryStore store(dir.path(), kToday);
        QVERIFY(store.record(sampleRun("Anna")));
        {
            QSqlDatabase other = QSqlDatabase::addDatabase("QSQLITE", "other");
            other.setDatabaseName(store.path());
            QVERIFY(other.open());
            QSqlQuery hold(other);
            // An exclusive transaction on a second connection keeps the store from reading or
            // writing until the rollback.
            QVERIFY(hold.exec("BEGIN EXCLUSIVE"));
            QElapsedTimer timer;
            timer.start();
            QVERIFY(!store.record(sampleRun("Anna")));
            // The store may wait a little for the lock, but a caller must get its answer within
            // two seconds.
            QVERIFY(timer.elapsed() < 2000);
            QCOMPARE(store.takeProblem(), HistoryProblem::Locked);
            QVERIFY(hold.exec("ROLLBACK"));
        }
        QSqlDatabase::removeDatabase("other");
        QVERIFY(store.record(sampleRun("Anna")));
        // Two runs, not three: the refused one isn't queued for later, and the same store works
        // again without being reopened.
        QCOMPARE(store.runs("Anna").runs.size(), 2);
        QCOMPARE(store.takeProblem(), HistoryProblem::None);
    }

    void fullDiskLeavesTheHistoryWhole() {
        QTemporaryDir dir;
        HistoryStore store(dir.path(), kToday);
        QVERIFY(store.record(sampleRun("Anna")));
        // With its 3 sampled words and 2000 more, this run needs far more room than the first.
        RunRecord big = sampleRun("Anna");
        for (int i = 0; i < 2000; ++i)
            big.words << QStringLiteral("word%1").arg(i);
        {
            // The disk counts as full only while this object lives, so the same record can be
            // accepted after the block.
            FullDisk full;
            QVERIFY(!store.record(big));
        }
        QCOMPARE(store.takeProblem(), HistoryProblem::Full);
        QCOMPARE(store.runs("Anna").runs.size(), 1);
        // The earlier run must still have its three answers, which shows the failed write was
        // undone as a whole.
        QCOMPARE(store.runs("Anna").runs.first().answers.size(), 3);
        QVERIFY(store.record(big));
        QCOMPARE(store.runs("Anna").runs.size(), 2);
    }

    void readOnlyFolder() {
        QTemporaryDir dir;
        {
            HistoryStore store(dir.path(), kToday);
            QVERIFY(store.record(sampleRun("Anna")));
        }
        const QByteArray before = readAll(dir.filePath("history.sqlite"));
        QTemporaryDir empty;
        // The superuser may write anywhere, so the child becomes an ordinary user first.
        for (const QTemporaryDir* d : {&dir, &empty})
            QVERIFY(QFile::setPermissions(d->path(), QFile::ReadOwner | QFile::ExeOwner |
                                                         QFile::ReadOther | QFile::ExeOther));
        // Read permission for others is needed because the child may run as a different user from
        // the file's owner.
        QVERIFY(QFile::setPermissions(dir.filePath("history.sqlite"),
                                      QFile::ReadOwner | QFile::ReadOther));
        // Giving up superuser rights can't be undone, so it happens in a child. Its exit code
        // names the step that failed: 1 reading, 2 writing to an existing history, 3 creating a
        // new one, 10 changing user.
        const int code = inChild([&] {
            if (geteuid() == 0) {
                const passwd* nobody = getpwnam("nobody");
                // The group has to change first, since a process that is no longer the superuser
                // may not change it.
                if (!nobody || setgid(nobody->pw_gid) != 0 || setuid(nobody->pw_uid) != 0)
                    return 10;
            }
            HistoryStore existing(dir.path(), kToday);
            if (existing.runs("Anna").runs.size() != 1)
                return 1; // reading still works
            if (existing.record(sampleRun("Anna")) ||
                existing.takeProblem() != HistoryProblem::ReadOnly)
                return 2;
            HistoryStore none(empty.path(), kToday);
            if (none.record(sampleRun("Anna")) || none.takeProblem() != HistoryProblem::ReadOnly)
                return 3;
            return 0;
        });
        // Write permission comes back before any check, because a failed check leaves the test at
        // once and the temporary folders could then not be emptied.
        for (const QTemporaryDir* d : {&dir, &empty})
            QFile::setPermissions(d->path(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QCOMPARE(code, 0);
        QCOMPARE(readAll(dir.filePath("history.sqlite")), before);
        QVERIFY(QDir(empty.path()).isEmpty());
    }

    void killDuringWriteKeepsWholeRuns() {
        QTemporaryDir dir;
        {
            // This store is closed before the fork, as an SQLite connection must not be carried
            // into a child process.
            HistoryStore store(dir.path(), kToday);
            QVERIFY(store.record(sampleRun("Anna")));
        }
        const QString journal = dir.filePath("history.sqlite-journal");
        const pid_t pid = fork();
        if (pid == 0) {
            // A run far larger than any real one, so the write is still going when killed.
            HistoryStore store(dir.path(), kToday);
            RunRecord huge = sampleRun("Anna");
            for (int i = 0; i < 400000; ++i)
                huge.words << QStringLiteral("a rather long word number %1").arg(i);
            // The loop never ends, so the child can't fall through into the rest of the test; only
            // the signal stops it.
            for (;;)
                store.record(huge);
        }
        // Killed once the transaction has spilled into the database file itself, so only the
        // journal can put it back.
        const QString file = dir.filePath("history.sqlite");
        const qint64 before = QFileInfo(file).size();
        QElapsedTimer waited;
        waited.start();
        // The file grows once SQLite can no longer hold the changed pages in memory. A limit of 60
        // seconds keeps a stuck writer from hanging the test.
        while (QFileInfo(file).size() == before && waited.elapsed() < 60000)
            QThread::msleep(1);
        // Looked up before the kill: the journal must exist while the transaction is open, or
        // there would be nothing to recover from.
        const bool hot = QFile::exists(journal);
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        // The timeout is judged only after the child has been killed and waited for, so no failure
        // leaves it running.
        QVERIFY2(waited.elapsed() < 60000, "the writer never reached the database file");
        QVERIFY(WIFSIGNALED(status));
        QVERIFY(hot);

        // Opening the folder again makes SQLite roll the unfinished transaction back from the
        // journal, which must pass without a problem being reported.
        HistoryStore store(dir.path(), kToday);
        const auto runs = store.runs("Anna");
        QVERIFY(runs.ok);
        QCOMPARE(store.takeProblem(), HistoryProblem::None);
        QVERIFY(!runs.runs.isEmpty());
        // Every run is whole: the one cut off is not there at all.
        const auto counts = answerCounts(store.path());
        // A whole run has 3 answers, or 3 + 400000 = 400003 for a huge one that was committed
        // before the kill. Any other count would be a torn run.
        for (auto it = counts.begin(); it != counts.end(); ++it)
            QVERIFY(it.value() == 3 || it.value() == 400003);
        QVERIFY(!QFile::exists(journal));
    }

    // The list is written out by hand, so a new kind of problem has to be added here to be
    // covered.
    void everyProblemHasAMessage() {
        for (HistoryProblem p :
             {HistoryProblem::Damaged, HistoryProblem::Locked, HistoryProblem::ReadOnly,
              HistoryProblem::Full, HistoryProblem::Newer})
            QVERIFY(!historyProblemText(p).isEmpty());
        QVERIFY(historyProblemText(HistoryProblem::None).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestHistoryStore)
#include "TestHistoryStore.moc"
