// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

/// Reading and writing a file the user chose in a file dialog, anywhere on the disk. Unlike
/// the program's own data files these may be anything: a folder, a FIFO, a device, a huge
/// file. Reading never blocks on them and never holds more than the limit in memory.
namespace chosenfile {

enum class ReadProblem {
    None,
    Missing,    ///< no such file
    NotAFile,   ///< a folder, a FIFO, a device or a socket
    TooLarge,   ///< more bytes than the limit allows
    Unreadable, ///< it exists but cannot be opened or read
};

struct ReadResult {
    ReadProblem problem = ReadProblem::None;
    QByteArray bytes;
};

/// The whole file at path when it is an ordinary file of at most maxBytes.
ReadResult read(const QString& path, qint64 maxBytes);

/// Replaces the file at path with bytes in one step; false when it could not be written
/// (the folder is missing or read-only, path is a folder, the disk is full). An existing file
/// stays whole unless the new one was written completely.
bool write(const QString& path, const QByteArray& bytes);

/// path with ending (".csv") added when its name has none: the desktop's file dialog adds none
/// of its own.
QString withEnding(const QString& path, const QString& ending);

} // namespace chosenfile
