// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChildFont.h"

#include "AppState.h"
#include "DataFile.h"

#include <QFontDatabase>

namespace {
const QString kFile = QStringLiteral("font.dat");
const QString kAndika = QStringLiteral("Andika");
} // namespace

void loadFontSetting(AppState& state) {
    state.childLetters = datafile::readFlagFile(state.programFolder, kFile);
}

bool saveFontSetting(const AppState& state) {
    return datafile::writeFlagFile(state.programFolder, kFile, state.childLetters);
}

QString childFont(const AppState& state, const QString& fallback) {
    // Asked each time: a font installed while the program runs is used from the next screen.
    if (state.childLetters && QFontDatabase::hasFamily(kAndika))
        return kAndika;
    return fallback;
}
