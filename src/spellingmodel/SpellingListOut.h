// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "TextList.h"

#include <QString>

struct AppState;
struct Services;
class SpellingList;

/// A person's spelling list going out of the program: as a text or CSV file for another
/// program, or as a practice sheet on paper. Each is a menu command of the spelling screen
/// for the chosen person (currentName) and shows its own messages.

/// Writes the current list (the previous one while usePrevious says so) as UTF-8 text, one
/// word per line, or as CSV, to a file the person chooses.
void exportSpellingList(AppState& state, Services& services, const SpellingList& list,
                        textlist::Format format);

/// Prints the current list as a Look, Say, Cover, Write, Check sheet, headed with the name as
/// the child sees it and today's date.
void printSpellingPracticeSheet(AppState& state, Services& services, const SpellingList& list,
                                const QString& fontFamily = QStringLiteral("Arial"));
