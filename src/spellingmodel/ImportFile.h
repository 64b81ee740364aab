// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

/// A spelling file as the import reads it (the layout of a list file: a count line, then one
/// word per line), whatever its bytes.
struct ImportedWords {
    static constexpr int kMaxWords = 200;
    static constexpr qint64 kMaxBytes = 30200; ///< larger files are refused before reading

    int count = 0;        ///< the count line by the leading-number rule, cut to 0..200
    QStringList words;    ///< the usable words in file order, trimmed
    bool complete = true; ///< false: the file ended before its count
};

/// Reads a spelling file's bytes. A word that is empty after trimming, or holds a character a
/// word may not hold (see validateWord), is skipped without a message; duplicates stay. Never
/// fails: at worst the result is empty. This is what a fuzz target should call.
ImportedWords parseImportFile(const QByteArray& bytes);

/// Where the import's file dialog starts: home/tarnwickspellings when that folder exists,
/// else home when it exists, else the program folder.
QString importStartFolder(const QString& home, const QString& programFolder);
