// Tarnwick's Spelling and Word Games
#pragma once

#include <QString>

struct AppState;

/// True when the program folder holds an ordinary file called name (any letter case).
bool fileExists(const AppState& state, const QString& name);

/// Makes the program folder the working folder again (a file dialog may have changed it).
void enterProgramFolder(const AppState& state);
