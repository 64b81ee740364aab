// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
// An imported spelling file: any bytes a parent may pick in the open-file dialog.
#include "ImportFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const ImportedWords words =
        parseImportFile(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    // Every word kept must be safe to become a file name beside the list.
    for (const QString& word : words.words)
        if (word.isEmpty() || word.contains(QLatin1Char('/')) || word == QLatin1String(".") ||
            word == QLatin1String(".."))
            __builtin_trap();
    if (words.words.size() > ImportedWords::kMaxWords)
        __builtin_trap();
    return 0;
}
