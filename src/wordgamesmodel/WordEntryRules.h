// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class Dialogs;

/// The entry rules of the two dialogs that take new word-list entries, around the character
/// tests of WordList.h. Each check runs in its dialog's order, shows the message of the first
/// rule that fails and names the box that should get the focus; the dialogs do the rest.

/// The box a refused entry sends the focus to.
enum class EntryBox { None, Word, Hint };

struct EntryCheck {
    bool accepted = false;
    EntryBox focus = EntryBox::None;
    QString word; ///< trimmed; upper case once the word has passed
    QString hint; ///< trimmed; first letter in capitals once accepted
};

/// Upper case as a list file can hold it: letters with no single Windows-1252 capital (ß, µ)
/// stay as they are, so a word never changes its length or becomes unstorable.
QString listUpper(const QString& text);

/// The hint as stored: its first character in capitals.
QString capitaliseHint(const QString& hint);

/// The word-and-hint dialog's rules: no spaces, 2 to 12 characters, the word's characters,
/// then a hint of 1 to 40 characters and its characters.
EntryCheck checkWordAndHint(const QString& word, const QString& hint, Dialogs& dialogs);
/// The same rules without a message: for entries read from a file.
EntryCheck checkWordAndHint(const QString& word, const QString& hint);

/// The batch editor's rules, in its own order and words: no spaces, the word's characters,
/// not empty, at most 12, at least 2 and not a number, then the hint's characters, at most 40,
/// not empty.
EntryCheck checkBatchEntry(const QString& word, const QString& hint, Dialogs& dialogs);
