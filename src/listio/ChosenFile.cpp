// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChosenFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace chosenfile {

ReadResult read(const QString& path, qint64 maxBytes) {
    ReadResult out;
    // Opened without blocking and checked on the open descriptor: a FIFO would otherwise
    // hang the program, and a check by name could be raced by a swap of the file.
    const QByteArray native = QFile::encodeName(path);
    const int fd = ::open(native.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        out.problem = errno == ENOENT || errno == ENOTDIR ? ReadProblem::Missing
                      : errno == EISDIR                   ? ReadProblem::NotAFile
                                                          : ReadProblem::Unreadable;
        return out;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        ::close(fd);
        out.problem = ReadProblem::Unreadable;
        return out;
    }
    if (!S_ISREG(info.st_mode)) {
        ::close(fd);
        out.problem = ReadProblem::NotAFile;
        return out;
    }
    if (info.st_size > maxBytes) {
        ::close(fd);
        out.problem = ReadProblem::TooLarge;
        return out;
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        out.problem = ReadProblem::Unreadable;
        return out;
    }
    // One byte more than allowed tells a file that grew since fstat from one that fits.
    out.bytes = file.read(maxBytes + 1);
    if (file.error() != QFileDevice::NoError) {
        out.bytes.clear();
        out.problem = ReadProblem::Unreadable;
    } else if (out.bytes.size() > maxBytes) {
        out.bytes.clear();
        out.problem = ReadProblem::TooLarge;
    }
    return out;
}

QString withEnding(const QString& path, const QString& ending) {
    return QFileInfo(path).suffix().isEmpty() ? path + ending : path;
}

bool write(const QString& path, const QByteArray& bytes) {
    if (QFileInfo(path).isDir())
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace chosenfile
