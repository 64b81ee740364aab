// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
// The misspellings file q.dat, damaged or hand-edited.
#include "Misspellings.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto rows =
        parseMisspellings(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    int usable = 0;
    for (const Misspelling& row : rows)
        usable += row.usable() ? 1 : 0;
    (void)usable;
    return 0;
}
