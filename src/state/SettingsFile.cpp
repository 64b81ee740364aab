// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SettingsFile.h"

#include "AppState.h"
#include "DataFile.h"
#include "Dialogs.h"

#include <QFileInfo>
#include <QStringList>

namespace {
// Moves six options between AppState and one small text file by position alone, so loading and
// saving must keep the same field order. A file that cannot be read leaves the state untouched.
// Saving writes whatever the state holds, so loading has to come first or the stored values are
// overwritten.
const QString kFile = QStringLiteral("spelopt.dat");
}

void SettingsFile::loadSettings() {
    // The file is six short lines; anything past 64 KiB is not ours to read.
    const auto bytes = datafile::readFile(state_.programFolder, kFile, 64 * 1024);
    if (!bytes)
        return;
    // Fields are read in order; a short file leaves the fields it lacks as they were.
    datafile::FieldReader in(*bytes);
    QStringList f;
    while (f.size() < 6) {
        const auto field = in.field();
        if (!field)
            break;
        f << *field;
    }
    // Each field is applied only when present: with three fields n is 3, so the password is set
    // and the last three options keep their values.
    const auto n = f.size();
    if (n > 0)
        state_.spellingPreference = datafile::leadingCount(f[0]);
    if (n > 1)
        state_.soundQuality = datafile::leadingCount(f[1]);
    if (n > 2)
        state_.storedPassword = f[2];
    if (n > 3) {
        state_.passwordProtected = datafile::leadingCount(f[3]) == 1;
        // Remembers whether the fourth field was filled in, so that saveSettings() writes a blank
        // line back instead of turning an unset choice into 0.
        state_.passwordProtectedSet = !f[3].isEmpty();
    }
    if (n > 4)
        state_.foreignCharacters = datafile::leadingCount(f[4]) == 1;
    if (n > 5)
        state_.printCertificate = datafile::leadingCount(f[5]) == 1;
}

bool SettingsFile::saveSettings() {
    datafile::LineWriter out;
    out.number(state_.spellingPreference)
        .number(state_.soundQuality)
        .text(datafile::fieldText(state_.storedPassword));
    if (state_.passwordProtectedSet)
        out.number(state_.passwordProtected ? 1 : 0);
    else
        out.text({});
    out.number(state_.foreignCharacters ? 1 : 0).number(state_.printCertificate ? 1 : 0);
    const bool ok = datafile::writeFile(state_.programFolder, kFile, out.bytes());
    // Cleared even after a failed write, so guardMenu() asks again while protection is on.
    state_.passwordAccepted = false;
    return ok;
}

void showSettingsUnwritten(Dialogs& dialogs) {
    dialogs.message(QStringLiteral("Error writing data to disc."), msg::Icon::Exclamation);
}

bool SettingsFile::firstRun() const {
    if (!datafile::fileExists(state_.programFolder, kFile))
        return true;
    return QFileInfo(datafile::resolve(state_.programFolder, kFile)).size() < 2;
}
