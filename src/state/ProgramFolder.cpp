// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramFolder.h"

#include "AppState.h"
#include "DataFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {
// The endings of the files the program ships (data/CMakeLists.txt installs the same kinds).
const QStringList kShippedKinds = {QStringLiteral(".wav"), QStringLiteral(".wor"),
                                   QStringLiteral(".lst"), QStringLiteral(".hyp"),
                                   QStringLiteral(".dat")};
// A file every shipped data set holds; its presence says "the data is here".
const QString kShippedMarker = QStringLiteral("q.dat");
// A copy in progress; only a complete one is renamed to its real name.
const QString kPartial = QStringLiteral(".seeding");
} // namespace

bool fileExists(const AppState& state, const QString& name) {
    return datafile::fileExists(state.programFolder, name);
}

void enterProgramFolder(const AppState& state) {
    QDir::setCurrent(state.programFolder);
}

ProgramFolderPlace chooseProgramFolder(const QString& ownFolder, bool ownFolderWritable,
                                       const QString& userDataFolder) {
    const bool ownHoldsData = datafile::fileExists(ownFolder, kShippedMarker);
    if (ownHoldsData && ownFolderWritable)
        return {QDir::cleanPath(ownFolder), QString()};
    const QString shipped = ownHoldsData ? ownFolder : ownFolder + "/../share/tarnwick";
    return {QDir::cleanPath(userDataFolder + "/tarnwick"), QDir::cleanPath(shipped)};
}

ProgramFolderPlace chosenProgramFolder(const QString& ownFolder, const QString& dataFolder) {
    const QString folder = QDir::cleanPath(QFileInfo(dataFolder).absoluteFilePath());
    const QString shipped = QDir::cleanPath(datafile::fileExists(ownFolder, kShippedMarker)
                                                ? ownFolder
                                                : ownFolder + "/../share/tarnwick");
    const QString a = QFileInfo(folder).canonicalFilePath();
    const bool same =
        folder == shipped || (!a.isEmpty() && a == QFileInfo(shipped).canonicalFilePath());
    return {folder, same ? QString() : shipped};
}

bool isWritableFolder(const QString& folder) {
    const QFileInfo info(folder);
    return info.isDir() && info.isWritable();
}

QString userDataFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

bool makeProgramFolder(const QString& folder) {
    if (QFileInfo(folder).isDir())
        return true;
    if (!QDir().mkpath(folder))
        return false;
    // Children's names and voices are kept here.
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return true;
}

int seedProgramFolder(const QString& folder, const QString& shippedData) {
    const QDir target(folder);
    for (const QFileInfo& partial :
         datafile::entriesNamed(folder, QString(), {kPartial}, QDir::Files | QDir::Hidden))
        QFile::remove(partial.filePath());
    int copied = 0;
    const QFileInfoList shipped =
        datafile::entriesNamed(shippedData, QString(), kShippedKinds, QDir::Files);
    for (const QFileInfo& source : shipped) {
        const QString name = source.fileName();
        if (datafile::entryExists(folder, name))
            continue;
        const QString partial = target.filePath(name + kPartial);
        if (!QFile::copy(source.filePath(), partial))
            continue;
        // The user's copy is the user's to change, whatever the shipped file allowed.
        QFile::setPermissions(partial, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                           QFile::ReadOther);
        // rename never replaces an existing file, so a user's file stays whatever happens.
        if (QFile::rename(partial, target.filePath(name)))
            ++copied;
        else
            QFile::remove(partial);
    }
    return copied;
}
