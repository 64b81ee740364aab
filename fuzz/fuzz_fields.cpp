// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
// The free-format field reader: fields, lines and numbers in any order.
#include "DataFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0)
        return 0;
    // The first byte chooses the order of reads, the rest is the file.
    const uint8_t order = data[0];
    datafile::FieldReader in(
        QByteArray(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1)));
    for (int step = 0; !in.atEnd(); ++step) {
        switch ((order >> (step % 4 * 2)) & 3) {
        case 0:
            in.field();
            break;
        case 1:
            in.line();
            break;
        case 2:
            if (const auto n = in.number())
                (void)datafile::leadingCount(QString::number(*n));
            break;
        default:
            if (const auto f = in.field()) {
                // What the writer makes of a field must read back.
                const QString written = datafile::fieldText(*f);
                datafile::FieldReader again(datafile::encode1252(written));
                (void)again.field();
            }
            break;
        }
    }
    return 0;
}
