// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpeechSetting.h"

#include "AppState.h"
#include "DataFile.h"

namespace {
// Keeps the file name in one place, so that loading and saving speakUnrecorded through datafile
// address the same file in the program folder.
const QString kFile = QStringLiteral("speech.dat");
}

void loadSpeechSetting(AppState& state) {
    state.speakUnrecorded = datafile::readFlagFile(state.programFolder, kFile);
}

bool saveSpeechSetting(const AppState& state) {
    return datafile::writeFlagFile(state.programFolder, kFile, state.speakUnrecorded);
}
