// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WordList.h"

#include "AppState.h"
#include "DataFile.h"
#include "Dialogs.h"
#include "Log.h"
#include "WordRules.h"

#include <algorithm>
#include <optional>

namespace {

// A list of 400 short entries is a few kilobytes; a larger file is not read at all, since its
// start alone would look short and get rewritten. A name from wornames.lst that no one could
// have typed names no file.
std::optional<QByteArray> readListBytes(const QString& folder, const QString& listName) {
    if (!isPathName(listName))
        return std::nullopt;
    return datafile::readWholeFile(folder, wordListFile(listName));
}

bool writeListBytes(const QString& folder, const QString& listName, const QByteArray& bytes) {
    // An unusable name gives the same false as a failed write, so callers report both alike.
    return isPathName(listName) && datafile::writeFile(folder, wordListFile(listName), bytes);
}

// Reads one entry (a word field and a hint field); false when the file ends inside it.
bool readEntry(datafile::FieldReader& in, QString& word, QString& hint) {
    const auto w = in.field();
    if (!w)
        return false;
    const auto h = in.field();
    if (!h)
        return false;
    // The outputs are set only once both fields are read, so a failed call leaves the caller's
    // strings as they were.
    word = *w;
    hint = *h;
    return true;
}

void showReadError(Dialogs& dialogs) {
    qCWarning(logData) << "a person's word file cannot be read or is damaged";
    dialogs.message(QStringLiteral("Unable to open/read the word file for this person! Restart "
                                   "the program and try again. If the problem persists, you may "
                                   "have to delete this name and enter it again."),
                    msg::Icon::Stop, msg::OkOnly, QStringLiteral("Error!"));
}

void showNoWords(Dialogs& dialogs) {
    dialogs.message(QStringLiteral("There are no words in this file!"), msg::Icon::Exclamation);
}

void showDiskError(Dialogs& dialogs) {
    dialogs.message(QStringLiteral("Disk error. Cannot create word file."), msg::Icon::Exclamation);
}

QByteArray listBytes(const WordList& list) {
    // The stated count and the number of pairs both come from n, so they agree in the file.
    // Entries past the limit are not written, and value(i) supplies an empty hint where the hint
    // list is shorter than the word list.
    const int n = std::min(list.count(), WordList::kMaxEntries);
    datafile::LineWriter out;
    out.number(n);
    for (int i = 0; i < n; ++i)
        out.quotedPair(list.words[i], list.hints.value(i));
    return out.bytes();
}

bool passes(const QString& text, const QString& forbidden, bool noDigits) {
    if (datafile::hasControlCharacters(text) || !datafile::representable1252(text))
        return false;
    for (QChar c : text) {
        if (forbidden.contains(c))
            return false;
        // Only the plain digits 0 to 9 are tested.
        if (noDigits && c >= u'0' && c <= u'9')
            return false;
    }
    return true;
}

} // namespace

QString wordListFile(const QString& listName) {
    // Gives the bare file name; the folder is passed to the datafile calls separately.
    return listName + QStringLiteral(".wor");
}

LoadResult loadWordList(const QString& folder, const QString& listName) {
    LoadResult result;
    const auto bytes = readListBytes(folder, listName);
    if (!bytes) {
        result.readFailed = true;
        return result;
    }
    datafile::FieldReader in(*bytes);
    // The cap also bounds the loop when a file claims a huge count. Entries past it are neither
    // read nor treated as damage.
    const int stated =
        std::min(datafile::leadingCount(in.field().value_or(QString())), WordList::kMaxEntries);
    WordList loaded;
    for (int i = 0; i < stated; ++i) {
        // Ending between entries is repairable, ending inside one is not. With a count of 5 and
        // three whole pairs, the list gets 3 entries and the file is rewritten to say 3; if a
        // fourth word follows without its hint, the load fails and the file stays untouched.
        if (in.atEnd()) {
            // The file ends before its count: keep what it holds and correct the file now.
            result.list = loaded;
            result.repaired = true;
            result.repairFailed = !saveWordList(folder, listName, loaded);
            return result;
        }
        QString word, hint;
        if (!readEntry(in, word, hint)) {
            // result.list has not been assigned yet, so the entries read so far are dropped and
            // the caller gets an empty list.
            result.readFailed = true;
            return result;
        }
        loaded.append(word, hint);
    }
    result.list = loaded;
    return result;
}

bool saveWordList(const QString& folder, const QString& listName, const WordList& list) {
    return writeListBytes(folder, listName, listBytes(list));
}

LoadResult readWordList(AppState& state, Dialogs& dialogs, ReadOptions options) {
    LoadResult result = loadWordList(state.programFolder, state.currentName);
    // Assigned even after a failed read, when the list is empty. Callers must look at readFailed
    // before saving, or the empty list would replace the stored words.
    state.currentWordList = result.list;
    if (result.readFailed)
        showReadError(dialogs);
    if (result.repairFailed)
        showDiskError(dialogs);
    // A failed read also leaves a count of 0, so it is excluded here to keep the player from being
    // told that the file has no words.
    if (!result.readFailed && result.list.count() == 0 && !options.quietWhenEmpty)
        showNoWords(dialogs);
    return result;
}

bool writeWordList(AppState& state, Dialogs& dialogs) {
    if (saveWordList(state.programFolder, state.currentName, state.currentWordList))
        return true;
    showDiskError(dialogs);
    return false;
}

bool appendWords(AppState& state, Dialogs& dialogs, const QList<WordEntry>& batch) {
    // The batch goes into merged first, which puts new words ahead of old ones. A batch above the
    // limit is cut to it, so the room left for old entries cannot become negative.
    const int n = int(std::min<qsizetype>(batch.size(), WordList::kMaxEntries));
    WordList merged;
    for (int i = 0; i < n; ++i)
        merged.append(batch[i].word, batch[i].hint);

    const auto readFailed = [&dialogs] {
        dialogs.message(QStringLiteral("Error writing data to disc"), msg::Icon::Exclamation);
        return false;
    };
    const auto bytes = readListBytes(state.programFolder, state.currentName);
    // The file is written only at the very end, so each earlier return leaves it as it was.
    if (!bytes)
        return readFailed();
    datafile::FieldReader in(*bytes);
    // A damaged file may claim any count up to the largest int: cap it before adding.
    int oldCount =
        std::min(datafile::leadingCount(in.field().value_or(QString())), WordList::kMaxEntries);
    // With 395 stored and 10 new entries, oldCount drops to 390 and the last five stored ones are
    // lost. They are the oldest, since each batch is put in front. A sum of exactly 400 fits
    // without a warning.
    if (oldCount + n > WordList::kMaxEntries) {
        oldCount = WordList::kMaxEntries - n;
        dialogs.message(
            QStringLiteral("There are 400 words in this file. Some older words will be lost."),
            msg::Icon::Exclamation);
    }
    for (int i = 0; i < oldCount; ++i) {
        QString word, hint;
        // Unlike loadWordList, this makes no repair: a file that ends early, even between entries,
        // stops the append. Only the first oldCount entries are read, so damage beyond them goes
        // unnoticed.
        if (!readEntry(in, word, hint))
            return readFailed();
        merged.append(word, hint);
    }

    if (saveWordList(state.programFolder, state.currentName, merged))
        return true;
    dialogs.message(QStringLiteral("Error. Cannot create/save new word file."));
    return false;
}

bool deleteWord(AppState& state, Dialogs& dialogs, int k) {
    WordList& list = state.currentWordList;
    if (k < 0 || k >= list.count())
        return false;
    list.words.removeAt(k);
    // The hint list may be shorter than the word list, so the hint is removed only if it exists;
    // removing both at the same index keeps the later pairs aligned.
    if (k < list.hints.size())
        list.hints.removeAt(k);
    // The entry is already gone from currentWordList at this point and is not put back if the
    // write fails.
    return writeWordList(state, dialogs);
}

bool validateListWord(const QString& text, Dialogs* dialogs) {
    // Works by exclusion, so hyphens, apostrophes, spaces and an empty text pass. Callers that
    // need more must test for it themselves.
    const bool ok = passes(text, QStringLiteral("\"\\*:/|><?.,"), true);
    if (!ok && dialogs)
        dialogs->message(QStringLiteral("Invalid character in word! Please use letters only (this "
                                        "limitation applies to the words, not the hints)."),
                         msg::Icon::Exclamation);
    return ok;
}

bool validateHint(const QString& text, Dialogs* dialogs) {
    // Digits and most punctuation are allowed here, so a hint may hold a full stop or a question
    // mark that a word may not.
    const bool ok = passes(text, QStringLiteral("\"#*"), false);
    if (!ok && dialogs)
        dialogs->message(QStringLiteral("Invalid character in hint! Please stick to letters, "
                                        "numbers and other standard characters."),
                         msg::Icon::Exclamation);
    return ok;
}
