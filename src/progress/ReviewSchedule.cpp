// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReviewSchedule.h"

#include <QHash>

#include <algorithm>

namespace review {

QList<ReviewWord> words(const QList<StoredRun>& runs) {
    QList<ReviewWord> inReview;
    QHash<QString, qsizetype> at; // match key -> index in inReview
    QList<bool> learnt;
    QHash<QString, bool> here; // match key -> wrong in this run
    for (const StoredRun& run : runs) {
        const QDate day = run.when.date();
        // Within one run a wrong answer outweighs a right one of the same word.
        here.clear();
        QStringList order; // each word once, as first asked in the run
        for (const StoredAnswer& a : run.answers) {
            const QString key = matchKey(a.word);
            auto it = here.find(key);
            if (it == here.end()) {
                here.insert(key, !a.right);
                order << a.word;
            } else if (!a.right) {
                *it = true;
            }
        }
        for (const QString& word : order) {
            const QString key = matchKey(word);
            const auto found = at.constFind(key);
            if (here.value(key)) {
                if (found == at.constEnd()) {
                    at.insert(key, inReview.size());
                    inReview.append({word, 1, day.addDays(daysInBox(1))});
                    learnt.append(false);
                } else {
                    inReview[*found] = {word, 1, day.addDays(daysInBox(1))};
                    learnt[*found] = false;
                }
            } else if (run.list == RunList::Review && !run.corrections && found != at.constEnd() &&
                       !learnt[*found]) {
                ReviewWord& w = inReview[*found];
                w.word = word;
                if (w.box == kBoxes) {
                    learnt[*found] = true;
                } else {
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
