// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
// The high-score tables (Hiscore.lst, Hiscore2.lst).
#include "FuzzSupport.h"
#include "HighScoreTable.h"

TW_FUZZ_QT_INIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzEnv env;
    env.state.activity = size > 0 && (data[0] & 1) ? Activity::FindTheWord : Activity::WordJumble;
    env.store(highScoreFile(env.state.activity), data, size);
    if (hasHighScores(env.state))
        readHighScores(env.state, env.dialogs);
    return 0;
}
