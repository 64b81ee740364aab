// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Form.h"

class Dialogs;
struct AppState;
struct Services;

/// The About message of the Help menus.
void showAbout(Dialogs& dialogs);

/// The information screen about the maker's other programs, shown from the chooser's File menu.
class OtherProgramsScreen : public Form {
    Q_OBJECT
  public:
    OtherProgramsScreen(AppState& state, Services& services);
};
