// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "RunRecord.h"

#include <QDate>
#include <QList>
#include <QStringList>

/// A word waiting in review: its Leitner box (1 to 5) and the day it is due.
struct ReviewWord {
    QString word; ///< as it was last asked
    int box = 1;
    QDate due;
    bool operator==(const ReviewWord&) const = default;
};

/// The review schedule, worked out afresh from a person's runs (oldest first), so it never
/// needs storing. A word got wrong in any run goes to box 1, due the next day; a right answer
/// in a review run moves it up a box (boxes 1 to 5 wait 1, 2, 4, 8 and 16 days); a word
/// right in a review from box 5 is learnt and leaves review until it goes wrong again.
/// Words match in any letter case. Answers outside review runs move no word up, nor do those
/// of a corrections run after a review: the child has just been shown the word.
namespace review {

constexpr int kBoxes = 5;
constexpr int kMostDue = 20;

/// Days a word waits in box (1..kBoxes).
constexpr int daysInBox(int box) {
    return 1 << (box - 1);
}

/// Every word in review, in the order they first went wrong.
QList<ReviewWord> words(const QList<StoredRun>& runs);

/// The words due on today, most overdue first (then the lower box, then alphabetical), at
/// most `most` of them.
QStringList dueWords(const QList<StoredRun>& runs, QDate today, int most = kMostDue);

/// How many words are due on today, without a limit.
int dueCount(const QList<StoredRun>& runs, QDate today);

} // namespace review
