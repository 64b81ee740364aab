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
    state.childLetters = false;
    const auto bytes = datafile::readFile(state.programFolder, kFile, 4096);
    if (!bytes)
        return;
    datafile::FieldReader in(*bytes);
    const auto field = in.field();
    state.childLetters = field && datafile::leadingCount(*field) == 1;
}

bool saveFontSetting(const AppState& state) {
    datafile::LineWriter out;
    out.number(state.childLetters ? 1 : 0);
    return datafile::writeFile(state.programFolder, kFile, out.bytes());
}

QString childFont(const AppState& state, const QString& fallback) {
    // Asked each time: a font installed while the program runs is used from the next screen.
    if (state.childLetters && QFontDatabase::hasFamily(kAndika))
        return kAndika;
    return fallback;
}
