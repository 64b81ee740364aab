// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextList.h"

#include "DataFile.h"
#include "WordRules.h"

#include <QFileInfo>
#include <QSet>
#include <QStringDecoder>

namespace textlist {

Format formatOf(const QString& path) {
    return path.endsWith(QLatin1String(".csv"), Qt::CaseInsensitive) ? Format::Csv : Format::Text;
}

QString decode(const QByteArray& bytes, Encoding* used) {
    QStringDecoder utf8(QStringDecoder::Utf8);
    // Assigning to a QString is what runs the conversion; hasError() means something only after
    // that, so the two steps must keep this order.
    QString text = utf8(bytes);
    // One bad byte switches the whole text, not just that character: "café" saved as Windows-1252,
    // with byte E9 before the line end, is not valid UTF-8 and is decoded again from the start.
    const bool isUtf8 = !utf8.hasError();
    if (!isUtf8)
        text = datafile::decode1252(bytes);
    if (used)
        *used = isUtf8 ? Encoding::Utf8 : Encoding::Windows1252;
    return text;
}

// Walks the text once with two flags. While quoted is set, commas and line breaks are plain
// content; otherwise they close the cell or the row.
QList<QStringList> csvRows(const QString& text) {
    QList<QStringList> rows;
    QStringList row;
    QString cell;
    bool quoted = false;     // inside a quoted part of a cell
    bool rowStarted = false; // the current row has content or a separator
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == u'"') {
                // A doubled quote stands for one quote and the part goes on, so "say ""hi""" in
                // quotes reads as say "hi". The extra step skips the second of the pair.
                if (i + 1 < n && text.at(i + 1) == u'"') {
                    cell += u'"';
                    ++i;
                } else {
                    // Only the quoted part ends here, not the cell: characters before the next
                    // comma are still added, so "ab"cd gives abcd.
                    quoted = false;
                }
            } else {
                cell += c;
            }
            continue;
        }
        if (c == u'"') {
            quoted = true;
            // Needed for a last row that is just a pair of quotes: its cell is empty, yet the row
            // counts.
            rowStarted = true;
        } else if (c == u',') {
            row << cell;
            cell.clear();
            rowStarted = true;
        } else if (c == u'\r' || c == u'\n') {
            if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n')
                ++i;
            // A blank line thus becomes a row with one empty cell, which parse counts among the
            // blanks.
            row << cell;
            rows << row;
            row.clear();
            cell.clear();
            // Keeps a text that ends with a line break from gaining an empty row at the end.
            rowStarted = false;
        } else {
            cell += c;
            rowStarted = true;
        }
    }
    // A last row without its line end still counts; an unclosed quote runs to the end.
    if (rowStarted || !cell.isEmpty()) {
        row << cell;
        rows << row;
    }
    return rows;
}

namespace {

// Splits at the same line ends as csvRows but leaves quotes and commas alone. Empty lines in
// between are kept so that parse can count them.
QStringList textLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n')
            continue;
        lines << text.mid(start, i - start);
        if (c == u'\r' && i + 1 < n && text.at(i + 1) == u'\n')
            ++i;
        start = i + 1;
    }
    if (start < n)
        lines << text.mid(start);
    return lines;
}

bool isHeading(const QString& cell) {
    static const QSet<QString> headings{QStringLiteral("word"), QStringLiteral("words"),
                                        QStringLiteral("spelling"), QStringLiteral("spellings")};
    return headings.contains(cell.trimmed().toLower());
}

} // namespace

ReadResult parse(const QByteArray& bytes, Format format) {
    ReadResult out;
    if (bytes.size() > ReadResult::kMaxBytes) {
        out.problem = chosenfile::ReadProblem::TooLarge;
        return out;
    }
    const QString text = decode(bytes, &out.encoding);
    QStringList entries;
    if (format == Format::Csv) {
        const QList<QStringList> rows = csvRows(text);
        for (const QStringList& row : rows)
            entries << row.value(0);
        // Only the very first row can be a heading: after a blank first row, "Word" is read as an
        // ordinary entry. Plain text has no heading, so "word" on its first line is kept as a
        // word.
        if (!entries.isEmpty() && isHeading(entries.first())) {
            entries.removeFirst();
            out.headingSkipped = true;
        }
    } else {
        entries = textLines(text);
    }

    QSet<QString> seen;
    int judged = 0;
    for (const QString& entry : std::as_const(entries)) {
        const QString word = entry.trimmed();
        // Tested before the limit, so blank lines use up none of the 200 entries and are counted
        // as blanks even after it.
        if (word.isEmpty()) {
            ++out.blanks;
            continue;
        }
        if (judged == ReadResult::kMaxEntries) {
            ++out.beyondLimit;
            continue;
        }
        // Counts refused and repeated entries as well as kept ones: 200 entries with 30 refused
        // leave at most 170 words, and the 201st goes to beyondLimit.
        ++judged;
        // Named apart from other refusals: the user typed a sensible word that our list
        // files simply cannot store.
        if (!datafile::representable1252(word))
            out.unstorable << word;
        else if (!validateWord(word, nullptr))
            out.invalid << word;
        else if (seen.contains(word.toLower()))
            out.duplicates << word;
        else {
            // Only kept words are remembered, so an invalid word that appears twice is listed
            // twice in invalid and never in duplicates.
            seen.insert(word.toLower());
            out.words << word;
        }
    }
    return out;
}

ReadResult readFile(const QString& path) {
    const chosenfile::ReadResult file = chosenfile::read(path, ReadResult::kMaxBytes);
    if (file.problem != chosenfile::ReadProblem::None) {
        ReadResult out;
        out.problem = file.problem;
        return out;
    }
    return parse(file.bytes, formatOf(path));
}

QString soundBeside(const QString& listPath, const QString& word) {
    const QString name = word + QStringLiteral(".wav");
    // The word becomes part of a file name, so the name is checked before anything is looked up on
    // the disk.
    if (!datafile::isBareName(name))
        return QString();
    const QString folder = QFileInfo(listPath).absolutePath();
    if (!datafile::fileExists(folder, name))
        return QString();
    return datafile::resolve(folder, name);
}

QString csvCell(const QString& text) {
    const bool quote = text.contains(u',') || text.contains(u'"') || text.contains(u'\n') ||
                       text.contains(u'\r') || text != text.trimmed();
    if (!quote)
        return text;
    QString inner = text;
    // Must be done before the outer quotes are added, or those would be doubled too. The text a
    // "b" c is written as "a ""b"" c", which csvRows turns back into the original.
    inner.replace(QLatin1String("\""), QLatin1String("\"\""));
    return u'"' + inner + u'"';
}

namespace {
const QByteArray kBom = QByteArrayLiteral("\xEF\xBB\xBF");
const QString kLineEnd = QStringLiteral("\r\n");
} // namespace

// Writes no heading, because parse would read one back from a text file as a word.
QByteArray writeText(const QStringList& words) {
    QString text;
    for (const QString& word : words)
        text += word + kLineEnd;
    return text.toUtf8();
}

QByteArray writeCsv(const QStringList& words) {
    // The heading also protects the words when the file is read back: without it, a list starting
    // with "spelling" would lose that word to isHeading.
    QString text = QStringLiteral("Word") + kLineEnd;
    for (const QString& word : words)
        text += csvCell(word) + kLineEnd;
    return kBom + text.toUtf8();
}

// textlist::parse can read this file too: it skips the heading by its first cell and takes the
// words, leaving the hints out.
QByteArray writeWordHintCsv(const QList<ListEntry>& entries) {
    QString text = QStringLiteral("Word,Hint") + kLineEnd;
    for (const ListEntry& entry : entries)
        text += csvCell(entry.word) + u',' + csvCell(entry.hint) + kLineEnd;
    return kBom + text.toUtf8();
}

} // namespace textlist
