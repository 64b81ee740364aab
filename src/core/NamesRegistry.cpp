// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "NamesRegistry.h"

#include "AppState.h"
#include "DataFile.h"
#include "NamePicker.h"
#include "Services.h"
#include "WordRules.h"

#include <algorithm>

namespace {

// Keeps the list of names in the shared state in step with its file on disk, for people or for
// word lists depending on the current activity. Names sit at positions 1 to nameCount of
// state_.names; index 0 is unused. loadNames fills the list, and adding or deleting changes it in
// memory and then writes it back through saveNames. Both ways to delete, by picker and by current
// name, end in deleteNameAt. Results also reach the callers through currentName and nameSelected
// in the state.
const QString kPeopleFile = QStringLiteral("names_.dat");
const QString kPeopleBackup = QStringLiteral("names_.old");
const QString kWordListsFile = QStringLiteral("wornames.lst");

// Grows a short list to 51 entries, so that positions 1 to 50 can be indexed; a longer list is
// left as it is.
void makeRoom(QStringList& names) {
    if (names.size() < 51)
        names.resize(51);
}

} // namespace

NamesRegistry::NamesRegistry(AppState& state, Services& services)
    : state_(state), services_(services) {}

// Asked afresh on each call, so a load and a later save use the same file only while the activity
// stays the same.
bool NamesRegistry::forPeople() const {
    return state_.activity == Activity::Spelling;
}

QString NamesRegistry::registryFile() const {
    return forPeople() ? kPeopleFile : kWordListsFile;
}

// A person called "names_" would get a list file "names_.old", which is the registry's own backup.
// The test ignores case and outer spaces, so " Names_ " is reserved too.
bool NamesRegistry::isReservedPersonName(const QString& name) {
    const QString n = name.trimmed();
    return n.compare(u"names_", Qt::CaseInsensitive) == 0 ||
           n.compare(u"spelopt", Qt::CaseInsensitive) == 0;
}

void NamesRegistry::loadNames() {
    const QString& folder = state_.programFolder;
    state_.names = QStringList(51);
    state_.nameCount = 0;

    QString file = registryFile();
    // Only reading falls back to the backup. Saving still goes to the main file, which is thereby
    // made again.
    if (forPeople() && !datafile::fileExists(folder, kPeopleFile))
        file = kPeopleBackup;
    const auto bytes = datafile::readWholeFile(folder, file);
    if (!bytes) {
        const int answer = services_.dialogs.message(
            QStringLiteral("Unable to open/read the file for storing names. Try restarting the "
                           "program. If this does not work, let the program create a new(empty) "
                           "file. Create a new(empty) file now ?"),
            msg::Exclamation + msg::YesNo);
        // Whatever the answer, the list in memory stays empty with a count of 0; Yes also writes a
        // file that says so.
        if (answer == msg::Yes)
            datafile::writeFile(folder, registryFile(), datafile::LineWriter().number(0).bytes());
        return;
    }

    datafile::FieldReader in(*bytes);
    // The first line holds the count. A larger count than kMaxNames is cut, and the names beyond
    // it are not read.
    const int count = std::min(kMaxNames, datafile::leadingCount(in.line().value_or(QString())));
    for (int i = 1; i <= count; ++i) {
        // The file ended before its count was reached. With a count of 5 but three names, the loop
        // stops at i = 4, sets nameCount to 3 and writes the file again with the right count.
        if (in.atEnd()) {
            state_.nameCount = i - 1;
            saveNames();
            return;
        }
        const QString name = in.line().value_or(QString()).trimmed();
        state_.names[i] = name;
        // A name from the file that a user could not have typed gets no folder.
        if (forPeople() && isPathName(name))
            datafile::makeFolder(folder, name);
    }
    state_.nameCount = count;
}

// Writes the count and then one name to a line, the order loadNames reads. The count is clamped
// first, so a nameCount outside the list cannot index past its end.
bool NamesRegistry::saveNames() {
    makeRoom(state_.names);
    const int count = std::clamp(state_.nameCount, 0, int(state_.names.size()) - 1);
    datafile::LineWriter out;
    out.number(count);
    for (int i = 1; i <= count; ++i)
        out.text(state_.names[i]);
    // The backup is written only after the main file succeeded, so a failed save leaves the
    // earlier backup untouched.
    bool ok = datafile::writeFile(state_.programFolder, registryFile(), out.bytes());
    if (!ok)
        services_.dialogs.message(QStringLiteral("Disk error. Cannot create new names file."),
                                  msg::Exclamation);
    else if (forPeople())
        datafile::writeFile(state_.programFolder, kPeopleBackup, out.bytes());
    return ok;
}

// Both length limits are included: 2 and 20 characters pass. The one message serves for each
// reason to refuse, a reserved name among them.
bool NamesRegistry::validateName(const QString& text) {
    bool ok = text.size() >= 2 && text.size() <= 20 && isPathName(text);
    // A person's files must not land on the program's own files.
    ok = ok && !(forPeople() && isReservedPersonName(text));
    if (!ok)
        services_.dialogs.message(
            QStringLiteral("Invalid name!  Names should have between 2 and 20 characters and "
                           "should not contain any of these characters: \\  /  :  *  <  >  ?  | "
                           " \""),
            msg::Exclamation);
    return ok;
}

// Returns the stored name, or an empty string when the list is full, the prompt is left empty or
// the name already exists. An invalid name is asked for again, while a duplicate ends the call.
QString NamesRegistry::addName() {
    makeRoom(state_.names);
    if (state_.nameCount > kMaxNames - 1) {
        services_.dialogs.message(
            QStringLiteral("There are already 40 names in the file. You must delete a name first."),
            msg::Exclamation, QStringLiteral("Names file full!"));
        return {};
    }
    if (!forPeople())
        state_.nameSelected = false;

    const QString prompt = forPeople()
                               ? QStringLiteral("What name do you want to add?")
                               : QStringLiteral("What name do you want to give the new list?");
    QString name;
    for (;;) {
        name = services_.dialogs.input(prompt, QStringLiteral("Add a name")).trimmed();
        if (name.isEmpty())
            return {};
        if (validateName(name))
            break;
    }

    // A negative count is treated as an empty list, so the new name then lands at position 1.
    const int count = std::max(0, state_.nameCount);
    for (int i = 1; i <= count; ++i) {
        if (state_.names[i].compare(name, Qt::CaseInsensitive) == 0) {
            services_.dialogs.message(
                QStringLiteral("This name already exists. Choose another or add an initial."),
                msg::Information, QStringLiteral("Name already present"));
            return {};
        }
    }
    state_.nameCount = count + 1;
    state_.names[state_.nameCount] = name;
    if (forPeople()) {
        // An existing folder keeps its sounds.
        datafile::makeFolder(state_.programFolder, name);
        state_.nameSelected = false;
    }
    createListFiles(name);
    saveNames();
    return name;
}

// Writes each list file with a count of 0, replacing what a file of that name held. It stops at
// the first failure, and a file already written stays.
bool NamesRegistry::createListFiles(const QString& name) {
    const QByteArray empty = datafile::LineWriter().number(0).bytes();
    const QStringList files =
        forPeople() ? QStringList{name + QStringLiteral(".spl"), name + QStringLiteral(".old")}
                    : QStringList{name + QStringLiteral(".wor")};
    for (const QString& file : files) {
        if (!isPathName(name) || !datafile::writeFile(state_.programFolder, file, empty)) {
            services_.dialogs.message(QStringLiteral("Disk error. Cannot create word file(s)."),
                                      msg::Exclamation);
            return false;
        }
    }
    return true;
}

// The choice comes back through currentName and nameSelected, not as a return value.
void NamesRegistry::pickName() {
    showPicker(false, {}, nullptr);
}

bool NamesRegistry::startDeleteName(const BeforeDelete& beforeDelete) {
    bool deleted = false;
    showPicker(true, beforeDelete, &deleted);
    return deleted;
}

void NamesRegistry::showPicker(bool deleting, const BeforeDelete& beforeDelete, bool* deleted) {
    makeRoom(state_.names);
    const int count = std::clamp(state_.nameCount, 0, int(state_.names.size()) - 1);
    if (count == 0) {
        services_.dialogs.message(
            QStringLiteral("There aren't any names in the file. Add some names first!"),
            msg::Exclamation);
    }
    // Only the first valid choice counts. After a deletion the later names have moved up, so a
    // second call with the same position would hit another name.
    bool taken = false;
    // Positions count from 1, as in state_.names. This function holds references to locals, so the
    // picker must call it before pickName returns and must not keep it.
    auto take = [&](int position) {
        if (taken || position < 1 || position > count)
            return;
        taken = true;
        state_.currentName = state_.names[position];
        if (deleting) {
            const bool gone = deleteNameAt(position, beforeDelete);
            if (deleted)
                *deleted = gone;
            state_.nameSelected = false;
        } else {
            state_.nameSelected = true;
        }
    };
    if (count > 0 && picker_)
        picker_->pickName(state_.names.mid(1, count), deleting, take);
}

bool NamesRegistry::deleteName(const BeforeDelete& beforeDelete) {
    makeRoom(state_.names);
    const int count = std::clamp(state_.nameCount, 0, int(state_.names.size()) - 1);
    const auto begin = state_.names.begin() + 1;
    // An exact match is tried first, so of two entries that differ only in case the current one is
    // found.
    auto found = std::find(begin, begin + count, state_.currentName);
    if (found == begin + count)
        found = std::find_if(begin, begin + count, [&](const QString& n) {
            return n.compare(state_.currentName, Qt::CaseInsensitive) == 0;
        });
    if (found == begin + count) {
        state_.nameSelected = false;
        return false;
    }
    // The distance is taken from the start of the whole list, not from begin, so the first name
    // gives position 1.
    return deleteNameAt(int(found - state_.names.begin()), beforeDelete);
}

// The position must lie between 1 and the count. Nothing changes until the user has agreed and the
// name has passed the check for provided lists. By the time beforeDelete runs, the name has left
// the list in memory but its list files are still there.
bool NamesRegistry::deleteNameAt(int position, const BeforeDelete& beforeDelete) {
    // A copy is needed, because the shift below overwrites this entry while the name is still
    // wanted for its files.
    const QString name = state_.names[position];
    if (services_.dialogs.message(QStringLiteral("Are you sure you want to delete this name?"),
                                  msg::Question + msg::YesNo) != msg::Yes) {
        state_.nameSelected = false;
        return false;
    }

    if (!forPeople()) {
        for (const char* provided : {"easy", "medium", "hard"}) {
            if (name.compare(QLatin1String(provided), Qt::CaseInsensitive) == 0) {
                services_.dialogs.message(
                    QStringLiteral("The word files provided with the program cannot be deleted."),
                    msg::Exclamation);
                state_.nameSelected = false;
                return false;
            }
        }
    }

    // Closes the gap. Deleting position 2 of 4 moves names 3 and 4 to 2 and 3, clears entry 4 and
    // sets nameCount to 3.
    const int count = std::clamp(state_.nameCount, position, int(state_.names.size()) - 1);
    for (int i = position; i < count; ++i)
        state_.names[i] = state_.names[i + 1];
    state_.names[count].clear();
    state_.nameCount = count - 1;

    // The activity's own files of the name go before its lists do.
    if (beforeDelete)
        beforeDelete(name);

    // Files are only ever built from a name that passes the typed-name path rule.
    if (isPathName(name)) {
        const QString& folder = state_.programFolder;
        if (forPeople()) {
            datafile::removeFile(folder, name + QStringLiteral(".spl"));
            datafile::removeFile(folder, name + QStringLiteral(".old"));
            // Only an emptied folder goes; one with other files stays.
            datafile::removeFolder(folder, name);
        } else {
            datafile::removeFile(folder, name + QStringLiteral(".wor"));
        }
    }
    saveNames();
    state_.nameSelected = false;
    return true;
}
