// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
// The names registry: names_.dat for people, wornames.lst for word lists.
#include "FuzzSupport.h"
#include "NamesRegistry.h"
#include "SpellingList.h"
#include "WordSoundLookup.h"

TW_FUZZ_QT_INIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    FuzzEnv env;
    const bool people = data[0] & 1;
    env.state.activity = people ? Activity::Spelling : Activity::WordJumble;
    env.store(people ? "names_.dat" : "wornames.lst", data + 1, size - 1);
    NamesRegistry registry(env.state, env.services);
    NamesRegistry::loadNamesOrOfferEmpty(registry, env.dialogs);
    if (people) {
        NoWordSounds lookup;
        SpellingList(env.state, env.services, lookup).renameOldListFiles();
    }
    registry.saveNames();
    return 0;
}
