// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
// A sound file as the player reads it.
#include "FuzzSupport.h"
#include "WaveFile.h"

TW_FUZZ_QT_INIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzEnv env;
    env.store("a.wav", data, size);
    (void)readWaveFile(env.path("a.wav"));
    return 0;
}
