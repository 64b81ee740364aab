// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

#include <array>

struct AppState;
class Dialogs;

/// One record of q.dat: a word's correct spelling and three common misspellings of it.
struct Misspelling {
    std::array<QString, 4> fields;
    /// The quiz asks only records with all four texts; anything less would leave a label
    /// without a spelling or the correct one missing.
    bool usable() const;
};

/// The records of q.dat in file order, and whether the whole file could be read.
struct MisspellingsTable {
    QVector<Misspelling> rows;
    bool readFailed = false; ///< missing, unreadable, empty or cut short: the rows read stay
    int usableCount() const;
    /// The correct spellings, one per record that has one, in file order.
    QStringList words() const;
};

/// q.dat is read up to this size; a larger file is cut at its last whole line before it and
/// counts as not fully read.
constexpr qsizetype kMaxMisspellingsBytes = 256 * 1024;

/// The records in bytes: four free-format fields each (a comma or a line end ends a field,
/// a field may be quoted); blank records are skipped. Never reports anything; a fuzz target
/// feeds it any bytes.
QVector<Misspelling> parseMisspellings(const QByteArray& bytes);

/// Reads q.dat from folder. A missing, unreadable, empty or oversized file shows "Error.
/// There was a problem opening the data file." and gives the records read before the fault.
MisspellingsTable loadMisspellings(const QString& folder, Dialogs& dialogs);

/// The list of "&Commonly misspelled words": the correct spellings of q.dat in file order,
/// for the word picker titled "Commonly misspelled words.".
QStringList loadMisspelledWords(AppState& state, Dialogs& dialogs);
