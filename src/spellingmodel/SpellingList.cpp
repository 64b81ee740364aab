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

#include <QDir>

#include <algorithm>

namespace {

const QString kListSuffix = QStringLiteral(".spl");
const QString kPreviousSuffix = QStringLiteral(".old");
const QString kOldListSuffix = QStringLiteral(".dat");

/// The words of a list file's bytes, each trimmed, at most 120; a file shorter than its count
/// gives the words it has.
QStringList wordsOf(const QByteArray& bytes) {
    datafile::FieldReader in(bytes);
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

/// The words of a list file; nothing when the file cannot be read.
std::optional<QStringList> readWords(const QString& folder, const QString& file) {
    if (file.isEmpty())
        return std::nullopt;
    const auto bytes = datafile::readWholeFile(folder, file);
    if (!bytes)
        return std::nullopt;
    return wordsOf(*bytes);
}

// A weekly save cut short between writing the list and keeping its sounds. A word that has a
// sound keeps it (the rename is refused); a pending sound of a word the list does not hold is
// no business of this list.
void adoptPending(const QString& folder, const QStringList& words) {
    // Nearly always there is nothing pending: one listing answers that.
    if (!datafile::anyEntryNamed(folder, QString(), {QStringLiteral(".tmp")}, QDir::Files))
        return;
    for (const QString& word : words)
        if (datafile::isBareName(word))
            datafile::renameFile(folder, word + QStringLiteral(".tmp"),
                                 word + QStringLiteral(".wav"));
}

bool holds(const QStringList& words, const QString& word) {
    const QString w = word.trimmed();
    return std::any_of(words.begin(), words.end(), [&](const QString& x) {
        return x.trimmed().compare(w, Qt::CaseInsensitive) == 0;
    });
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

SpellingList::LoadResult SpellingList::loadList(const LoadOptions& options) {
    state_.spellings.clear();
    LoadResult result;
    result.which = state_.usePrevious;
    const bool previous = result.which == WhichList::Previous;
    const QString file = listFile(previous);
    const auto bytes =
        file.isEmpty() ? std::nullopt : datafile::readWholeFile(state_.programFolder, file);
    if (!bytes) {
        result.problem = ListProblem::Unreadable;
        return result;
    }

    adoptPendingSounds(wordsOf(*bytes));

    datafile::FieldReader in(*bytes);
    const int count = std::min(kMaxWords, datafile::leadingCount(in.field().value_or(QString())));
    if (count == 0) {
        result.problem = ListProblem::Empty;
        return result;
    }

    bool asked = false;
    for (int i = 0; i < count; ++i) {
        if (in.atEnd()) {
            // The file is shorter than its count: rewrite it as read. Written directly, so a
            // weekly list entry that starts with this repair does not roll the lists over.
            result.repair = writeList(previous);
            return result;
        }
        QString word = in.field().value_or(QString()).trimmed();
        if (word.isEmpty())
            word = QStringLiteral("***");
        state_.spellings << word;
        result.words << word;
        if (options.missingSound == MissingSound::Ignore || hasSound(word))
            continue;
        if (options.missingSound == MissingSound::Ask && !asked) {
            asked = true;
            if (!options.goOnWithoutSound || !options.goOnWithoutSound()) {
                result.problem = ListProblem::SoundDeclined;
                return result;
            }
        } else if (options.missingSound == MissingSound::Refuse) {
            result.problem = ListProblem::TestNeedsSounds;
            return result;
        }
    }
    return result;
}

std::optional<QStringList> SpellingList::readList(WhichList which) const {
    auto words = readWords(state_.programFolder, listFile(which == WhichList::Previous));
    if (words)
        words->removeAll(QString());
    return words;
}

void SpellingList::adoptPendingSounds(const QStringList& words) {
    if (entryOpen_)
        return;
    if (const auto folder = personFolder())
        adoptPending(*folder, words);
}

void SpellingList::adoptEveryonesPendingSounds(const QString& programFolder) {
    const QStringList folders = QDir(programFolder).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& person : folders) {
        if (!isPathName(person))
            continue;
        QStringList words;
        for (const QString& suffix : {kListSuffix, kPreviousSuffix})
            words += readWords(programFolder, person + suffix).value_or(QStringList());
        if (!words.isEmpty())
            adoptPending(datafile::resolve(programFolder, person), words);
    }
}

bool SpellingList::allHaveSounds(const QStringList& words) {
    return std::all_of(words.begin(), words.end(),
                       [this](const QString& word) { return hasSound(word); });
}

SaveProblem SpellingList::writeList(bool previous) {
    const QStringList words = state_.spellings.mid(0, 400);
    datafile::LineWriter out;
    out.number(int(words.size()));
    for (const QString& word : words)
        out.text(datafile::fieldText(word));
    const QString file = listFile(previous);
    if (file.isEmpty() || !datafile::writeFile(state_.programFolder, file, out.bytes()))
        return SaveProblem::ListUnwritable;
    return SaveProblem::None;
}

SpellingList::SaveResult SpellingList::saveList(WhichList which, const SaveOptions& options) {
    SaveResult result;
    if (!options.rollOverFirst) {
        result.problem = writeList(which == WhichList::Previous);
        return result;
    }
    // Last week's words must reach the previous list before the new list replaces them. When
    // the new list cannot follow, the previous list goes back to what it was, so a failed save
    // leaves both files as they were.
    const QString previousFile = listFile(true);
    const auto previousBefore = previousFile.isEmpty()
                                    ? std::nullopt
                                    : datafile::readWholeFile(state_.programFolder, previousFile);
    result.problem = rollOverWeeklyList();
    if (!result.saved())
        return result;
    result.problem = writeList(which == WhichList::Previous);
    if (!result.saved()) {
        if (previousBefore)
            datafile::writeFile(state_.programFolder, previousFile, *previousBefore);
        dropped_.clear();
        return result;
    }
    result.dropped = dropped_;
    return result;
}

SaveProblem SpellingList::rollOverWeeklyList() {
    dropped_.clear();
    const auto previous = readWords(state_.programFolder, listFile(true));
    const auto last = previous ? readWords(state_.programFolder, listFile(false)) : std::nullopt;
    if (!previous || !last)
        return SaveProblem::ListsUnreadable;

    QStringList kept = *previous;
    int m = int(last->size());
    if (m == 0)
        return SaveProblem::None;
    QStringList moving;
    for (const QString& word : *last) {
        // Only the previous words that will survive the cut count as already present.
        const int k = int(kept.size()) + m > kMaxWords ? kMaxWords - m : int(kept.size());
        if (word.isEmpty() || holds(kept.mid(0, k), word)) {
            if (--m == 0)
                return SaveProblem::None;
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
    if (!datafile::writeFile(state_.programFolder, listFile(true), out.bytes()))
        return SaveProblem::PreviousUnwritable;
    dropped_ = dropped;
    return SaveProblem::None;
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
    state_.usePrevious = WhichList::Current;
}

SaveProblem SpellingList::deleteSpelling(int index) {
    if (index < 0 || index >= std::min(int(state_.spellings.size()), 400))
        return SaveProblem::None;
    const QString word = state_.spellings.at(index);
    const auto other =
        readWords(state_.programFolder, listFile(state_.usePrevious != WhichList::Previous));
    const bool soundUnheld = other && !holds(*other, word);

    state_.spellings.removeAt(index);

    // The word goes from the list it was taken from.
    const auto saved = saveList(state_.usePrevious);
    // While the file still lists the word, its sound stays with it.
    if (saved.saved() && soundUnheld)
        removeSound(word);
    return saved.problem;
}

SaveProblem SpellingList::showList(bool deleting) {
    if (!picker_)
        return SaveProblem::None;
    if (state_.spellings.isEmpty()) {
        picker_->close();
        return SaveProblem::None;
    }
    const QStringList words = state_.spellings.mid(0, 400);
    const int position = picker_->showWords(words, deleting);
    if (deleting && position >= 1 && position <= words.size())
        return deleteSpelling(position - 1);
    return SaveProblem::None;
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
    if (!state.canPlay)
        return {};
    return
        [folder = state.programFolder](const QString& person) { removeWordSounds(folder, person); };
}

void SpellingList::renameOldListFiles() {
    if (state_.activity != Activity::Spelling || state_.names.isEmpty())
        return;
    const QString& folder = state_.programFolder;
    // The settings file and the registry end in .dat too: such names are never renamed.
    auto renamable = [](const QString& name) {
        return isPathName(name) && !NamesRegistry::isReservedPersonName(name);
    };
    const QString first = state_.names.first();
    if (!renamable(first) || !datafile::fileExists(folder, first + kOldListSuffix))
        return;
    for (const QString& name : std::as_const(state_.names)) {
        if (renamable(name))
            datafile::renameFile(folder, name + kOldListSuffix, name + kListSuffix);
    }
}

MissingSound missingSoundRule(bool canRecord, bool sayWords, ExerciseMode mode) {
    if (!canRecord)
        return MissingSound::Ignore;
    if (mode == ExerciseMode::Test)
        return MissingSound::Refuse;
    return sayWords ? MissingSound::Ask : MissingSound::Ignore;
}

ListMessage listProblemMessage(ListProblem problem, WhichList which) {
    switch (problem) {
    case ListProblem::Unreadable:
        return {QStringLiteral("Unable to open/read the spelling files for this person!  Restart "
                               "the program and try again. You may have to delete this name and "
                               "enter it again."),
                {}};
    case ListProblem::Empty:
        if (which == WhichList::Previous)
            return {QStringLiteral("There are no spellings in this file! Please uncheck the "
                                   "'Previous Spellings' box."),
                    QStringLiteral("Previous Spellings")};
        return {QStringLiteral("There are no spellings in this file!"), {}};
    case ListProblem::TestNeedsSounds:
        return {QStringLiteral("One or more of the sound files is missing. Cannot do a test."), {}};
    case ListProblem::None:
    case ListProblem::SoundDeclined:
        break;
    }
    return {};
}

void showListProblem(Dialogs& dialogs, ListProblem problem, WhichList which) {
    const ListMessage message = listProblemMessage(problem, which);
    if (!message.text.isEmpty())
        dialogs.message(message.text, msg::Icon::Exclamation, msg::OkOnly, message.title);
}

void showSaveProblem(Dialogs& dialogs, SaveProblem problem) {
    switch (problem) {
    case SaveProblem::None:
        return;
    case SaveProblem::ListsUnreadable:
        showDataFileError(dialogs);
        return;
    case SaveProblem::PreviousUnwritable:
        dialogs.message(QStringLiteral("Error. Cannot save old spellings."),
                        msg::Icon::Exclamation);
        return;
    case SaveProblem::ListUnwritable:
        dialogs.message(QStringLiteral("Disk error. Cannot create spelling files."),
                        msg::Icon::Exclamation);
        return;
    }
}

bool askGoOnWithoutSound(Dialogs& dialogs) {
    return dialogs.message(QStringLiteral("One or more of the sound files is missing. Do you want "
                                          "to continue?"),
                           msg::Icon::Exclamation, msg::YesNo) == msg::Button::Yes;
}
