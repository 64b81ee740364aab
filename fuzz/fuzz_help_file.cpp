// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
// A help file (*.hyp): topics read into entries.
#include "FuzzSupport.h"
#include "HelpFile.h"

TW_FUZZ_QT_INIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzEnv env;
    env.store("Start.hyp", data, size);
    (void)loadHelpTopic(env.state.programFolder, 5);
    return 0;
}
