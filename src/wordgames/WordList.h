// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

#include "WordGamesState.h"

struct AppState;
class Dialogs;

/// One new entry handed to appendWords.
struct WordEntry {
    QString word;
    QString hint;
};

/// The file of a word list: "<list name>.wor" in the program folder.
QString wordListFile(const QString& listName);

/// Loads the list file of currentName into currentWordList. A file shorter than its count is
/// rewritten at once with the entries it holds; a count above 400 reads the first 400 and
/// leaves the file alone. An empty list says so unless addWordMode is 1; a file that cannot
/// be read says so and leaves the list empty. Returns the number of entries loaded; with
/// readFailed, also whether the file could not be read (an empty list is no failure), so that a
/// caller about to write the list does not replace a damaged file that still holds entries.
int readWordList(AppState& state, Dialogs& dialogs, bool* readFailed = nullptr);

/// Replaces the list file of currentName with currentWordList. On failure the old file stays
/// whole and the disk-error message is shown; returns false.
bool writeWordList(AppState& state, Dialogs& dialogs);

/// Puts batch (1 to 50 entries, in the order entered) in front of the entries stored in the
/// list file of currentName and writes the file; past 400 the oldest entries are dropped
/// with a warning. currentWordList is not used. If the stored list cannot be read completely
/// nothing is written. Returns whether the file was written.
bool appendWords(AppState& state, Dialogs& dialogs, const QList<WordEntry>& batch);

/// Removes entry k (1-based) of currentWordList, keeping the order of the others, and writes
/// the file. Returns false (changing nothing) when k is not an entry, or when the write failed.
bool deleteWord(AppState& state, Dialogs& dialogs, int k);

/// The character test for a list word: letters (accented ones, hyphen and apostrophe too),
/// none of " \ * : / | > < ? . , or a digit, no control characters, nothing Windows-1252
/// cannot store. Spaces, length and case are the callers' rules. With dialogs, a refusal
/// shows the invalid-character message; without, it is silent.
bool validateListWord(const QString& text, Dialogs* dialogs);

/// The character test for a hint: no double quote, "#" or "*", no control characters (a line
/// break would split the entry in the file), nothing Windows-1252 cannot store. With dialogs,
/// a refusal shows its message.
bool validateHint(const QString& text, Dialogs* dialogs);
