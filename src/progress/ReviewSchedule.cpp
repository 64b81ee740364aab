// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReviewSchedule.h"

#include <QHash>
#include <QVarLengthArray>

#include <algorithm>

namespace review {

// Replays the runs in the order given, keeping one entry per match key. The lists inReview and
// learnt grow together and lose no entry before the end, so an index held in the hash stays valid,
// and a word that goes wrong again after being learnt keeps its first place.
QList<ReviewWord> words(const QList<StoredRun>& runs) {
    QList<ReviewWord> inReview;
    QHash<QString, qsizetype> at; // match key -> index in inReview
    QList<bool> learnt;
    struct Asked {
        QString key;
        const QString* word; ///< as first asked in the run
        bool wrong;
    };
    QVarLengthArray<Asked, 64> asked;
    for (const StoredRun& run : runs) {
        const bool review = run.list == RunList::Review && !run.corrections;
        // Outside a review only a wrong answer moves a word: most runs need no more look.
        if (!review && std::all_of(run.answers.begin(), run.answers.end(),
                                   [](const StoredAnswer& a) { return a.right; }))
            continue;
        const QDate day = run.when.date();
        // Each word once, as first asked; within one run a wrong answer outweighs a right one.
        asked.clear();
        // The word pointers lead into this run's answers, so they hold only until the list is
        // cleared for the next run.
        for (const StoredAnswer& a : run.answers) {
            QString key = matchKey(a.word);
            const auto it = std::find_if(asked.begin(), asked.end(),
                                         [&](const Asked& x) { return x.key == key; });
            if (it == asked.end())
                asked.append({std::move(key), &a.word, !a.right});
            else if (!a.right)
                it->wrong = true;
        }
        for (const Asked& x : asked) {
            if (x.wrong) {
                const auto found = at.constFind(x.key);
                if (found == at.constEnd()) {
                    at.insert(x.key, inReview.size());
                    inReview.append({*x.word, 1, day.addDays(daysInBox(1))});
                    learnt.append(false);
                } else {
                    // From whatever box, and even if already learnt, the word starts over: wrong
                    // on 10 March, it is due on 11 March.
                    inReview[*found] = {*x.word, 1, day.addDays(daysInBox(1))};
                    learnt[*found] = false;
                }
            } else if (review) {
                const auto found = at.constFind(x.key);
                // A right answer cannot bring a word into review, nor bring a learnt one back.
                if (found == at.constEnd() || learnt[*found])
                    continue;
                ReviewWord& w = inReview[*found];
                w.word = *x.word;
                if (w.box == kBoxes) {
                    learnt[*found] = true;
                } else {
                    // The box goes up first, as the wait is that of the new box, counted from the
                    // day of the run and not from the old due day: box 1 right on 10 March becomes
                    // box 2, due on 12 March.
                    ++w.box;
                    w.due = day.addDays(daysInBox(w.box));
                }
            }
        }
    }
    QList<ReviewWord> out;
    for (qsizetype i = 0; i < inReview.size(); ++i)
        if (!learnt[i])
            out.append(inReview[i]);
    return out;
}

QStringList dueWords(const QList<StoredRun>& runs, QDate today, int most) {
    QList<ReviewWord> due;
    for (const ReviewWord& w : words(runs))
        if (w.due <= today)
            due.append(w);
    std::stable_sort(due.begin(), due.end(), [](const ReviewWord& a, const ReviewWord& b) {
        if (a.due != b.due)
            return a.due < b.due;
        if (a.box != b.box)
            return a.box < b.box;
        return a.word.compare(b.word, Qt::CaseInsensitive) < 0;
    });
    QStringList out;
    for (const ReviewWord& w : due) {
        // A limit of 0 or less gives an empty list.
        if (out.size() >= most)
            break;
        out << w.word;
    }
    return out;
}

int dueCount(const QList<StoredRun>& runs, QDate today) {
    const QList<ReviewWord> all = words(runs);
    return int(
        std::count_if(all.begin(), all.end(), [&](const ReviewWord& w) { return w.due <= today; }));
}

} // namespace review
