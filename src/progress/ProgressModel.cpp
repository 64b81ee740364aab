// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgressModel.h"

#include "HistoryStore.h"
#include "ReviewSchedule.h"

#include <QHash>

#include <algorithm>

namespace {

// Puts quotes round a field that holds a comma, a quote, CR or LF, or that begins or ends with
// white space. Quotes inside are doubled, so say "hi" becomes "say ""hi""". An empty field stays
// empty.
QString csvField(const QString& text) {
    static const QString special = QStringLiteral(",\"\r\n");
    const bool quote =
        std::any_of(text.begin(), text.end(), [](QChar c) { return special.contains(c); }) ||
        text != text.trimmed();
    if (!quote)
        return text;
    QString doubled = text;
    doubled.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + doubled + QLatin1Char('"');
}

} // namespace

QString modeName(RunMode mode) {
    switch (mode) {
    case RunMode::Learning:
        return QStringLiteral("Learning");
    case RunMode::Practice:
        return QStringLiteral("Practice");
    case RunMode::Test:
        return QStringLiteral("Test");
    }
    return {};
}

QString listName(RunList list) {
    switch (list) {
    case RunList::ThisWeek:
        return QStringLiteral("This week");
    case RunList::Previous:
        return QStringLiteral("Previous");
    case RunList::Review:
        return QStringLiteral("Review");
    }
    return {};
}

ProgressModel::ProgressModel(const QString& person, QList<StoredRun> runs, QDate today)
    : person_(person), runs_(std::move(runs)), today_(today) {
    // The missed words are worked out once, here; the other lists are read from runs_ on each
    // call.
    compute();
}

// Assigns a whole new model, so nothing of a person loaded before stays behind, even when reading
// fails.
bool ProgressModel::load(HistoryStore& store, const QString& person, QDate today) {
    HistoryStore::Runs read = store.runs(person);
    *this = ProgressModel(person, read.ok ? std::move(read.runs) : QList<StoredRun>(), today);
    return read.ok;
}

QList<RunPoint> ProgressModel::tests() const {
    QList<RunPoint> out;
    for (const StoredRun& r : runs_)
        if (r.mode == RunMode::Test && !r.corrections)
            out.append({r.when, r.percent, r.mode});
    return out;
}

// A corrections run of a test counts here and not in tests(), so its percent does not bend the
// line of whole-list tests.
QList<RunPoint> ProgressModel::practice() const {
    QList<RunPoint> out;
    for (const StoredRun& r : runs_)
        if (r.mode == RunMode::Practice || (r.mode == RunMode::Test && r.corrections))
            out.append({r.when, r.percent, r.mode});
    return out;
}

QList<RunPoint> ProgressModel::learning() const {
    QList<RunPoint> out;
    for (const StoredRun& r : runs_)
        if (r.mode == RunMode::Learning)
            out.append({r.when, r.percent, r.mode});
    return out;
}

// Counts against the day given when the model was made, so a model kept past midnight still
// answers for the day before.
int ProgressModel::dueCount() const {
    return review::dueCount(runs_, today_);
}

QStringList ProgressModel::dueWords() const {
    return review::dueWords(runs_, today_);
}

// One pass over the runs tallies the wrong answers by matchKey; a second step sorts each word's
// misspellings and then the words. It relies on runs_ being oldest first, as the last write of a
// day or spelling wins.
void ProgressModel::compute() {
    struct Tally {
        MissedWord word;
        QHash<QString, int> typedCount;
        QHash<QString, int> typedLast; // order of the last time, for ties
    };
    QHash<QString, Tally> byKey;
    QHash<QString, QDate> lastRight;
    int order = 0;
    for (const StoredRun& run : runs_) {
        const QDate day = run.when.date();
        for (const StoredAnswer& a : run.answers) {
            const QString key = matchKey(a.word);
            // Right answers are kept apart from the tallies, so a word never got wrong gets no
            // row.
            if (a.right) {
                lastRight[key] = day;
                continue;
            }
            Tally& t = byKey[key];
            t.word.word = a.word;
            ++t.word.timesWrong;
            t.word.lastWrong = day;
            // An empty answer counts as wrong but is not listed as a misspelling.
            if (!a.typed.isEmpty()) {
                ++t.typedCount[a.typed];
                t.typedLast[a.typed] = ++order;
            }
        }
    }
    missed_.clear();
    for (auto it = byKey.begin(); it != byKey.end(); ++it) {
        Tally& t = it.value();
        QStringList typed = t.typedCount.keys();
        // With "freind" typed twice and "frend" once, "freind" comes first. On equal counts the
        // one typed later leads; the running order number is different for each answer, so no tie
        // is left.
        std::sort(typed.begin(), typed.end(), [&](const QString& a, const QString& b) {
            if (t.typedCount[a] != t.typedCount[b])
                return t.typedCount[a] > t.typedCount[b];
            return t.typedLast[a] > t.typedLast[b];
        });
        t.word.misspellings = typed;
        // Gives a null date when the word has no right answer.
        t.word.lastRight = lastRight.value(it.key());
        missed_.append(t.word);
    }
    // The hash hands out its words in no fixed order, so equal counts and days are settled by the
    // word itself.
    std::sort(missed_.begin(), missed_.end(), [](const MissedWord& a, const MissedWord& b) {
        if (a.timesWrong != b.timesWrong)
            return a.timesWrong > b.timesWrong;
        if (a.lastWrong != b.lastWrong)
            return a.lastWrong > b.lastWrong;
        return a.word.compare(b.word, Qt::CaseInsensitive) < 0;
    });
}

QByteArray ProgressModel::csv() const {
    QString out =
        QStringLiteral("Date,Time,Person,Mode,List,Corrections,Percent,Word,Result,Typed\r\n");
    for (const StoredRun& run : runs_) {
        // The columns shared by a run's answers are built once. Mode and list names hold no comma
        // or quote and need no csvField. A row ends like "Test,This
        // week,no,80,friend,wrong,freind"; a run without answers adds no row.
        const QString head =
            QStringList{run.when.date().toString(Qt::ISODate),
                        run.when.time().toString(QStringLiteral("HH:mm:ss")),
                        csvField(run.person),
                        modeName(run.mode),
                        listName(run.list),
                        run.corrections ? QStringLiteral("yes") : QStringLiteral("no"),
                        QString::number(run.percent)}
                .join(QLatin1Char(','));
        for (const StoredAnswer& a : run.answers)
            out += head + QLatin1Char(',') + csvField(a.word) + QLatin1Char(',') +
                   (a.right ? QStringLiteral("right") : QStringLiteral("wrong")) +
                   QLatin1Char(',') + csvField(a.typed) + QStringLiteral("\r\n");
    }
    return out.toUtf8();
}
