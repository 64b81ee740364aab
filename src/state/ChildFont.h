// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

struct AppState;

/// "Letters as children write them" lives in a file of its own, font.dat in the program folder
/// (one number line, " 1 " for on), so that spelopt.dat keeps its six lines.
/// Loads childLetters; a missing or unreadable file leaves it off.
void loadFontSetting(AppState& state);
/// Writes childLetters; false when it could not (see showSettingsUnwritten()).
bool saveFontSetting(const AppState& state);

/// The family the children's words are shown and printed in: Andika while the setting is on
/// and the font is installed, else fallback.
QString childFont(const AppState& state, const QString& fallback = QStringLiteral("Arial"));
