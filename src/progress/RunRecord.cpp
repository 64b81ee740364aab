// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "RunRecord.h"

QString matchKey(const QString& text) {
    return text.toCaseFolded();
}

QList<StoredAnswer> answersOf(const RunRecord& run) {
    QList<StoredAnswer> answers;
    answers.reserve(run.words.size());
    for (const QString& word : run.words)
        answers.append({word, true, {}});
    for (const WrongAnswer& wrong : run.wrong) {
        // Only an entry still marked right is taken, compared letter for letter, so repeats each
        // use up one. With "cat" asked twice and wrong three times, both entries turn wrong and a
        // third is appended.
        auto it = std::find_if(answers.begin(), answers.end(), [&](const StoredAnswer& a) {
            return a.right && a.word == wrong.word;
        });
        if (it != answers.end())
            *it = {wrong.word, false, wrong.typed};
        else
            answers.append({wrong.word, false, wrong.typed});
    }
    return answers;
}
