// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
// What every fuzz target shares: a Qt application object and a fresh program folder per input.
#pragma once

#include "ScriptedServices.h"

#include <QCoreApplication>
#include <QFile>

#include <cstddef>
#include <cstdint>

/// A program folder with scripted services for one input. Dialogs answer every message with
/// its default, as a user clicking OK (or No) would.
struct FuzzEnv : TestEnv {
    FuzzEnv() { dialogs.strict = false; }
    /// Stores bytes as file name of the program folder.
    void store(const QString& name, const uint8_t* data, size_t size) const {
        write(name, QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    }
};

/// Qt wants its application object before anything else. It lives to the end of the process:
/// destroyed among the static objects at exit, it would outlive parts of Qt.
inline void startQt(int* argc, char*** argv) {
    static QCoreApplication* app = new QCoreApplication(*argc, *argv);
    (void)app;
}

#define TW_FUZZ_QT_INIT                                                                            \
    extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {                                 \
        startQt(argc, argv);                                                                       \
        return 0;                                                                                  \
    }
