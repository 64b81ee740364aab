// Tarnwick's Spelling and Word Games
#pragma once

class QApplication;

/// Builds the real services and the one program state, shows the title screen and runs the
/// program until a screen ends it. Returns the exit code.
int runProgram(QApplication& app);
