// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
// A spelling list as text or CSV, as a teacher's e-mail or a spreadsheet leaves it.
#include "DataFile.h"
#include "TextList.h"
#include "WordRules.h"

#include <QSet>

#include <cstddef>
#include <cstdint>

namespace {

void check(const QByteArray& bytes, textlist::Format format) {
    const textlist::ReadResult r = textlist::parse(bytes, format);
    if (r.words.size() > textlist::ReadResult::kMaxEntries)
        __builtin_trap();
    QSet<QString> seen;
    for (const QString& word : r.words) {
        // Every word kept may name its sound file and be stored in a list file.
        if (word.isEmpty() || word != word.trimmed() || !validateWord(word, nullptr) ||
            !datafile::representable1252(word) || seen.contains(word.toLower()))
            __builtin_trap();
        seen.insert(word.toLower());
    }
    // What goes out comes back in unchanged, in either format.
    if (textlist::parse(textlist::writeText(r.words), textlist::Format::Text).words != r.words ||
        textlist::parse(textlist::writeCsv(r.words), textlist::Format::Csv).words != r.words)
        __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    check(bytes, textlist::Format::Text);
    check(bytes, textlist::Format::Csv);
    return 0;
}
