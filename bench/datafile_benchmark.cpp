// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
// The data-file operations on the largest files their formats allow, each timed many times;
// prints the median of each beside a bare QSaveFile write (or QFile read) of the same bytes,
// timed the same way, and their ratio. The targets are 2 ms per operation and 1.2 times the
// bare writes.
#include "DataFile.h"
#include "HighScoreTable.h"
#include "NamesRegistry.h"
#include "ScriptedServices.h"
#include "SpellingList.h"
#include "WordList.h"
#include "WordSoundLookup.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QSaveFile>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr double kTargetMs = 2.0;
constexpr double kTargetRatio = 1.2;

QByteArray numbered(const QString& stem, int n, bool pairs) {
    datafile::LineWriter out;
    out.number(n);
    for (int i = 1; i <= n; ++i) {
        const QString word = stem + QString::number(i);
        if (pairs)
            out.quotedPair(word.toUpper(), QStringLiteral("A hint for ") + word);
        else
            out.text(word);
    }
    return out.bytes();
}

struct Result {
    QString name;
    double medianMs;
    double bareMs; ///< the bare writes (or reads) of the same bytes
    bool writes;
};

double median(std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    return ms[ms.size() / 2];
}

/// Runs prepare (untimed) and then op (timed) reps times, each followed by the bare baseline
/// (also after prepare), so disc hiccups fall on both alike: QSaveFile writes of the bytes op
/// leaves in written (paths), or QFile reads of read. The medians of both.
Result measure(const QString& name, int reps, const std::function<void()>& prepare,
               const std::function<void()>& op, const QStringList& written,
               const QStringList& read = {}) {
    // One untimed run gives the bytes the baseline writes.
    if (prepare)
        prepare();
    op();
    QList<QByteArray> bytes;
    for (const QString& path : written + read) {
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly))
            qFatal("%s: %s was not written", qPrintable(name), qPrintable(path));
        bytes << f.readAll();
    }
    auto timed = [](const std::function<void()>& what) {
        QElapsedTimer timer;
        timer.start();
        what();
        return timer.nsecsElapsed() / 1e6;
    };
    auto bareOp = [&] {
        for (qsizetype k = 0; k < written.size(); ++k) {
            QSaveFile f(written[k]);
            if (!f.open(QIODevice::WriteOnly) || f.write(bytes[k]) != bytes[k].size() ||
                !f.commit())
                qFatal("cannot write %s", qPrintable(written[k]));
        }
        for (const QString& path : read) {
            QFile f(path);
            if (!f.open(QIODevice::ReadOnly) || f.readAll().isEmpty())
                qFatal("cannot read %s", qPrintable(path));
        }
    };
    std::vector<double> ms, bare;
    ms.reserve(reps);
    bare.reserve(reps);
    for (int i = 0; i < reps; ++i) {
        if (prepare)
            prepare();
        ms.push_back(timed(op));
        if (prepare)
            prepare();
        bare.push_back(timed(bareOp));
    }
    return {name, median(ms), median(bare), !written.isEmpty()};
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int reps = argc > 1 ? std::max(1, atoi(argv[1])) : 200;
    TestEnv env;
    env.dialogs.strict = false;
    AppState& state = env.state;
    std::vector<Result> results;
    auto quiet = [&] { env.dialogs.messages.clear(); };
    const QDir folder(state.programFolder);
    auto at = [&](const QString& name) { return folder.filePath(name); };

    // The word list: 400 entries.
    const QByteArray words400 = numbered(QStringLiteral("word"), WordList::kMaxEntries, true);
    state.activity = Activity::WordJumble;
    state.currentName = QStringLiteral("big");
    auto storeWords = [&] {
        quiet();
        env.write(QStringLiteral("big.wor"), words400);
    };
    results.push_back(measure("word list: read 400 entries", reps, storeWords,
                              [&] { readWordList(state, env.dialogs); }, {}, {at("big.wor")}));
    QList<WordEntry> batch;
    for (int i = 1; i <= 10; ++i)
        batch.append({QStringLiteral("NEW%1").arg(i), QStringLiteral("A new word")});
    results.push_back(measure("word list: append a batch of 10", reps, storeWords,
                              [&] { appendWords(state, env.dialogs, batch); }, {at("big.wor")}));
    results.push_back(measure(
        "word list: delete one", reps,
        [&] {
            storeWords();
            readWordList(state, env.dialogs);
        },
        [&] { deleteWord(state, env.dialogs, 200); }, {at("big.wor")}));

    // Spelling lists: 50 this week, 120 earlier.
    state.activity = Activity::Spelling;
    state.currentName = QStringLiteral("Ann");
    NoWordSounds lookup;
    SpellingList list(state, env.services, lookup);
    const QByteArray current = numbered(QStringLiteral("new"), 50, false);
    const QByteArray previous = numbered(QStringLiteral("old"), SpellingList::kMaxWords, false);
    QDir(state.programFolder).mkdir(QStringLiteral("Ann"));
    // Ann has recorded every word: the rollover drops 50 and takes their sounds with them.
    const QDir sounds(at(QStringLiteral("Ann")));
    const QByteArray wave(2000, '\0');
    auto storeLists = [&] {
        quiet();
        env.write(QStringLiteral("Ann.spl"), current);
        env.write(QStringLiteral("Ann.old"), previous);
        for (int i = 1; i <= SpellingList::kMaxWords; ++i) {
            QFile f(sounds.filePath(QStringLiteral("old%1.wav").arg(i)));
            if (!f.exists() && f.open(QIODevice::WriteOnly))
                f.write(wave);
        }
    };
    results.push_back(measure("spellings: load 50 current", reps, storeLists,
                              [&] {
                                  state.usePrevious = WhichList::Current;
                                  list.loadList();
                              },
                              {}, {at("Ann.spl")}));
    results.push_back(measure("spellings: load 120 previous", reps, storeLists,
                              [&] {
                                  state.usePrevious = WhichList::Previous;
                                  list.loadList();
                              },
                              {}, {at("Ann.old")}));
    results.push_back(measure(
        "spellings: weekly save with rollover", reps,
        [&] {
            storeLists();
            state.spellings.clear();
            for (int i = 1; i <= 50; ++i)
                state.spellings << QStringLiteral("next%1").arg(i);
            state.usePrevious = WhichList::Current;
        },
        [&] {
            list.removeDroppedSounds(
                list.saveList(WhichList::Current, {.rollOverFirst = true}).dropped);
        },
        {at("Ann.old"), at("Ann.spl")}));

    // The names registry: 40 people.
    QStringList forty;
    for (int i = 1; i <= NamesRegistry::kMaxNames; ++i)
        forty << QStringLiteral("Person %1").arg(i);
    datafile::LineWriter names;
    names.number(forty.size());
    for (const QString& n : forty)
        names.text(n);
    NamesRegistry registry(state, env.services);
    auto storeNames = [&] {
        quiet();
        env.write(QStringLiteral("names_.dat"), names.bytes());
    };
    results.push_back(measure("names: load 40", reps, storeNames, [&] { registry.loadNames(); }, {},
                              {at("names_.dat")}));
    // The save keeps a second copy of the people for when names_.dat is lost: both are written.
    results.push_back(measure("names: save 40", reps, storeNames, [&] { registry.saveNames(); },
                              {at("names_.dat"), at("names_.old")}));

    // Both high-score tables, full.
    for (Activity activity : {Activity::FindTheWord, Activity::WordJumble}) {
        datafile::LineWriter table;
        for (int i = 0; i < HighScoreTable::kPlaces; ++i)
            table.text(datafile::numberText(100 - i).leftJustified(14) +
                       QStringLiteral("Player %1").arg(i + 1));
        const QString file = highScoreFile(activity);
        auto storeTable = [&] {
            quiet();
            state.activity = activity;
            env.write(file, table.bytes());
        };
        results.push_back(measure(file + ": read", reps, storeTable,
                                  [&] { readHighScores(state, env.dialogs); }, {}, {at(file)}));
        results.push_back(measure(
            file + ": enter a score", reps,
            [&] {
                storeTable();
                env.dialogs.expectInput(QStringLiteral("Type in your first name"),
                                        QStringLiteral("Zoe"));
            },
            [&] { enterHighScore(state, env.dialogs, 99, {}); }, {at(file)}));
    }

    int missed = 0, over = 0;
    std::printf("%-42s %10s %10s %7s\n", "operation", "median ms", "bare ms", "ratio");
    for (const Result& r : results) {
        const bool miss = r.medianMs >= kTargetMs;
        const double ratio = r.medianMs / r.bareMs;
        // Reads are shown for comparison; the ratio target is for writes.
        const bool slow = r.writes && ratio > kTargetRatio;
        missed += miss;
        over += slow;
        std::printf("%-42s %10.3f %10.3f %6.2fx%s%s%s\n", qPrintable(r.name), r.medianMs, r.bareMs,
                    ratio, r.writes ? " (write)" : " (read) ",
                    miss ? "   over the 2 ms target" : "",
                    slow ? "   over 1.2x the bare write" : "");
    }
    std::printf("%d of %zu operations over %.0f ms, %d writes over %.1fx the bare QSaveFile write "
                "(%d repetitions each)\n",
                missed, results.size(), kTargetMs, over, kTargetRatio, reps);
    return 0;
}
