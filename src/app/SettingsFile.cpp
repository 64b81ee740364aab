// Tarnwick's Spelling and Word Games
#include "SettingsFile.h"

#include "AppState.h"
#include "DataFile.h"
#include "Dialogs.h"

#include <QFileInfo>

namespace {
const QString kFile = QStringLiteral("spelopt.dat");
}

// Reads six fields in the fixed order that saveSettings() writes them. Reading stops at the first
// missing field, so a file of two fields sets the spelling preference and sound quality and leaves
// the other members of state_ as they were.
void SettingsFile::loadSettings() {
    // The file is six short lines; anything past 64 KiB is not ours to read.
    const auto bytes = datafile::readFile(state_.programFolder, kFile, 64 * 1024);
    if (!bytes)
        return;
    datafile::FieldReader in(*bytes);
    if (auto f = in.field())
        state_.spellingPreference = datafile::leadingCount(*f);
    else
        return;
    if (auto f = in.field())
        state_.soundQuality = datafile::leadingCount(*f);
    else
        return;
    if (auto f = in.field())
        state_.storedPassword = *f;
    else
        return;
    if (auto f = in.field()) {
        state_.passwordProtected = datafile::leadingCount(*f);
        // Keeps an empty field apart from a written 0, so that saveSettings() can put the empty
        // line back.
        state_.passwordProtectedSet = !f->isEmpty();
    } else {
        return;
    }
    if (auto f = in.field())
        state_.foreignCharacters = datafile::leadingCount(*f);
    else
        return;
    if (auto f = in.field())
        state_.printCertificate = datafile::leadingCount(*f);
}

bool SettingsFile::saveSettings() {
    datafile::LineWriter out;
    out.number(state_.spellingPreference).number(state_.soundQuality).text(state_.storedPassword);
    if (state_.passwordProtectedSet)
        out.number(state_.passwordProtected);
    else
        out.text({});
    out.number(state_.foreignCharacters).number(state_.printCertificate);
    const bool ok = datafile::writeFile(state_.programFolder, kFile, out.bytes());
    // Reset whether or not the write succeeded, so every save ends an accepted password.
    state_.passwordAccepted = 0;
    if (!ok)
        dialogs_.message(QStringLiteral("Error writing data to disc."), msg::Exclamation);
    return ok;
}

bool SettingsFile::firstRun() const {
    if (!datafile::fileExists(state_.programFolder, kFile))
        return true;
    // An existing file of 0 or 1 bytes still counts as a first run; from 2 bytes on it does not.
    return QFileInfo(datafile::resolve(state_.programFolder, kFile)).size() < 2;
}
