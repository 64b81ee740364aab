// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpeechSetting.h"

#include "AppState.h"
#include "DataFile.h"
#include "Dialogs.h"

namespace {
const QString kFile = QStringLiteral("speech.dat");
}

void loadSpeechSetting(AppState& state) {
    state.speakUnrecorded = 0;
    const auto bytes = datafile::readFile(state.programFolder, kFile, 4096);
    if (!bytes)
        return;
    datafile::FieldReader in(*bytes);
    const auto field = in.field();
    state.speakUnrecorded = field && datafile::leadingCount(*field) == 1 ? 1 : 0;
}

bool saveSpeechSetting(const AppState& state, Dialogs& dialogs) {
    datafile::LineWriter out;
    out.number(state.speakUnrecorded == 1 ? 1 : 0);
    const bool ok = datafile::writeFile(state.programFolder, kFile, out.bytes());
    if (!ok)
        dialogs.message(QStringLiteral("Error writing data to disc."), msg::Icon::Exclamation);
    return ok;
}
