// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ChosenFile.h"
#include "ListEntry.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

/// Spelling lists as other programs write them: plain text with one word per line, or CSV
/// whose first column holds the words. Reading applies the import's rules and returns what it
/// kept and what it left out; the caller chooses the messages. The 50-word limit of a current
/// list is the import screen's, applied when words move into the list.
namespace textlist {

enum class Format { Text, Csv };

/// Csv for a name ending in ".csv" (any case), Text for anything else.
Format formatOf(const QString& path);

/// How the bytes were read: UTF-8 when they are valid UTF-8, Windows-1252 otherwise.
enum class Encoding { Utf8, Windows1252 };

struct ReadResult {
    static constexpr int kMaxEntries = 200;    ///< the entries an import reads at most
    static constexpr qint64 kMaxBytes = 30200; ///< larger files are refused before reading

    chosenfile::ReadProblem problem = chosenfile::ReadProblem::None;
    Encoding encoding = Encoding::Utf8;
    QStringList words;           ///< the usable words in file order, trimmed, each once
    QStringList unstorable;      ///< words skipped for characters Windows-1252 cannot hold
    QStringList invalid;         ///< words skipped for a character a word may not hold
    QStringList duplicates;      ///< words skipped as repeats (ignoring case) of an earlier one
    int blanks = 0;              ///< empty lines or cells skipped
    int beyondLimit = 0;         ///< entries after the first kMaxEntries, not read
    bool headingSkipped = false; ///< a CSV's first row was taken as a heading
};

/// The text of bytes: UTF-8 (a byte-order mark dropped) when they decode without error,
/// otherwise Windows-1252.
QString decode(const QByteArray& bytes, Encoding* used = nullptr);

/// The rows of a CSV text, each a list of cells (RFC 4180: commas between cells, cells in
/// double quotes may hold commas, line breaks and doubled quotes). Lines end CR LF, LF or CR.
QList<QStringList> csvRows(const QString& text);

/// Reads a list's bytes: for Text every line is one entry; for Csv the first cell of every
/// row, after a heading row when its first cell is "Word", "Words", "Spelling" or
/// "Spellings" (any case). Entries are trimmed; the first kMaxEntries non-blank entries are
/// judged. Never fails: this is what a fuzz target calls.
ReadResult parse(const QByteArray& bytes, Format format);

/// Reads the file at path (see chosenfile::read) in the format its name gives.
ReadResult readFile(const QString& path);

/// The sound recorded beside a list file for word: <folder of listPath>/<word>.wav matched
/// without regard to case, when it is an ordinary file; otherwise empty.
QString soundBeside(const QString& listPath, const QString& word);

/// Words as UTF-8 text, one per line, CR LF line ends.
QByteArray writeText(const QStringList& words);
/// Words as UTF-8 CSV (with a byte-order mark, so spreadsheet programs see the accents): a
/// heading row "Word", then one row per word.
QByteArray writeCsv(const QStringList& words);
/// Word-list entries as UTF-8 CSV: a heading row "Word,Hint", then one row per entry.
QByteArray writeWordHintCsv(const QList<ListEntry>& entries);

/// One CSV cell, quoted when it holds a comma, a quote, a line break or surrounding spaces.
QString csvCell(const QString& text);

} // namespace textlist
