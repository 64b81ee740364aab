// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ListEntry.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

/// The desktop's vocabulary files (KVTML 2, as the KDE education programs install them):
/// reading one, finding the installed ones, and turning one into a word list for the games.
/// The XML is treated as hostile: no entity of a DTD is expanded or fetched, and depth, size
/// and entry count are bounded.
namespace kvtml {

enum class Problem {
    None,
    Missing,    ///< no such file
    NotAFile,   ///< a folder, a FIFO, a device
    TooLarge,   ///< more than kMaxBytes
    Unreadable, ///< cannot be opened or read
    Malformed,  ///< not well-formed XML, or nested deeper than kMaxDepth
    Unsafe,     ///< a DTD with declarations of its own, or a reference to an entity
    NotKvtml,   ///< well-formed, but its root is not <kvtml> of version 2
};

struct Document {
    static constexpr qint64 kMaxBytes = 4 * 1024 * 1024;
    static constexpr int kMaxDepth = 32;
    static constexpr int kMaxEntries = 10000;    ///< later entries are not read
    static constexpr int kMaxFieldLength = 1000; ///< longer texts are cut to this

    Problem problem = Problem::None;
    QString title;            ///< the title of <information>, trimmed
    QList<ListEntry> entries; ///< per entry: its first translation's text and comment, trimmed
};

/// Reads a KVTML document from bytes. Never fails: this is what a fuzz target calls.
Document parse(const QByteArray& bytes);

/// Reads the file at path without blocking on anything that is not an ordinary file.
Document readFile(const QString& path);

struct Installed {
    QString path;
    QString title; ///< the file's title, or its name without ".kvtml" when it has none
};

/// The folders where the desktop installs English vocabularies: apps/kvtml/en under each
/// data folder of the desktop (XDG_DATA_HOME, XDG_DATA_DIRS), most important first.
QStringList vocabularyFolders();

/// The readable *.kvtml files of folders that hold at least one entry with both a word and a
/// description, sorted by title; a file name found in an earlier folder hides the same name
/// in later ones, as the desktop's data folders override.
QList<Installed> vocabulariesIn(const QStringList& folders);

/// vocabulariesIn(vocabularyFolders()): empty when none are installed.
inline QList<Installed> installedVocabularies() {
    return vocabulariesIn(vocabularyFolders());
}

/// The word and hint as a word list stores them, or nothing when the game's entry rules
/// refuse them. The word lists screen passes the rules of its word-and-hint dialog.
using EntryRule = std::function<std::optional<ListEntry>(const QString& word, const QString& hint)>;

struct WordListImport {
    static constexpr int kMaxNames = 40;    ///< the names registry holds no more
    static constexpr int kMaxEntries = 400; ///< a word list holds no more

    bool registryFull = false; ///< no name was free: nothing else is set
    QString name;              ///< the new list's name, free among the names given
    QList<ListEntry> entries;  ///< what the rules accepted, in file order, each word once
    QStringList skipped;       ///< the words refused by the rules or repeated, in file order
    int beyondLimit = 0;       ///< accepted entries after the first kMaxEntries, left out
};

/// A name for a list from a title: the characters a name may not hold removed (\ / : * < > ?
/// | " , control characters and anything Windows-1252 cannot store), spaces collapsed, cut to
/// 20 characters (at a word's end when it can); fallback, cleaned the same way, when that
/// leaves no usable name, and "Vocabulary" when neither does.
QString nameFromTitle(const QString& title, const QString& fallback);

/// name, or name with " 2", " 3" ... (cut to stay within 20 characters) when a name of
/// taken already has it, ignoring case.
QString uniqueName(const QString& name, const QStringList& taken);

/// Turns a document into a new word list: named from its title (or fallbackName) and unique
/// among taken, every entry passed through rule.
WordListImport toWordList(const Document& document, const QString& fallbackName,
                          const QStringList& taken, const EntryRule& rule);

} // namespace kvtml
