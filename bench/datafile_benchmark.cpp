// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
// The data-file operations on the largest files their formats allow, each timed many times;
// prints the median of each. The target is 2 ms per operation.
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

#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

constexpr double kTargetMs = 2.0;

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
};

/// Runs prepare (untimed) and then op (timed) reps times; the median of the timed parts.
Result measure(const QString& name, int reps, const std::function<void()>& prepare,
               const std::function<void()>& op) {
    std::vector<double> ms;
    ms.reserve(reps);
    for (int i = 0; i < reps; ++i) {
        if (prepare)
            prepare();
        QElapsedTimer timer;
        timer.start();
        op();
        ms.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(ms.begin(), ms.end());
    return {name, ms[ms.size() / 2]};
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

    // The word list: 400 entries.
    const QByteArray words400 = numbered(QStringLiteral("word"), WordList::kMaxEntries, true);
    state.activity = 3;
    state.currentName = QStringLiteral("big");
    auto storeWords = [&] {
        quiet();
        env.write(QStringLiteral("big.wor"), words400);
    };
    results.push_back(measure("word list: read 400 entries", reps, storeWords,
                              [&] { readWordList(state, env.dialogs); }));
    QList<WordEntry> batch;
    for (int i = 1; i <= 10; ++i)
        batch.append({QStringLiteral("NEW%1").arg(i), QStringLiteral("A new word")});
    results.push_back(measure("word list: append a batch of 10", reps, storeWords,
                              [&] { appendWords(state, env.dialogs, batch); }));
    results.push_back(measure(
        "word list: delete one", reps,
        [&] {
            storeWords();
            readWordList(state, env.dialogs);
        },
        [&] { deleteWord(state, env.dialogs, 200); }));

    // Spelling lists: 50 this week, 120 earlier.
    state.activity = 1;
    state.currentName = QStringLiteral("Ann");
    NoWordSounds lookup;
    SpellingList list(state, env.services, lookup);
    const QByteArray current = numbered(QStringLiteral("new"), 50, false);
    const QByteArray previous = numbered(QStringLiteral("old"), SpellingList::kMaxWords, false);
    auto storeLists = [&] {
        quiet();
        env.write(QStringLiteral("Ann.spl"), current);
        env.write(QStringLiteral("Ann.old"), previous);
        state.weeklyListPending = 0;
    };
    QDir(state.programFolder).mkdir(QStringLiteral("Ann"));
    results.push_back(measure("spellings: load 50 current", reps, storeLists, [&] {
        state.usePrevious = 0;
        list.loadList();
    }));
    results.push_back(measure("spellings: load 120 previous", reps, storeLists, [&] {
        state.usePrevious = 1;
        list.loadList();
    }));
    results.push_back(measure(
        "spellings: weekly save with rollover", reps,
        [&] {
            storeLists();
            state.spellings = QStringList(402);
            for (int i = 1; i <= 50; ++i)
                state.spellings[i] = QStringLiteral("next%1").arg(i);
            state.spellingCount = 50;
            state.usePrevious = 0;
            state.weeklyListPending = 1;
        },
        [&] {
            list.saveList();
            list.removeDroppedSounds();
        }));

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
    results.push_back(measure("names: load 40", reps, storeNames, [&] { registry.loadNames(); }));
    results.push_back(measure("names: save 40", reps, storeNames, [&] { registry.saveNames(); }));

    // Both high-score tables, full.
    for (int activity : {3, 4}) {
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
                                  [&] { readHighScores(state, env.dialogs); }));
        results.push_back(measure(
            file + ": enter a score", reps,
            [&] {
                storeTable();
                env.dialogs.expectInput(QStringLiteral("Type in your first name"),
                                        QStringLiteral("Zoe"));
            },
            [&] { enterHighScore(state, env.dialogs, 99, {}); }));
    }

    int missed = 0;
    std::printf("%-42s %12s\n", "operation", "median ms");
    for (const Result& r : results) {
        const bool miss = r.medianMs >= kTargetMs;
        missed += miss;
        std::printf("%-42s %12.3f%s\n", qPrintable(r.name), r.medianMs,
                    miss ? "   over the 2 ms target" : "");
    }
    std::printf("%d of %zu operations over %.0f ms (%d repetitions each)\n", missed, results.size(),
                kTargetMs, reps);
    return 0;
}
