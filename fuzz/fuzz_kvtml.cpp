// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
// A vocabulary file (KVTML) from the desktop or chosen in a file dialog, made a word list.
#include "Kvtml.h"
#include "WordRules.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const kvtml::Document d =
        kvtml::parse(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (d.problem != kvtml::Problem::None && (!d.title.isEmpty() || !d.entries.isEmpty()))
        __builtin_trap();
    if (d.entries.size() > kvtml::Document::kMaxEntries)
        __builtin_trap();
    for (const ListEntry& e : d.entries)
        if (e.word.size() > kvtml::Document::kMaxFieldLength ||
            e.hint.size() > kvtml::Document::kMaxFieldLength)
            __builtin_trap();
    // Every entry accepted: the name and the limits are what is left to check.
    const kvtml::WordListImport list = kvtml::toWordList(
        d, QStringLiteral("fallback"), {QStringLiteral("easy"), QStringLiteral("Easy 2")},
        [](const QString& word, const QString& hint) {
            return ListEntry{word, hint};
        });
    if (!isPathName(list.name) || list.name.size() < 2 || list.name.size() > 20 ||
        list.name.compare(QLatin1String("easy"), Qt::CaseInsensitive) == 0 ||
        list.name.compare(QLatin1String("easy 2"), Qt::CaseInsensitive) == 0 ||
        list.entries.size() > kvtml::WordListImport::kMaxEntries)
        __builtin_trap();
    return 0;
}
