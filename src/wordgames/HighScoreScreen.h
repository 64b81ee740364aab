// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Form.h"

struct AppState;
struct Services;
class QListWidget;

/// The high-score table `hiscor` of the current word game: names best first in `List2`, their
/// scores beside them in `List1`, the game's name as heading. It reads the table when it is
/// built; OK closes it. Shown modally.
class HighScoreScreen : public Form {
    Q_OBJECT
  public:
    HighScoreScreen(AppState& state, Services& services, QWidget* parent = nullptr);

  private:
    AppState& state_;
    Services& services_;
    QListWidget* names_ = nullptr;
    QListWidget* scores_ = nullptr;
};

/// The "&View High Scores" command of both games: the current game's table, modally.
void showHighScores(AppState& state, Services& services, QWidget* parent = nullptr);

/// Offers score to the current game's table (see HighScoreTable.h) and shows the table when
/// the score entered it. Returns whether it did.
bool enterHighScore(AppState& state, Services& services, int score, QWidget* parent = nullptr);
