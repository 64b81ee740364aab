// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
// Times the progress history on five years of weekly tests against bare SQLite doing the
// same inserts and selects through QSqlQuery, and prints the medians.
#include "HistoryStore.h"
#include "ProgressModel.h"
#include "ReviewSchedule.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QVariant>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>

namespace {

// Builds one synthetic history twice, through HistoryStore and through plain SQL tables, then
// measures recording, opening and due-word calculation on it. The week number alone determines a
// run's words and mistakes, so both databases hold the same rows and repeated executions measure
// the same data. main must fill both sides before timing anything, and the sections depend on
// their order: the recording section adds runs that the later ones then read. Each measurement
// passes two bodies to medianMs, and the resulting Medians go to report, or straight to printf for
// the breakdown of opening.
const QString kPerson = QStringLiteral("Anna");
const QDate kFirstDay(2021, 1, 4);
constexpr int kWeeks = 260;
constexpr int kWords = 20;
constexpr int kPracticesPerWeek = 2;

/// A run of week's list: twenty words, a few wrong, different each week.
RunRecord weekRun(int week, int day, RunMode mode) {
    // The runs of one week share words, mistakes and percent; only the date and mode differ. The
    // list moves on by 7 words a week, so neighbouring weeks have 13 in common: week 0 has word0
    // to word19, week 1 has word7 to word26. The remainder by 600 makes old words come round
    // again.
    RunRecord r;
    r.when = QDateTime(kFirstDay.addDays(7 * week + day), QTime(16, 0));
    r.person = kPerson;
    r.mode = mode;
    for (int i = 0; i < kWords; ++i)
        r.words << QStringLiteral("word%1").arg((week * 7 + i) % 600);
    // Gives 3 to 5 mistakes. Since 7 and 20 share no factor, the positions within a run differ.
    // Week 1 gets four, at positions 1, 8, 15 and 2, so its percent is 100 * 16 / 20 = 80.
    for (int i = 0; i < 3 + week % 3; ++i)
        r.wrong.append({r.words[(i * 7 + week) % kWords], QStringLiteral("wrod")});
    r.percent = 100 * (kWords - int(r.wrong.size())) / kWords;
    return r;
}

// Takes a copy because it sorts. The list must not be empty; with an even count the upper of the
// two middle values is returned, so 30 times give the 16th smallest.
double median(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// Counts the processor time of all threads of the process, so only the difference between two
// calls is useful.
double cpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

/// Median wall-clock and processor times of two bodies.
struct Medians {
    // The order of the fields matters: medianMs fills them by position.
    double wall = 0, bareWall = 0, cpu = 0, bareCpu = 0;
};

/// Runs ours and bare in turn, so both see the same load on the machine. The processor time
/// shows what the wall clock would on an idle machine, apart from waits for the disc.
Medians medianMs(int reps, const std::function<void()>& ours, const std::function<void()>& bare) {
    std::vector<double> wall[2], cpu[2];
    for (int i = 0; i < reps; ++i) {
        for (int side = 0; side < 2; ++side) {
            QElapsedTimer t;
            // The processor clock is read outside the wall timer, so reading it adds nothing to
            // the wall time.
            const double c = cpuMs();
            t.start();
            (side == 0 ? ours : bare)();
            wall[side].push_back(t.nsecsElapsed() / 1e6);
            cpu[side].push_back(cpuMs() - c);
        }
    }
    return {median(wall[0]), median(wall[1]), median(cpu[0]), median(cpu[1])};
}

// Only the wall time of the first body decides the verdict, and equalling the target counts as
// missed. The ratios are for information.
void report(const char* what, const Medians& m, double targetMs) {
    std::printf("%s\n  wall %8.3f ms (bare SQLite %8.3f ms, ratio %5.2f)   processor %8.3f ms "
                "(bare %8.3f ms, ratio %5.2f)   target < %g ms: %s\n",
                what, m.wall, m.bareWall, m.wall / m.bareWall, m.cpu, m.bareCpu, m.cpu / m.bareCpu,
                targetMs, m.wall < targetMs ? "met" : "MISSED");
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // An argument that is not a number becomes 0 in atoi and is raised to 1, so median always has
    // a value to return.
    const int reps = argc > 1 ? std::max(1, atoi(argv[1])) : 30;
    QTemporaryDir dir;
    HistoryStore store(dir.path(), QDate(2026, 1, 1));
    int runs = 0;
    for (int week = 0; week < kWeeks; ++week) {
        for (int p = 0; p < kPracticesPerWeek; ++p, ++runs)
            store.record(weekRun(week, p, RunMode::Practice));
        store.record(weekRun(week, 4, RunMode::Test));
        ++runs;
    }
    // The day after the last full week, 1820 days after the first day: 29 December 2025.
    const QDate today = kFirstDay.addDays(7 * kWeeks);
    std::printf("history: %d runs of %d words (%d weekly tests), %d repetitions each\n", runs,
                kWords, kWeeks, reps);

    // The bare side: its own database of the same shape, filled with the same rows.
    QTemporaryDir bareDir;
    // A named connection leaves Qt's default connection alone.
    QSqlDatabase bare = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "bare");
    bare.setDatabaseName(bareDir.filePath(QStringLiteral("bare.sqlite")));
    bare.open();
    QSqlQuery(bare).exec(QStringLiteral(
        "CREATE TABLE runs(id INTEGER PRIMARY KEY, person TEXT, person_key TEXT, at TEXT, "
        "mode INTEGER, list INTEGER, corrections INTEGER, percent INTEGER)"));
    QSqlQuery(bare).exec(QStringLiteral("CREATE INDEX runs_by_person ON runs(person_key, at, id)"));
    QSqlQuery(bare).exec(QStringLiteral(
        "CREATE TABLE answers(run INTEGER, pos INTEGER, word TEXT, correct INTEGER, typed TEXT, "
        "PRIMARY KEY(run, pos)) WITHOUT ROWID"));
    // One transaction covers the run and its answers, so SQLite commits once instead of after each
    // of the 21 inserts.
    auto bareInsert = [&](const RunRecord& r) {
        const QList<StoredAnswer> answers = answersOf(r);
        bare.transaction();
        QSqlQuery q(bare);
        q.prepare(QStringLiteral("INSERT INTO runs(person, person_key, at, mode, list, "
                                 "corrections, percent) VALUES(?, ?, ?, ?, ?, ?, ?)"));
        // The values must follow the column order of the INSERT above, as they are bound by
        // position.
        for (const QVariant& v : {QVariant(r.person), QVariant(r.person.toLower()),
                                  QVariant(r.when.toString(Qt::ISODate)), QVariant(int(r.mode)),
                                  QVariant(0), QVariant(0), QVariant(r.percent)})
            q.addBindValue(v);
        q.exec();
        // The id has to be fetched before q is prepared again for the answers, which need it as
        // their key.
        const qint64 id = q.lastInsertId().toLongLong();
        q.prepare(QStringLiteral(
            "INSERT INTO answers(run, pos, word, correct, typed) VALUES(?, ?, ?, ?, ?)"));
        for (int i = 0; i < answers.size(); ++i) {
            q.bindValue(0, id);
            q.bindValue(1, i);
            q.bindValue(2, answers[i].word);
            q.bindValue(3, answers[i].right ? 1 : 0);
            q.bindValue(4, answers[i].typed);
            q.exec();
        }
        bare.commit();
    };
    for (int week = 0; week < kWeeks; ++week) {
        for (int p = 0; p < kPracticesPerWeek; ++p)
            bareInsert(weekRun(week, p, RunMode::Practice));
        bareInsert(weekRun(week, 4, RunMode::Test));
    }
    auto bareSelect = [&] {
        QSqlQuery q(bare);
        q.setForwardOnly(true);
        q.prepare(QStringLiteral(
            "SELECT r.id, r.at, r.person, r.mode, r.list, r.corrections, r.percent, a.word, "
            "a.correct, a.typed FROM runs r LEFT JOIN answers a ON a.run = r.id "
            "WHERE r.person_key = ? ORDER BY r.at, r.id, a.pos"));
        q.addBindValue(kPerson.toLower());
        q.exec();
        int rows = 0;
        while (q.next()) {
            // Fetches all ten selected columns, so the time includes getting the values out and
            // not just stepping through rows.
            for (int c = 0; c < 10; ++c)
                q.value(c);
            ++rows;
        }
        return rows;
    };

    // Recording: the same run each time, at the end of the full history.
    const RunRecord extra = weekRun(kWeeks, 0, RunMode::Practice);
    // Each call of bareInsert adds another run, so the bare history is longer by reps runs
    // afterwards.
    const Medians record = medianMs(
        reps, [&] { store.record(extra); }, [&] { bareInsert(extra); });
    report("recording a run of 20 words", record, 5);

    // Opening: a new store (opening and checking the file) and the model of the screen.
    const Medians open = medianMs(
        reps,
        [&] {
            HistoryStore fresh(dir.path(), today);
            ProgressModel model;
            model.load(fresh, kPerson, today);
        },
        [&] {
            {
                // The inner block destroys q and db before removeDatabase, which requires that
                // nothing still uses the connection. Removing it lets the next repetition use the
                // same name.
                QSqlDatabase db = QSqlDatabase::cloneDatabase(bare, QStringLiteral("bare-open"));
                db.open();
                QSqlQuery q(db);
                q.setForwardOnly(true);
                q.prepare(QStringLiteral(
                    "SELECT r.id, r.at, r.person, r.mode, r.list, r.corrections, r.percent, "
                    "a.word, "
                    "a.correct, a.typed FROM runs r LEFT JOIN answers a ON a.run = r.id "
                    "WHERE r.person_key = ? ORDER BY r.at, r.id, a.pos"));
                q.addBindValue(kPerson.toLower());
                q.exec();
                while (q.next())
                    for (int c = 0; c < 10; ++c)
                        q.value(c);
            }
            QSqlDatabase::removeDatabase(QStringLiteral("bare-open"));
        });
    report("opening the Progress model (five years)", open, 100);
    {
        const QList<StoredRun> read = store.runs(kPerson).runs;
        // Here the second body is no baseline: it computes the model from runs read beforehand.
        // The bare fields therefore hold the model's times in the line printed below.
        const Medians parts = medianMs(
            reps,
            [&] {
                HistoryStore fresh(dir.path(), today);
                fresh.runs(kPerson);
            },
            [&] { ProgressModel model(kPerson, read, today); });
        std::printf("  of which opening and reading the store %.3f ms (processor %.3f ms), "
                    "computing the model %.3f ms (processor %.3f ms)\n",
                    parts.wall, parts.cpu, parts.bareWall, parts.bareCpu);
    }

    // Read outside the timing, so the first body measures the calculation alone while the second
    // reads its rows from the database.
    const QList<StoredRun> all = store.runs(kPerson).runs;
    int due = 0;
    const Medians dueMs = medianMs(
        reps, [&] { due = int(review::dueWords(all, today).size()); }, [&] { bareSelect(); });
    report("computing the due words (against selecting the rows)", dueMs, 5);
    std::printf("due words: %d\n", due);
    return 0;
}
