// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct AppState;

/// "Speak unrecorded words" lives in a file of its own, speech.dat in the program folder (one
/// number line, " 1 " for on), so that spelopt.dat keeps its six lines.
/// Loads speakUnrecorded; a missing or unreadable file leaves it off.
void loadSpeechSetting(AppState& state);
/// Writes speakUnrecorded; false when it could not (see showSettingsUnwritten()).
bool saveSpeechSetting(const AppState& state);
