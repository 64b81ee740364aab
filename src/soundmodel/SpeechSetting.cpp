// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpeechSetting.h"

#include "AppState.h"
#include "DataFile.h"

namespace {
const QString kFile = QStringLiteral("speech.dat");
}

void loadSpeechSetting(AppState& state) {
    state.speakUnrecorded = false;
    const auto bytes = datafile::readFile(state.programFolder, kFile, 4096);
    if (!bytes)
        return;
    datafile::FieldReader in(*bytes);
    const auto field = in.field();
    state.speakUnrecorded = field && datafile::leadingCount(*field) == 1;
}

bool saveSpeechSetting(const AppState& state) {
    datafile::LineWriter out;
    out.number(state.speakUnrecorded ? 1 : 0);
    return datafile::writeFile(state.programFolder, kFile, out.bytes());
}
