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

// Keeps the shared list state_.names in step with a registry file and with the files and folder
// that belong to each name. The current activity decides on every call whether people or word
// lists are meant, so loadNames() has to run again after the activity changes; otherwise
// saveNames() would write one kind's names into the other's file. Adding and deleting change the
// list in memory first, then the name's own files, and rewrite the whole registry last. The
// outcome is left in currentName and nameSelected.
const QString kPeopleFile = QStringLiteral("names_.dat");
const QString kPeopleBackup = QStringLiteral("names_.old");
const QString kWordListsFile = QStringLiteral("wornames.lst");

} // namespace

NamesRegistry::NamesRegistry(AppState& state, Services& services)
    : state_(state), services_(services) {}

bool NamesRegistry::forPeople() const {
    return state_.activity == Activity::Spelling;
}

QString NamesRegistry::registryFile() const {
    return forPeople() ? kPeopleFile : kWordListsFile;
}

// A person's lists are stored as the name plus .spl and .old, so a person called "names_" would
// get names_.old, the very file that holds the registry's backup.
bool NamesRegistry::isReservedPersonName(const QString& name) {
    const QString n = name.trimmed();
    return n.compare(u"names_", Qt::CaseInsensitive) == 0 ||
           n.compare(u"spelopt", Qt::CaseInsensitive) == 0;
}

NamesRegistry::LoadResult NamesRegistry::loadNames() {
    const QString& folder = state_.programFolder;
    // Cleared before the read, so an unreadable file leaves an empty list rather than the names of
    // the previous activity.
    state_.names.clear();
    LoadResult result;

    QString file = registryFile();
    // The backup stands in only when names_.dat is absent, not when it exists but cannot be read.
    // Word lists have no backup.
    if (forPeople() && !datafile::fileExists(folder, kPeopleFile))
        file = kPeopleBackup;
    const auto bytes = datafile::readWholeFile(folder, file);
    if (!bytes)
        return result;
    result.read = true;

    datafile::FieldReader in(*bytes);
    // The first line holds the count. It is capped at kMaxNames, so lines beyond that are not
    // read, and a missing line counts as an empty one.
    const int count = std::min(kMaxNames, datafile::leadingCount(in.line().value_or(QString())));
    for (int i = 0; i < count; ++i) {
        // The file ended before its count was reached. With a count of 5 and three names, those
        // three are kept and the registry is rewritten with a count of 3.
        if (in.atEnd()) {
            result.repairUnwritten = !saveNames();
            return result;
        }
        const QString name = in.line().value_or(QString()).trimmed();
        state_.names << name;
        // A name from the file that a user could not have typed gets no folder.
        if (forPeople() && isPathName(name))
            datafile::makeFolder(folder, name);
    }
    return result;
}

bool NamesRegistry::createEmptyRegistry() {
    return datafile::writeFile(state_.programFolder, registryFile(),
                               datafile::LineWriter().number(0).bytes());
}

void NamesRegistry::showNamesUnwritten(Dialogs& dialogs) {
    dialogs.message(QStringLiteral("Disk error. Cannot create new names file."),
                    msg::Icon::Exclamation);
}

void NamesRegistry::showListFilesUnwritten(Dialogs& dialogs) {
    dialogs.message(QStringLiteral("Disk error. Cannot create word file(s)."),
                    msg::Icon::Exclamation);
}

void NamesRegistry::loadNamesOrOfferEmpty(NamesRegistry& registry, Dialogs& dialogs) {
    // At most one of the two messages appears: repairUnwritten is set only after read has become
    // true.
    const LoadResult loaded = registry.loadNames();
    if (loaded.repairUnwritten)
        showNamesUnwritten(dialogs);
    if (loaded.read)
        return;
    const msg::Button answer = dialogs.message(
        QStringLiteral("Unable to open/read the file for storing names. Try restarting the "
                       "program. If this does not work, let the program create a new(empty) "
                       "file. Create a new(empty) file now ?"),
        msg::Icon::Exclamation, msg::YesNo);
    if (answer == msg::Button::Yes)
        registry.createEmptyRegistry();
}

bool NamesRegistry::saveNames() {
    datafile::LineWriter out;
    out.number(state_.names.size());
    for (const QString& name : std::as_const(state_.names))
        out.text(name);
    const bool ok = datafile::writeFile(state_.programFolder, registryFile(), out.bytes());
    // The backup follows only a successful main write, so a failed save leaves the earlier backup
    // alone. The result speaks for the main file only.
    if (ok && forPeople())
        datafile::writeFile(state_.programFolder, kPeopleBackup, out.bytes());
    return ok;
}

bool NamesRegistry::validateName(const QString& text) {
    // Both limits are inclusive: "Jo" passes and "J" does not. Spaces count too, which is why
    // addName() trims first.
    bool ok = text.size() >= 2 && text.size() <= 20 && isPathName(text);
    // A person's files must not land on the program's own files.
    ok = ok && !(forPeople() && isReservedPersonName(text));
    if (!ok)
        services_.dialogs.message(
            QStringLiteral("Invalid name!  Names should have between 2 and 20 characters and "
                           "should not contain any of these characters: \\  /  :  *  <  >  ?  | "
                           " \""),
            msg::Icon::Exclamation);
    return ok;
}

QString NamesRegistry::addName() {
    // The same limit as in loadNames(); a name beyond it would not be read back.
    if (state_.names.size() > kMaxNames - 1) {
        services_.dialogs.message(
            QStringLiteral("There are already 40 names in the file. You must delete a name first."),
            msg::Icon::Exclamation, msg::OkOnly, QStringLiteral("Names file full!"));
        return {};
    }
    // A word list loses its selection even if the prompt is then left empty, while a person stays
    // selected.
    if (!forPeople())
        state_.nameSelected = false;

    const QString prompt = forPeople()
                               ? QStringLiteral("What name do you want to add?")
                               : QStringLiteral("What name do you want to give the new list?");
    QString name;
    // Asks again after each invalid name, once validateName() has explained why; an empty or blank
    // answer ends it.
    for (;;) {
        name = services_.dialogs.input(prompt, QStringLiteral("Add a name")).trimmed();
        if (name.isEmpty())
            return {};
        if (validateName(name))
            break;
    }

    // Case is ignored because names become file names, and "Anna" and "ANNA" would share files
    // where the file system ignores case.
    for (const QString& present : std::as_const(state_.names)) {
        if (present.compare(name, Qt::CaseInsensitive) == 0) {
            services_.dialogs.message(
                QStringLiteral("This name already exists. Choose another or add an initial."),
                msg::Icon::Information, msg::OkOnly, QStringLiteral("Name already present"));
            return {};
        }
    }
    state_.names << name;
    // An existing folder keeps its sounds.
    if (forPeople())
        datafile::makeFolder(state_.programFolder, name);
    // The name just added is the one its adder goes on to use.
    state_.currentName = name;
    // When the files cannot be written the name stays listed but unselected.
    state_.nameSelected = createListFiles(name);
    if (!state_.nameSelected)
        showListFilesUnwritten(services_.dialogs);
    if (!saveNames())
        showNamesUnwritten(services_.dialogs);
    return name;
}

bool NamesRegistry::createListFiles(const QString& name) {
    // An empty list is a file with just the count 0, like an empty registry.
    const QByteArray empty = datafile::LineWriter().number(0).bytes();
    const QStringList files =
        forPeople() ? QStringList{name + QStringLiteral(".spl"), name + QStringLiteral(".old")}
                    : QStringList{name + QStringLiteral(".wor")};
    for (const QString& file : files) {
        if (!isPathName(name) || !datafile::writeFile(state_.programFolder, file, empty))
            return false;
    }
    return true;
}

void NamesRegistry::pickName() {
    showPicker(false, {}, nullptr);
}

bool NamesRegistry::startDeleteName(const BeforeDelete& beforeDelete) {
    bool deleted = false;
    showPicker(true, beforeDelete, &deleted);
    return deleted;
}

void NamesRegistry::showPicker(bool deleting, const BeforeDelete& beforeDelete, bool* deleted) {
    const int count = int(state_.names.size());
    if (count == 0) {
        services_.dialogs.message(
            QStringLiteral("There aren't any names in the file. Add some names first!"),
            msg::Icon::Exclamation);
    }
    bool taken = false;
    // Runs inside pickName(), so the captured locals are still alive. Only the first valid
    // position counts: after a deletion the later names move up, and a second position would point
    // at another name.
    auto take = [&](int position) {
        if (taken || position < 1 || position > count)
            return;
        taken = true;
        // The picker counts from 1.
        state_.currentName = state_.names[position - 1];
        if (deleting) {
            const bool gone = deleteNameAt(position - 1, beforeDelete);
            if (deleted)
                *deleted = gone;
            state_.nameSelected = false;
        } else {
            state_.nameSelected = true;
        }
    };
    if (count > 0 && picker_)
        picker_->pickName(state_.names, deleting, take);
}

bool NamesRegistry::deleteName(const BeforeDelete& beforeDelete) {
    // The const reference keeps begin() and end() from detaching the shared list, so both
    // iterators belong to the same data.
    const QStringList& names = state_.names;
    // An exact match wins over one that differs in case, in case the file holds both spellings.
    auto found = std::find(names.begin(), names.end(), state_.currentName);
    if (found == names.end())
        found = std::find_if(names.begin(), names.end(), [&](const QString& n) {
            return n.compare(state_.currentName, Qt::CaseInsensitive) == 0;
        });
    if (found == names.end()) {
        state_.nameSelected = false;
        return false;
    }
    return deleteNameAt(int(found - names.begin()), beforeDelete);
}

bool NamesRegistry::deleteNameAt(int index, const BeforeDelete& beforeDelete) {
    // A copy, since the entry is removed below while the name is still needed for its files.
    const QString name = state_.names[index];
    if (services_.dialogs.message(QStringLiteral("Are you sure you want to delete this name?"),
                                  msg::Icon::Question, msg::YesNo) != msg::Button::Yes) {
        state_.nameSelected = false;
        return false;
    }

    if (!forPeople()) {
        // Compared without regard to case, so "Easy" is protected as well.
        for (const char* provided : {"easy", "medium", "hard"}) {
            if (name.compare(QLatin1String(provided), Qt::CaseInsensitive) == 0) {
                services_.dialogs.message(
                    QStringLiteral("The word files provided with the program cannot be deleted."),
                    msg::Icon::Exclamation);
                state_.nameSelected = false;
                return false;
            }
        }
    }

    state_.names.removeAt(index);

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
    // Written from the shortened list; a failure is reported, yet the result stays true because
    // the name has left the list.
    if (!saveNames())
        showNamesUnwritten(services_.dialogs);
    state_.nameSelected = false;
    return true;
}
