// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WeeklyListEntry.h"

#include "AppState.h"
#include "DataFile.h"
#include "ImportFile.h"
#include "Log.h"
#include "ProgramFolder.h"
#include "Services.h"
#include "SpellingList.h"
#include "TextList.h"
#include "WaveFile.h"
#include "WordRules.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

// A word's sound is at most 96000 bytes of recording; anything far larger is not one.
constexpr qint64 kMaxSoundBytes = 4 * 1024 * 1024;

const QString kWave = QStringLiteral(".wav");
// Has to match the ending that SpellingList::pendingSoundFile() gives, because save() builds the
// old name of each sound from it.
const QString kPending = QStringLiteral(".tmp");

void showUnableToRead(Dialogs& dialogs) {
    qCWarning(logData) << "a spelling list to import cannot be read";
    dialogs.message(QStringLiteral("Unable to read data"), msg::Icon::Exclamation);
}

void showTooLarge(Dialogs& dialogs) {
    dialogs.message(QStringLiteral("This file is too large to open."), msg::Icon::Exclamation);
}

/// True when path is an ordinary file of usable size that reads as wave audio.
bool isWaveSound(const QString& path) {
    const QFileInfo info(path);
    // The size is tested before the content, so an oversized file is turned down without being
    // read as audio.
    return info.isFile() && info.size() > 0 && info.size() <= kMaxSoundBytes &&
           readWaveFile(path).has_value();
}

} // namespace

// From here until close(), the list treats pending sounds as belonging to this entry: loadList()
// does not turn them into the sounds of stored words. Each entry therefore needs its close(),
// after a save as well as after a cancel.
WeeklyListEntry::WeeklyListEntry(AppState& state, Services& services, SpellingList& list,
                                 Recorder record)
    : state_(state), services_(services), list_(list), record_(std::move(record)) {
    list_.setEntryOpen(true);
}

// The flag changes before the signal goes out, so a slot that asks sees the new state. While it is
// set, the methods that change the entry return at once; this matters because fillImported() and
// save() let events run in the middle of their work.
void WeeklyListEntry::setBusy(bool on) {
    busy_ = on;
    emit busyChanged(on);
}

// Letter case and outer spaces do not count: " Cat " is held when the list has "cat". Typed and
// imported words both go through this test, which keeps the list free of such repeats.
bool WeeklyListEntry::holds(const QString& word) const {
    const QString w = word.trimmed();
    return std::any_of(words_.begin(), words_.end(),
                       [&](const QString& x) { return x.compare(w, Qt::CaseInsensitive) == 0; });
}

// The word is checked completely before any sound is dealt with, so no recording is made for a
// word that would be turned down. It joins the list last, once the sound question is settled;
// false means the list is unchanged.
bool WeeklyListEntry::addWord(const QString& typed) {
    if (busy_)
        return false;
    Dialogs& dialogs = services_.dialogs;
    if (words_.size() >= kMaxWords) {
        dialogs.message(QStringLiteral("The list already contains the maximum 50 spellings to be "
                                       "added at one time."),
                        msg::Icon::Exclamation);
        return false;
    }
    // From here on the trimmed form is used for the checks, the sound file and the list alike.
    const QString w = typed.trimmed();
    if (!validateWord(w, &dialogs))
        return false;
    if (w.isEmpty()) {
        dialogs.message(importShown_
                            ? QStringLiteral("Please enter a word (click the bottom right button "
                                             "to transfer imported words to the current list).")
                            : QStringLiteral("Please enter a word."),
                        msg::Icon::Exclamation);
        return false;
    }
    if (holds(w)) {
        dialogs.message(QStringLiteral("This spelling already exists in this list - choose "
                                       "another!"),
                        msg::Icon::Information, msg::OkOnly,
                        QStringLiteral("Spelling Already Present"));
        return false;
    }
    if (!checkWordLength(w, &dialogs))
        return false;

    if (recording_ && state_.canRecord) {
        const QString sound = list_.soundFile(w);
        // A finished sound is never recorded over here: the person either takes it as it is, and
        // nothing is recorded, or the word is not added.
        if (!sound.isEmpty() && QFileInfo(sound).isFile()) {
            if (dialogs.message(QStringLiteral("A sound file for '") + w +
                                    QStringLiteral("' already exists. Do you want to use this "
                                                   "sound? (If not, you will have to enter "
                                                   "another word)."),
                                msg::Icon::Exclamation, msg::YesNo) != msg::Button::Yes)
                return false;
        } else {
            // Kept only once the list is saved, so Cancel leaves the disk as it was.
            const RecordingOutcome outcome =
                record_ ? record_(w, SoundKeeping::Pending) : RecordingOutcome::Cancelled;
            // Only Cancelled keeps the word out, and an entry without a recorder counts as
            // Cancelled. Any other outcome adds the word, but only Saved notes a sound for it.
            if (outcome == RecordingOutcome::Cancelled)
                return false;
            if (outcome == RecordingOutcome::Saved) {
                // The two sets serve different ends: recorded_ stops a later import from replacing
                // this sound, and written_ tells close() which pending sounds to clear up. Lower
                // case makes "Cat" and "cat" one entry.
                recorded_.insert(w.toLower());
                written_.insert(w.toLower());
            }
        }
    }
    words_ << w;
    emit wordsChanged();
    return true;
}

void WeeklyListEntry::deleteWord(int row) {
    if (busy_ || words_.isEmpty())
        return;
    // An empty list returned silently above, so this message appears only when there are words but
    // no valid row is chosen.
    if (row < 0 || row >= words_.size()) {
        services_.dialogs.message(QStringLiteral("Please click on the word you wish to delete "
                                                 "first."),
                                  msg::Icon::Exclamation);
        return;
    }
    // Only the word goes. A pending sound made for it stays on disk for now and is still noted in
    // written_, which close() works through.
    words_.removeAt(row);
    emit wordsChanged();
}

void WeeklyListEntry::playWord(const QString& word) {
    if (!state_.canRecord || !state_.sayWords)
        return;
    // Plays the pending sound, because a sound recorded or imported during the entry becomes a
    // .wav only in save().
    const QString path = list_.pendingSoundFile(word);
    if (!path.isEmpty())
        services_.audio.play(path, false);
}

void WeeklyListEntry::addImported(QList<int> rows) {
    if (busy_)
        return;
    // Sorting adds the words in the order of the imported list, whatever order the rows were
    // picked in. Rows 4, 1, 1 become 1, 1, 4, and the second 1 is skipped because holds() finds
    // the word just added.
    std::sort(rows.begin(), rows.end());
    bool changed = false;
    for (int row : rows) {
        if (row < 0 || row >= imported_.size() || holds(imported_.at(row)))
            continue;
        // Tested after the skips, so the message comes only when a new word really has no room.
        // Words added before this point stay, and the signal after the loop reports them all at
        // once.
        if (words_.size() >= kMaxWords) {
            services_.dialogs.message(QStringLiteral("The current spelling list is now full "
                                                     "(maximum 50 spellings)."),
                                      msg::Icon::Information);
            break;
        }
        words_ << imported_.at(row);
        changed = true;
    }
    if (changed)
        emit wordsChanged();
}

bool WeeklyListEntry::isOwnList(const QString& path) const {
    if (!datafile::isBareName(state_.currentName))
        return false;
    // Canonical paths resolve links and relative parts, so the same file is recognised by whatever
    // route it was chosen. A file that does not exist has an empty canonical path; without the
    // isEmpty() test below, two missing files would compare as equal.
    const QString own = QFileInfo(datafile::resolve(state_.programFolder,
                                                    state_.currentName + QStringLiteral(".spl")))
                            .canonicalFilePath();
    return !own.isEmpty() && QFileInfo(path).canonicalFilePath() == own;
}

void WeeklyListEntry::importSpellingFile() {
    if (busy_)
        return;
    // Only choosing the person's own list goes round again to a new dialog; every other outcome
    // leaves the loop.
    for (;;) {
        const QString path = services_.dialogs.openFile(
            QStringLiteral("Spelling Files (*.spl *.txt *.csv)"), QStringLiteral("Open"),
            importStartFolder(QDir::homePath(), state_.programFolder));
        // Stands before the test for an empty path, so it also runs when the dialog was cancelled.
        enterProgramFolder(state_);
        if (path.isEmpty())
            return;
        if (isOwnList(path)) {
            services_.dialogs.message(QStringLiteral("This spelling file is already in use; "
                                                     "please choose another."),
                                      msg::Icon::Information);
            continue;
        }
        const QFileInfo info(path);
        if (!info.exists())
            return;
        if (!info.isFile()) {
            showUnableToRead(services_.dialogs);
            return;
        }
        // Judged from the file's size, before anything is read. readSpellingFile() checks the
        // limit again on the bytes it gets, because the file can change in between.
        if (info.size() > ImportedWords::kMaxBytes) {
            showTooLarge(services_.dialogs);
            return;
        }
        readImportFile(path);
        return;
    }
}

namespace {

/// A list another program wrote: plain text or CSV, told by the file's ending.
bool isTextList(const QString& path) {
    const QString suffix = QFileInfo(path).suffix();
    return suffix.compare(QLatin1String("txt"), Qt::CaseInsensitive) == 0 ||
           suffix.compare(QLatin1String("csv"), Qt::CaseInsensitive) == 0;
}

} // namespace

void WeeklyListEntry::readImportFile(const QString& path) {
    if (busy_)
        return;
    // Set before reading and not taken back when reading fails. From then on addWord() answers an
    // empty entry with the hint about transferring imported words.
    importShown_ = true;
    emit importOpened();
    if (isTextList(path))
        readTextList(path);
    else
        readSpellingFile(path);
}

void WeeklyListEntry::readSpellingFile(const QString& path) {
    // The path is used as chosen: its letter case finds the sounds beside it.
    const QFileInfo info(path);
    const QString fileFolder = info.absolutePath();
    // The limit passed on is one byte above the allowed size, so a file that is exactly full can
    // be told from one that is too large.
    const std::optional<QByteArray> bytes =
        info.isFile()
            ? datafile::readFile(fileFolder, info.fileName(), ImportedWords::kMaxBytes + 1)
            : std::nullopt;
    if (!bytes) {
        showUnableToRead(services_.dialogs);
        return;
    }
    if (bytes->size() > ImportedWords::kMaxBytes) { // it grew since it was chosen
        showTooLarge(services_.dialogs);
        return;
    }
    const ImportedWords read = parseImportFile(*bytes);
    if (read.count == 0) {
        services_.dialogs.message(QStringLiteral("There are no spellings in this file!"),
                                  msg::Icon::Exclamation);
        return;
    }
    // The words that could be read are filled in before the damage is reported, so they can still
    // be transferred. The returns above leave an earlier import as it was, since only
    // fillImported() clears it.
    fillImported(read.words, info);
    if (!read.complete) {
        qCWarning(logData) << "imported spellings stop short: damaged file" << info.filePath();
        services_.dialogs.message(QStringLiteral("Error importing spellings.The spelling file may "
                                                 "be corrupted. Restart the program and try "
                                                 "again."),
                                  msg::Icon::Exclamation);
    }
}

void WeeklyListEntry::readTextList(const QString& path) {
    const textlist::ReadResult read = textlist::readFile(path);
    switch (read.problem) {
    case chosenfile::ReadProblem::None:
        break;
    case chosenfile::ReadProblem::TooLarge:
        showTooLarge(services_.dialogs);
        return;
    case chosenfile::ReadProblem::Missing:
    case chosenfile::ReadProblem::NotAFile:
    case chosenfile::ReadProblem::Unreadable:
        showUnableToRead(services_.dialogs);
        return;
    }
    // Blank lines, repeats and words with forbidden characters go quietly, as from a
    // spelling file; a word in another alphabet was meant, so it is named.
    if (!read.words.isEmpty())
        fillImported(read.words, QFileInfo(path));
    if (!read.unstorable.isEmpty())
        services_.dialogs.message(QStringLiteral("These words were left out, because a spelling "
                                                 "list cannot hold some of their letters: ") +
                                      read.unstorable.join(QStringLiteral(", ")),
                                  msg::Icon::Exclamation);
    // Independent of the message before it: a file whose words all hold letters that cannot be
    // stored shows both, first the words left out and then that there are none.
    if (read.words.isEmpty())
        services_.dialogs.message(QStringLiteral("There are no spellings in this file!"),
                                  msg::Icon::Exclamation);
}

// Replaces the earlier import and brings a sound for each word where one is found. A failed copy
// does not drop the word; the losses are gathered and shown in one message after the loop instead
// of one for each word.
void WeeklyListEntry::fillImported(const QStringList& words, const QFileInfo& file) {
    const QString fileFolder = file.absolutePath();
    // Another person's list brings that person's sounds: <program folder>/<base>/<word>.wav.
    const QString base = file.fileName().chopped(std::min<qsizetype>(4, file.fileName().size()));
    setBusy(true);
    imported_.clear();
    emit importedChanged();
    QStringList soundsLost;
    for (const QString& word : words) {
        imported_ << word;
        if (!copyImportedSound(word, fileFolder, base))
            soundsLost << word;
        emit importedChanged();
        // Lets the window show each word as it arrives. Events handled here can call back into
        // this object, and the busy flag makes addWord(), save() and the other guarded methods
        // return at once.
        services_.desktop.processEvents();
    }
    setBusy(false);
    if (!soundsLost.isEmpty()) {
        qCWarning(logData) << "imported sounds not copied:" << soundsLost;
        services_.dialogs.message(QStringLiteral("The sounds of these words could not be copied "
                                                 "(the disk may be full): ") +
                                      soundsLost.join(QStringLiteral(", ")),
                                  msg::Icon::Exclamation);
    }
}

// False means that a usable sound was found but could not be stored. Having no sound to bring is
// not a loss and returns true, as does a word that cannot be a file name.
bool WeeklyListEntry::copyImportedSound(const QString& word, const QString& fileFolder,
                                        const QString& base) {
    // A sound the adult has just recorded for this word is worth more than an imported one.
    if (recorded_.contains(word.toLower()) || !datafile::isBareName(word))
        return true;
    const QString name = word + kWave;
    QStringList sources;
    // The order of the sources is their rank: a sound beside the chosen file is tried before the
    // one in the folder named after it, and the second is used only when the first is not valid
    // audio or cannot be copied.
    if (datafile::fileExists(fileFolder, name))
        sources << datafile::resolve(fileFolder, name);
    if (datafile::isBareName(base) && datafile::entryExists(state_.programFolder, base)) {
        const QString theirs = datafile::resolve(state_.programFolder, base);
        if (datafile::fileExists(theirs, name))
            sources << datafile::resolve(theirs, name);
    }
    bool wanted = false;
    for (const QString& source : sources) {
        if (!isWaveSound(source))
            continue;
        wanted = true;
        if (writePending(word, source))
            return true;
    }
    // With no valid source wanted stays false and the result is true. With one valid source that
    // failed to copy it is true, and the word is reported as lost.
    return !wanted;
}

bool WeeklyListEntry::writePending(const QString& word, const QString& source) {
    const QFileInfo from(source);
    const auto bytes = datafile::readFile(from.absolutePath(), from.fileName(), kMaxSoundBytes);
    // The source is read whole before the person's folder is made, so an unreadable source creates
    // nothing. The folder has to exist before the sound can be written into it.
    if (!bytes || !datafile::makeFolder(state_.programFolder, state_.currentName))
        return false;
    const QString target = list_.pendingSoundFile(word);
    if (target.isEmpty())
        return false;
    const QFileInfo to(target);
    if (!datafile::writeFile(to.absolutePath(), to.fileName(), *bytes))
        return false;
    // Noted only after the write succeeded, so written_ does not name sounds that this entry
    // failed to store.
    written_.insert(word.toLower());
    return true;
}

void WeeklyListEntry::removePending(const QString& word) {
    const QString path = list_.pendingSoundFile(word);
    if (path.isEmpty())
        return;
    const QFileInfo info(path);
    datafile::removeFile(info.absolutePath(), info.fileName());
}

// On false the entry can go on: the words and their pending sounds are still there for another
// try. The text typed only chooses the message for an empty list, telling a word not yet
// transferred from nothing entered at all.
bool WeeklyListEntry::save(const QString& typed) {
    if (busy_)
        return false;
    if (words_.isEmpty()) {
        services_.dialogs.message(
            typed.isEmpty() ? QStringLiteral("There is nothing to save.")
                            : QStringLiteral("You must transfer your word to the spelling list "
                                             "before saving."),
            msg::Icon::Exclamation);
        return false;
    }
    setBusy(true);
    // saveList() writes state_.spellings, not words_, so the words are handed over first. The
    // rollover moves last week's stored words into the previous list before the new ones replace
    // them.
    state_.spellings = words_;
    state_.usePrevious = WhichList::Current;
    // The sounds are kept only once both lists are written: a failed save leaves the disk as
    // it was and the entry open.
    const auto written = list_.saveList(WhichList::Current, {.rollOverFirst = true});
    if (!written.saved()) {
        showSaveProblem(services_.dialogs, written.problem);
        setBusy(false);
        return false;
    }
    for (const QString& word : std::as_const(words_)) {
        const QString pending = list_.pendingSoundFile(word);
        if (pending.isEmpty())
            continue;
        // Refused when the word has a sound already: that one stays.
        const QFileInfo info(pending);
        // Turns "cat.tmp" into "cat.wav" in the same folder. From then on the sound no longer has
        // the pending name, so the removals below and in close() do not touch it.
        datafile::renameFile(info.absolutePath(), word + kPending, word + kWave);
    }
    services_.desktop.processEvents();
    // Has to follow the renaming: an imported word that was also transferred has its sound under
    // the final name by now, and what is still pending belongs to words left behind or to a
    // refused rename. The other way round, the imported sounds would be deleted before they could
    // be kept.
    for (const QString& word : std::as_const(imported_))
        removePending(word);
    if (!written.dropped.isEmpty()) {
        services_.dialogs.message(QStringLiteral("There are 120 spellings in the previous "
                                                 "spellings file. Some old spellings will be "
                                                 "lost."),
                                  msg::Icon::Exclamation, msg::OkOnly,
                                  QStringLiteral("Previous Spellings full!"));
        emit droppingSounds();
        // Needs both lists on disk, as they are after the successful save, because a dropped
        // word's sound is deleted only when neither list still holds the word.
        list_.removeDroppedSounds(written.dropped);
    }
    setBusy(false);
    return true;
}

// Takes away the pending sounds of the words in both lists and leaves the stored lists alone. The
// entry still counts as open for the list until close().
void WeeklyListEntry::cancel() {
    if (busy_)
        return;
    for (const QString& word : std::as_const(words_))
        removePending(word);
    for (const QString& word : std::as_const(imported_))
        removePending(word);
}

void WeeklyListEntry::close() {
    // A pending sound left behind could later pass for the sound of a word added without
    // recording; none written here outlives the entry.
    for (const QString& word : std::as_const(written_))
        removePending(word);
    // The sounds are removed while the entry still counts as open. If setEntryOpen(false) came
    // first, a list loaded in between could take a leftover pending sound as a word's own.
    written_.clear();
    list_.setEntryOpen(false);
}
