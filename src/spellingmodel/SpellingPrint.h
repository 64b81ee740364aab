// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class Dialogs;
class Printer;
struct AppState;
struct Services;

/// Printing of spelling lists, and the page helpers the results printout shares: one font
/// (Arial bold, or the children's font), positions in centimetres, whole lines.

/// Starts a document and sets family bold 14 at the top of the page, then the size the page
/// calls for (0.65 x width in cm when landscape, 13/24 x height in cm otherwise). With
/// spacesLine, a line of 31 spaces is printed at 14 points first. False when there is no
/// printer to print on. The resulting size is the normal size: printer.fontSize().
bool setUpPrintPage(Printer& printer, bool spacesLine = false,
                    const QString& family = QStringLiteral("Arial"));
/// The first line of a page: an empty line in the current font.
void startPrintPage(Printer& printer);
/// Prints text as one line: alignment 0 right-aligned, 1 left-aligned, 2 centred.
void printAligned(Printer& printer, const QString& text, int alignment);

/// "One or both of the spelling files for this person are missing!" unless currentName has
/// both list files; false after the message.
bool checkListFiles(const AppState& state, Dialogs& dialogs);

/// " There are no spellings in <name>'s current (or previous) spelling list."
void showNoSpellings(Dialogs& dialogs, const QString& name, bool previous);

/// "Print spelling list": the chosen person's current list (or the previous list with
/// usePrevious) as numbered lines under a title, after asking, in the children's font.
void printSpellingList(AppState& state, Services& services);
