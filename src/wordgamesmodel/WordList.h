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

/// What loading a list file gave.
struct LoadResult {
    WordList list;             ///< empty when the file could not be read
    bool readFailed = false;   ///< could not be read: damaged, not empty; do not write over it
    bool repaired = false;     ///< shorter than its count: rewritten with the entries it holds
    bool repairFailed = false; ///< ... and that rewrite failed
};

/// Loads "<listName>.wor" from folder. A file shorter than its count is rewritten at once with
/// the entries it holds; a count above 400 reads the first 400 and leaves the file alone.
LoadResult loadWordList(const QString& folder, const QString& listName);

/// Replaces "<listName>.wor" in folder with list. On failure the old file stays whole.
bool saveWordList(const QString& folder, const QString& listName, const WordList& list);

struct ReadOptions {
    bool quietWhenEmpty = false; ///< adding a word: an empty list is no news
};

/// Loads the list file of currentName into currentWordList and says what went wrong: the
/// read error, the disk error of a failed repair, and an empty list unless quietWhenEmpty.
LoadResult readWordList(AppState& state, Dialogs& dialogs, ReadOptions options = {});

/// Saves currentWordList as the list file of currentName; on failure shows the disk-error
/// message and returns false.
bool writeWordList(AppState& state, Dialogs& dialogs);

/// Puts batch (1 to 50 entries, in the order entered) in front of the entries stored in the
/// list file of currentName and writes the file; past 400 the oldest entries are dropped
/// with a warning. currentWordList is not used. If the stored list cannot be read completely
/// nothing is written. Returns whether the file was written.
bool appendWords(AppState& state, Dialogs& dialogs, const QList<WordEntry>& batch);

/// Removes entry k (from 0) of currentWordList, keeping the order of the others, and writes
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
