// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "AppState.h"
#include "WordGamesState.h"

#include <QString>

#include <functional>
#include <optional>

struct AppState;
class Dialogs;
class PasswordGuard;

/// The table file of a game: "Hiscore.lst" for Word Jumble, otherwise "Hiscore2.lst".
QString highScoreFile(Activity activity);

/// True when the current game's table file holds scores (exists and is over 1 byte long).
bool hasHighScores(const AppState& state);

/// "There are no High Scores."
void showNoHighScores(Dialogs& dialogs);

/// What reading a table file gave: the places read over those of the table it started from.
struct HighScoreLoad {
    HighScoreTable table;
    bool complete = false; ///< false: missing, or shorter than six places
};

/// Reads the six places of game's table file in folder over start (places not read keep
/// what start holds).
HighScoreLoad loadHighScores(const QString& folder, Activity game, HighScoreTable start = {});

/// Writes table as game's table file in folder; a place never filled is written with the name
/// "****". Returns the table as written, or nothing when the write failed.
std::optional<HighScoreTable> saveHighScores(const QString& folder, Activity game,
                                             const HighScoreTable& table);

/// Reads the six places of the current game's file into highScores. A missing or short file
/// shows the reading-problem message, and the places not read keep what they held; returns
/// false then.
bool readHighScores(AppState& state, Dialogs& dialogs);

/// Asks "Type in your first name"; returns the name trimmed, with double quotes turned into
/// apostrophes and control characters into spaces (the table file cannot hold them), or an
/// empty text when cancelled or left blank.
QString askHighScoreName(Dialogs& dialogs);

/// Offers score to the current game's table: asks for a name when the score earns a place,
/// writes the file and then calls showTable (the caller shows the table screen; see
/// HighScoreScreen.h for the version that does). A score of 0, a score below all six places,
/// a cancelled name and a failed write (reported) show nothing. Returns whether the score
/// entered the table.
bool enterHighScore(AppState& state, Dialogs& dialogs, int score,
                    const std::function<void()>& showTable);

/// Empties the current game's table after asking; with protection on, the password is asked
/// first through guard, every time (without a guard a protected table is not cleared).
/// Returns whether it cleared.
bool clearHighScores(AppState& state, Dialogs& dialogs, PasswordGuard* guard);
