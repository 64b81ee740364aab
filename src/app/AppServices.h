// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QApplication;

/// Builds the real services and the one program state, shows the title screen and runs the
/// program until a screen ends it. Returns the exit code. dataFolder, when given, is the
/// program folder instead of the usual one.
int runProgram(QApplication& app, const QString& dataFolder = {});

#include <functional>

struct AppState;
struct Services;
class Dialogs;
class InstanceLock;
class WordSoundLookup;

/// The single-copy check: takes the lock, or returns true when another copy holds it (the
/// program then ends at once). That copy is first asked through reachRunningCopy to come
/// to the front; only when it cannot be reached is the "already running" message shown.
bool refuseSecondCopy(InstanceLock& lock, Dialogs& dialogs,
                      const std::function<bool()>& reachRunningCopy = {});

/// The start-up steps after the single-copy check: enter the program folder, remove the
/// temporary files of saves cut short, reset the options that every start begins without,
/// and load the settings.
void startProgramState(AppState& state);

/// What runs once an activity's screen has opened: the activity's names registry is loaded
/// and, for Spelling, list files of the old naming are renamed.
std::function<void(int activity)> activityLoader(AppState& state, Services& services,
                                                 WordSoundLookup& lookup);
