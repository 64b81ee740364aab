// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
// A word list file (<list>.wor): read, a batch appended, an entry deleted.
#include "FuzzSupport.h"
#include "WordList.h"

TW_FUZZ_QT_INIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzEnv env;
    env.state.activity = Activity::WordJumble;
    env.state.currentName = QStringLiteral("pets");
    env.store("pets.wor", data, size);
    readWordList(env.state, env.dialogs);
    deleteWord(env.state, env.dialogs, 1);
    env.store("pets.wor", data, size);
    appendWords(env.state, env.dialogs, {{QStringLiteral("CAT"), QStringLiteral("A pet")}});
    return 0;
}
