// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file (spelopt.dat): loaded, then saved back.
#include "FuzzSupport.h"
#include "SettingsFile.h"

TW_FUZZ_QT_INIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzEnv env;
    env.store("spelopt.dat", data, size);
    SettingsFile settings(env.state);
    (void)settings.firstRun();
    settings.loadSettings();
    settings.saveSettings();
    return 0;
}
