// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpellingList.h"

#include "AppState.h"
#include "CommonMessages.h"
#include "DataFile.h"
#include "NamesRegistry.h"
#include "Services.h"
#include "WordPicker.h"
#include "WordRules.h"
#include "WordSoundLookup.h"

#include <algorithm>

namespace {

const QString kListSuffix = QStringLiteral(".spl");
const QString kPreviousSuffix = QStringLiteral(".old");
const QString kOldListSuffix = QStringLiteral(".dat");

void showDiskError(Dialogs& dialogs) {
    dialogs.message(QStringLiteral("Disk error. Cannot create spelling files."),
                    msg::Icon::Exclamation);
}

/// The words of a list file, each trimmed, at most 120; a file shorter than its count gives
/// the words it has. Nothing when the file cannot be read.
std::optional<QStringList> readWords(const QString& folder, const QString& file) {
    if (file.isEmpty())
        return std::nullopt;
    const auto bytes = datafile::readWholeFile(folder, file);
    if (!bytes)
        return std::nullopt;
    datafile::FieldReader in(*bytes);
    const int count =
        std::min(SpellingList::kMaxWords, datafile::leadingCount(in.field().value_or(QString())));
    QStringList words;
    for (int i = 0; i < count; ++i) {
        const auto field = in.field();
        if (!field)
            break;
        words << field->trimmed();
    }
    return words;
}

bool holds(const QStringList& words, const QString& word) {
    const QString w = word.trimmed();
    return std::any_of(words.begin(), words.end(), [&](const QString& x) {
        return x.trimmed().compare(w, Qt::CaseInsensitive) == 0;
    });
}

void makeRoom(QStringList& spellings) {
    if (spellings.size() < 402)
        spellings.resize(402);
}

} // namespace

SpellingList::SpellingList(AppState& state, Services& services, WordSoundLookup& lookup)
    : state_(state), services_(services), lookup_(lookup) {}

std::optional<QString> SpellingList::personFolder() const {
    if (!isPathName(state_.currentName))
        return std::nullopt;
    return datafile::resolve(state_.programFolder, state_.currentName);
}

QString SpellingList::listFile(bool previous) const {
    if (!isPathName(state_.currentName))
        return {};
    return state_.currentName + (previous ? kPreviousSuffix : kListSuffix);
}

QString SpellingList::soundFile(const QString& word) const {
    const auto folder = personFolder();
    if (!folder || !datafile::isBareName(word))
        return {};
    return datafile::resolve(*folder, word + QStringLiteral(".wav"));
}

QString SpellingList::pendingSoundFile(const QString& word) const {
    const auto folder = personFolder();
    if (!folder || !datafile::isBareName(word))
        return {};
    return datafile::resolve(*folder, word + QStringLiteral(".tmp"));
}

bool SpellingList::hasSound(const QString& word) {
    // A word nobody recorded is still heard when the voice speaks it.
    if (lookup_.speaksUnrecordedWords())
        return true;
    // A word that cannot name a file has no sound; the player is not asked to look for one.
    if (!personFolder() || !datafile::isBareName(word))
        return false;
    return lookup_.hasWordSound(word);
}

void SpellingList::removeSound(const QString& word) {
    const auto folder = personFolder();
    if (folder && datafile::isBareName(word))
        datafile::removeFile(*folder, word + QStringLiteral(".wav"));
}

bool SpellingList::loadList(const LoadOptions& options) {
    makeRoom(state_.spellings);
    const bool previous = state_.usePrevious == 1;
    const QString file = listFile(previous);
    const auto bytes =
        file.isEmpty() ? std::nullopt : datafile::readWholeFile(state_.programFolder, file);
    if (!bytes) {
        state_.spellingCount = 0;
        services_.dialogs.message(
            QStringLiteral("Unable to open/read the spelling files for this person!  Restart "
                           "the program and try again. You may have to delete this name and "
                           "enter it again."),
            msg::Icon::Exclamation);
        return true;
    }

    datafile::FieldReader in(*bytes);
    const int count = std::min(kMaxWords, datafile::leadingCount(in.field().value_or(QString())));
    state_.spellingCount = count;
    if (count == 0) {
        if (!options.quietWhenEmpty) {
            const QString empty = QStringLiteral("There are no spellings in this file!");
            if (previous)
                services_.dialogs.message(
                    empty + QStringLiteral(" Please uncheck the 'Previous Spellings' box."),
                    msg::Icon::Exclamation, msg::OkOnly, QStringLiteral("Previous Spellings"));
            else
                services_.dialogs.message(empty, msg::Icon::Exclamation);
        }
        return true;
    }

    bool asked = false;
    for (int i = 1; i <= count; ++i) {
        if (in.atEnd()) {
            // The file is shorter than its count: rewrite it as read. Written directly, so a
            // weekly list entry that starts with this repair does not roll the lists over.
            state_.spellingCount = i - 1;
            writeList(previous);
            return true;
        }
        QString word = in.field().value_or(QString()).trimmed();
        if (word.isEmpty())
            word = QStringLiteral("***");
        state_.spellings[i] = word;
        if (options.checkSounds && state_.canRecord == 1 && !hasSound(word)) {
            if (state_.sayWords == 1 && options.mode != ExerciseMode::Test && !asked) {
                asked = true;
                const msg::Button answer = services_.dialogs.message(
                    QStringLiteral("One or more of the sound files is missing. Do you want to "
                                   "continue?"),
                    msg::Icon::Exclamation, msg::YesNo);
                if (answer != msg::Button::Yes) {
                    state_.spellingCount = i;
                    return false;
                }
            } else if (options.mode == ExerciseMode::Test) {
                services_.dialogs.message(
                    QStringLiteral("One or more of the sound files is missing. Cannot do a test."),
                    msg::Icon::Exclamation);
                state_.spellingCount = i;
                return false;
            }
        }
    }
    return true;
}

bool SpellingList::confirmSounds(const QStringList& words) {
    if (state_.canRecord != 1 || state_.sayWords != 1)
        return true;
    for (const QString& word : words)
        if (!hasSound(word))
            return services_.dialogs.message(
                       QStringLiteral("One or more of the sound files is missing. Do you want to "
                                      "continue?"),
                       msg::Icon::Exclamation, msg::YesNo) == msg::Button::Yes;
    return true;
}

bool SpellingList::writeList(bool previous) {
    makeRoom(state_.spellings);
    const int count = std::clamp(state_.spellingCount, 0, 400);
    datafile::LineWriter out;
    out.number(count);
    for (int i = 1; i <= count; ++i)
        out.text(datafile::fieldText(state_.spellings[i]));
    const QString file = listFile(previous);
    if (file.isEmpty() || !datafile::writeFile(state_.programFolder, file, out.bytes())) {
        showDiskError(services_.dialogs);
        return false;
    }
    return true;
}

bool SpellingList::saveList(WhichList which) {
    // Last week's words must reach the previous list before the new list replaces them.
    if (state_.weeklyListPending == 1 && !rollOverWeeklyList())
        return false;
    return writeList(which == WhichList::Previous);
}

bool SpellingList::rollOverWeeklyList() {
    dropped_.clear();
    const auto previous = readWords(state_.programFolder, listFile(true));
    const auto last = previous ? readWords(state_.programFolder, listFile(false)) : std::nullopt;
    if (!previous || !last) {
        showDataFileError(services_.dialogs);
        return false;
    }

    QStringList kept = *previous;
    int m = int(last->size());
    if (m == 0)
        return true;
    QStringList moving;
    for (const QString& word : *last) {
        // Only the previous words that will survive the cut count as already present.
        const int k = int(kept.size()) + m > kMaxWords ? kMaxWords - m : int(kept.size());
        if (word.isEmpty() || holds(kept.mid(0, k), word)) {
            if (--m == 0)
                return true;
        } else {
            moving << word;
        }
    }

    QStringList dropped;
    if (kept.size() + m > kMaxWords) {
        dropped = kept.mid(kMaxWords - m);
        kept = kept.mid(0, kMaxWords - m);
    }
    datafile::LineWriter out;
    out.number(m + kept.size());
    for (const QString& word : moving + kept)
        out.text(datafile::fieldText(word));
    if (!datafile::writeFile(state_.programFolder, listFile(true), out.bytes())) {
        services_.dialogs.message(QStringLiteral("Error. Cannot save old spellings."),
                                  msg::Icon::Exclamation);
        return false;
    }
    if (!dropped.isEmpty())
        state_.previousOverflow = 1;
    dropped_ = dropped;
    state_.weeklyListPending = 0;
    return true;
}

void SpellingList::removeDroppedSounds(const QStringList& dropped) {
    QStringList unheld;
    if (!dropped.isEmpty()) {
        // Both lists are read once, not once per dropped word.
        const auto current = readWords(state_.programFolder, listFile(false));
        const auto previous = readWords(state_.programFolder, listFile(true));
        for (const QString& word : dropped) {
            services_.desktop.processEvents();
            // When a list cannot be read it may hold the word: the sound stays.
            if (current && previous && !holds(*current, word) && !holds(*previous, word))
                unheld << word;
        }
    }
    // One folder listing for all of them, not one per sound.
    if (const auto folder = personFolder(); folder && !unheld.isEmpty()) {
        QStringList files;
        for (const QString& word : unheld)
            if (datafile::isBareName(word))
                files << word + QStringLiteral(".wav");
        datafile::removeFiles(*folder, files);
    }
    state_.usePrevious = 0;
}

void SpellingList::deleteSpelling(int position) {
    makeRoom(state_.spellings);
    const int count = std::min(state_.spellingCount, 400);
    if (position < 1 || position > count)
        return;
    const QString word = state_.spellings[position];
    const auto other = readWords(state_.programFolder, listFile(state_.usePrevious != 1));
    const bool soundUnheld = other && !holds(*other, word);

    for (int i = position; i < count; ++i)
        state_.spellings[i] = state_.spellings[i + 1];
    state_.spellings[count].clear();
    state_.spellingCount = count - 1;

    // The word goes from the list it was taken from.
    const bool saved = saveList(state_.usePrevious == 1 ? WhichList::Previous : WhichList::Current);
    // While the file still lists the word, its sound stays with it.
    if (saved && soundUnheld)
        removeSound(word);
}

void SpellingList::showList(bool deleting) {
    if (!picker_)
        return;
    if (state_.spellingCount <= 0) {
        picker_->close();
        return;
    }
    makeRoom(state_.spellings);
    const int count = std::min(state_.spellingCount, 400);
    const int position = picker_->showWords(state_.spellings.mid(1, count), deleting);
    if (deleting && position >= 1 && position <= count)
        deleteSpelling(position);
}

void SpellingList::removeWordSounds(const QString& programFolder, const QString& person) {
    if (!isPathName(person))
        return;
    const QString folder = datafile::resolve(programFolder, person);
    for (const QString& suffix : {kListSuffix, kPreviousSuffix}) {
        const auto words = readWords(programFolder, person + suffix);
        for (QString word : words.value_or(QStringList())) {
            // A blank line loads as its placeholder, and may have been recorded as one.
            if (word.isEmpty())
                word = QStringLiteral("***");
            if (datafile::isBareName(word))
                datafile::removeFile(folder, word + QStringLiteral(".wav"));
        }
    }
}

NamesRegistry::BeforeDelete SpellingList::personCleanUp(const AppState& state) {
    if (state.canPlay != 1)
        return {};
    return
        [folder = state.programFolder](const QString& person) { removeWordSounds(folder, person); };
}

void SpellingList::renameOldListFiles() {
    if (state_.activity != Activity::Spelling || state_.nameCount < 1 || state_.names.size() < 2)
        return;
    const QString& folder = state_.programFolder;
    // The settings file and the registry end in .dat too: such names are never renamed.
    auto renamable = [](const QString& name) {
        return isPathName(name) && !NamesRegistry::isReservedPersonName(name);
    };
    const QString first = state_.names[1];
    if (!renamable(first) || !datafile::fileExists(folder, first + kOldListSuffix))
        return;
    const int count = std::min<int>(state_.nameCount, int(state_.names.size()) - 1);
    for (int i = 1; i <= count; ++i) {
        const QString& name = state_.names[i];
        if (renamable(name))
            datafile::renameFile(folder, name + kOldListSuffix, name + kListSuffix);
    }
}
