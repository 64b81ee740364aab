// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class Dialogs;

/// The character test for a spelling word or phrase: none of " \ , * : / | > < ?, no control
/// characters, nothing Windows-1252 cannot store, and not "." or ".." (a word names its sound
/// file). With dialogs, a refusal shows the invalid-character message; without, it is silent.
bool validateWord(const QString& text, Dialogs* dialogs);

/// The length and number rule for a typed word: 2 to 24 characters once surrounding spaces are
/// removed, and no leading number greater than 0. With dialogs, a refusal shows its message.
bool checkWordLength(const QString& text, Dialogs* dialogs);

/// The path rule for a person's or word list's name, typed or read from a file: a plain file
/// name (see datafile::isBareName) with none of \ / : * < > ? | " , no control characters and
/// nothing Windows-1252 cannot store. Only such a name becomes a file or folder name.
bool isPathName(const QString& name);
