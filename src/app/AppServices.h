// Tarnwick's Spelling and Word Games
#pragma once

class QApplication;

/// Builds the real services and the one program state, shows the title screen and runs the
/// program until a screen ends it. Returns the exit code.
int runProgram(QApplication& app);

struct AppState;
class Dialogs;

/// The start-up steps after the single-copy check: enter the program folder, reset the
/// options that every start begins without, and load the settings.
void startProgramState(AppState& state, Dialogs& dialogs);
