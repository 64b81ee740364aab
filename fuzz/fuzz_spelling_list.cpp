// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
// A person's spelling lists: <name>.spl and <name>.old, loaded, saved and rolled over.
#include "FuzzSupport.h"
#include "SpellingList.h"
#include "WordSoundLookup.h"

// The first input byte is spent on option bits and the rest becomes the content of both list files
// of one person. The list is loaded under those options, then either saved with roll-over or, when
// it holds a word, cut by one entry.
TW_FUZZ_QT_INIT

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    FuzzEnv env;
    env.state.activity = Activity::Spelling;
    env.state.currentName = QStringLiteral("Ann");
    const bool previous = data[0] & 1;
    env.store(previous ? "Ann.old" : "Ann.spl", data + 1, size - 1);
    // Both files hold the same bytes, so bit 0 decides only the writing order and which list is
    // loaded.
    env.store(previous ? "Ann.spl" : "Ann.old", data + 1, size - 1);
    NoWordSounds lookup;
    SpellingList list(env.state, env.services, lookup);
    env.state.usePrevious = previous ? WhichList::Previous : WhichList::Current;
    env.state.canRecord = true;
    const bool checkSounds = (data[0] >> 1) & 1;
    const bool ask = (data[0] >> 3) & 1;
    // A first byte of 0x0A sets bits 1 and 3, giving Ask; bit 4 is clear, so the callback answers
    // false.
    list.loadList({.missingSound = !checkSounds ? MissingSound::Ignore
                                   : ask        ? MissingSound::Ask
                                                : MissingSound::Refuse,
                   .goOnWithoutSound = [&] { return bool((data[0] >> 4) & 1); }});
    if (data[0] & 4) {
        list.removeDroppedSounds(
            list.saveList(WhichList::Current, {.rollOverFirst = true}).dropped);
    } else if (!env.state.spellings.isEmpty()) {
        list.deleteSpelling(0);
    }
    return 0;
}
