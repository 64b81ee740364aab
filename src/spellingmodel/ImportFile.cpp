// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ImportFile.h"

#include "DataFile.h"
#include "WordRules.h"

#include <QDir>
#include <QFileInfo>

#include <algorithm>

// Turns untrusted file bytes into a bounded word list, and picks the folder where the user starts
// looking for such a file.
ImportedWords parseImportFile(const QByteArray& bytes) {
    ImportedWords out;
    datafile::FieldReader in(bytes.left(ImportedWords::kMaxBytes));
    out.count = std::clamp(datafile::leadingCount(in.field().value_or(QString())), 0,
                           ImportedWords::kMaxWords);
    for (int i = 0; i < out.count; ++i) {
        if (in.atEnd()) {
            out.complete = false;
            break;
        }
        const QString word = in.field().value_or(QString()).trimmed();
        // A skipped word still uses up one of the count: 3 entries with one unusable give two
        // words, and complete stays true.
        if (!word.isEmpty() && validateWord(word, nullptr))
            out.words << word;
    }
    return out;
}

QString importStartFolder(const QString& home, const QString& programFolder) {
    // An empty path would make QDir mean the current directory, so it is ruled out first.
    if (!home.isEmpty()) {
        const QString own = QDir(home).filePath(QStringLiteral("tarnwickspellings"));
        if (QFileInfo(own).isDir())
            return own;
        if (QFileInfo(home).isDir())
            return home;
    }
    return programFolder;
}
