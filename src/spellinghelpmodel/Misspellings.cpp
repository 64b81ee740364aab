// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Misspellings.h"

#include "AppState.h"
#include "DataFile.h"
#include "Dialogs.h"
#include "Log.h"

#include <algorithm>

namespace {
// Reads the quiz's word records from disk and turns them into rows of four texts. loadMisspellings
// fetches the bytes, passes them to parseMisspellings and reports a failure to the log and the
// user, while the parser itself stays silent. Rows parsed in spite of a failure are kept, so a
// caller can get a partial table with readFailed set.
const QString kFile = QStringLiteral("q.dat");

bool blank(const QString& s) {
    return s.trimmed().isEmpty();
}
} // namespace

bool Misspelling::usable() const {
    return std::none_of(fields.cbegin(), fields.cend(), blank);
}

int MisspellingsTable::usableCount() const {
    return int(
        std::count_if(rows.cbegin(), rows.cend(), [](const Misspelling& m) { return m.usable(); }));
}

QStringList MisspellingsTable::words() const {
    QStringList list;
    for (const Misspelling& m : rows)
        if (!blank(m.fields[0]))
            list << m.fields[0];
    return list;
}

QVector<Misspelling> parseMisspellings(const QByteArray& bytes) {
    // Blank lines go first: read as empty fields they would shift every later record.
    QByteArray text;
    text.reserve(bytes.size());
    for (const QByteArray& line : bytes.split('\n'))
        if (!line.trimmed().isEmpty())
            text += line + '\n';
    QVector<Misspelling> rows;
    datafile::FieldReader in(text);
    while (!in.atEnd()) {
        Misspelling m;
        // When the input runs out inside a record its remaining fields stay empty, so a partly
        // filled record is kept but is not usable().
        for (QString& f : m.fields) {
            const auto field = in.field();
            if (!field)
                break;
            f = *field;
        }
        if (!std::all_of(m.fields.cbegin(), m.fields.cend(), blank))
            rows << m;
    }
    return rows;
}

MisspellingsTable loadMisspellings(const QString& folder, Dialogs& dialogs) {
    MisspellingsTable table;
    // The extra byte tells a file over the limit from one of exactly the limit.
    auto bytes = datafile::readFile(folder, kFile, kMaxMisspellingsBytes + 1);
    if (bytes && bytes->size() > kMaxMisspellingsBytes) {
        // Without a line end in that range lastIndexOf gives -1 and the new length is 0, so no
        // rows are parsed.
        bytes->truncate(bytes->lastIndexOf('\n', kMaxMisspellingsBytes - 1) + 1);
        table.readFailed = true;
    }
    if (bytes)
        table.rows = parseMisspellings(*bytes);
    if (!bytes || table.rows.isEmpty())
        table.readFailed = true;
    if (table.readFailed) {
        qCWarning(logData) << "the misspellings file" << kFile << "cannot be read or is damaged";
        dialogs.message(QStringLiteral("Error. There was a problem opening the data file."),
                        msg::Icon::Exclamation);
    }
    return table;
}

QStringList loadMisspelledWords(AppState& state, Dialogs& dialogs) {
    return loadMisspellings(state.programFolder, dialogs).words();
}
