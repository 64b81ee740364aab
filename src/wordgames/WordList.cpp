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
std::optional<QByteArray> readListBytes(const AppState& state) {
    // An unsuitable name gives nullopt just as a failed read does, so callers treat both as a list
    // that cannot be read.
    if (!isPathName(state.currentName))
        return std::nullopt;
    return datafile::readWholeFile(state.programFolder, wordListFile(state.currentName));
}

// The name test comes first in the && chain, so a name that is no path name returns false before
// any file is touched; the callers show the message.
bool writeListBytes(const AppState& state, const QByteArray& bytes) {
    return isPathName(state.currentName) &&
           datafile::writeFile(state.programFolder, wordListFile(state.currentName), bytes);
}

// Reads one entry (a word field and a hint field); false when the file ends inside it.
bool readEntry(datafile::FieldReader& in, QString& word, QString& hint) {
    // Both fields are read before either output is set, so an entry cut off after its word leaves
    // word and hint as they were.
    const auto w = in.field();
    if (!w)
        return false;
    const auto h = in.field();
    if (!h)
        return false;
    word = *w;
    hint = *h;
    return true;
}

void showReadError(Dialogs& dialogs) {
    qCWarning(logData) << "a person's word file cannot be read or is damaged";
    dialogs.message(QStringLiteral("Unable to open/read the word file for this person! Restart "
                                   "the program and try again. If the problem persists, you may "
                                   "have to delete this name and enter it again."),
                    msg::Stop, QStringLiteral("Error!"));
}

// Silent while addWordMode is 1; otherwise the user learns why nothing is loaded.
void showNoWords(const AppState& state, Dialogs& dialogs) {
    if (state.addWordMode != 1)
        dialogs.message(QStringLiteral("There are no words in this file!"), msg::Exclamation);
}

// Writes the count first and then the pairs from index 1 to n; slot 0 of the arrays is not used.
// The count is clamped to 0..kMaxEntries so that the loop stays inside the arrays.
QByteArray listBytes(const WordList& list) {
    const int n = std::clamp(list.count, 0, WordList::kMaxEntries);
    datafile::LineWriter out;
    out.number(n);
    for (int i = 1; i <= n; ++i)
        out.quotedPair(list.words[i], list.hints[i]);
    return out.bytes();
}

// Shared by the word and hint tests. Only the digits 0 to 9 count as digits here, and an empty
// text passes, so callers that need some text must check that themselves.
bool passes(const QString& text, const QString& forbidden, bool noDigits) {
    if (datafile::hasControlCharacters(text) || !datafile::representable1252(text))
        return false;
    for (QChar c : text) {
        if (forbidden.contains(c))
            return false;
        if (noDigits && c >= u'0' && c <= u'9')
            return false;
    }
    return true;
}

} // namespace

QString wordListFile(const QString& listName) {
    return listName + QStringLiteral(".wor");
}

int readWordList(AppState& state, Dialogs& dialogs, bool* readFailed) {
    WordList& list = state.currentWordList;
    // Emptied before anything can fail, so every failure path leaves a list with no entries
    // instead of the one loaded before.
    list.count = 0;
    if (readFailed)
        *readFailed = false;
    const auto failed = [&] {
        if (readFailed)
            *readFailed = true;
        showReadError(dialogs);
        return 0;
    };
    const auto bytes = readListBytes(state);
    if (!bytes)
        return failed();
    datafile::FieldReader in(*bytes);
    const int stated =
        std::min(datafile::leadingCount(in.field().value_or(QString())), WordList::kMaxEntries);
    if (stated == 0) {
        showNoWords(state, dialogs);
        return 0;
    }
    // Entries are gathered here and copied to the state only when reading ends well; a failure at
    // entry 5 does not leave four entries behind as if they were the whole list.
    WordList loaded;
    for (int i = 1; i <= stated; ++i) {
        if (in.atEnd()) {
            // The file ends before its count: keep what it holds and correct the file now.
            loaded.count = i - 1;
            // This copy must come before writeWordList, which saves state.currentWordList. With a
            // count of 10 and 7 entries in the file, the loop stops at i = 8, so 7 entries are
            // kept and written.
            list = loaded;
            writeWordList(state, dialogs);
            if (list.count == 0)
                showNoWords(state, dialogs);
            return list.count;
        }
        // The file ends inside an entry here, not between two. That counts as damage, so nothing
        // is written back.
        if (!readEntry(in, loaded.words[i], loaded.hints[i]))
            return failed();
    }
    loaded.count = stated;
    list = loaded;
    return list.count;
}

bool writeWordList(AppState& state, Dialogs& dialogs) {
    if (writeListBytes(state, listBytes(state.currentWordList)))
        return true;
    dialogs.message(QStringLiteral("Disk error. Cannot create word file."), msg::Exclamation);
    return false;
}

// Builds the new list in its own WordList: the batch goes into slots 1 to n and the stored entries
// follow from n + 1. A stored file that holds fewer entries than its count is refused here, where
// readWordList would repair it.
bool appendWords(AppState& state, Dialogs& dialogs, const QList<WordEntry>& batch) {
    const int n = int(std::min<qsizetype>(batch.size(), WordList::kMaxEntries));
    WordList merged;
    for (int i = 0; i < n; ++i) {
        merged.words[i + 1] = batch[i].word;
        merged.hints[i + 1] = batch[i].hint;
    }

    const auto readFailed = [&dialogs] {
        dialogs.message(QStringLiteral("Error writing data to disc"), msg::Exclamation);
        return false;
    };
    const auto bytes = readListBytes(state);
    if (!bytes)
        return readFailed();
    datafile::FieldReader in(*bytes);
    // A damaged file may claim any count up to the largest int: cap it before adding.
    int oldCount =
        std::min(datafile::leadingCount(in.field().value_or(QString())), WordList::kMaxEntries);
    if (oldCount + n > WordList::kMaxEntries) {
        // The batch has priority. With 30 new words and 390 stored, oldCount becomes 370, so the
        // last 20 stored entries are not read and drop out of the file. As n is at most 400, the
        // result cannot go below 0.
        oldCount = WordList::kMaxEntries - n;
        dialogs.message(
            QStringLiteral("There are 400 words in this file. Some older words will be lost."),
            msg::Exclamation);
    }
    for (int i = 1; i <= oldCount; ++i)
        if (!readEntry(in, merged.words[n + i], merged.hints[n + i]))
            return readFailed();
    merged.count = n + oldCount;

    if (writeListBytes(state, listBytes(merged)))
        return true;
    dialogs.message(QStringLiteral("Error. Cannot create/save new word file."), msg::OkOnly);
    return false;
}

bool deleteWord(AppState& state, Dialogs& dialogs, int k) {
    WordList& list = state.currentWordList;
    if (k < 1 || k > list.count)
        return false;
    // Closes the gap by moving later entries down one place: deleting 2 of 4 copies 3 to 2 and 4
    // to 3, and then slot 4 is cleared. The entry is gone from memory even if the write afterwards
    // fails.
    for (int i = k; i < list.count; ++i) {
        list.words[i] = list.words[i + 1];
        list.hints[i] = list.hints[i + 1];
    }
    list.words[list.count].clear();
    list.hints[list.count].clear();
    --list.count;
    return writeWordList(state, dialogs);
}

bool validateListWord(const QString& text, Dialogs* dialogs) {
    const bool ok = passes(text, QStringLiteral("\"\\*:/|><?.,"), true);
    if (!ok && dialogs)
        dialogs->message(QStringLiteral("Invalid character in word! Please use letters only (this "
                                        "limitation applies to the words, not the hints)."),
                         msg::Exclamation);
    return ok;
}

bool validateHint(const QString& text, Dialogs* dialogs) {
    // Digits are allowed here, unlike in a list word, and so is punctuation such as commas and
    // question marks.
    const bool ok = passes(text, QStringLiteral("\"#*"), false);
    if (!ok && dialogs)
        dialogs->message(QStringLiteral("Invalid character in hint! Please stick to letters, "
                                        "numbers and other standard characters."),
                         msg::Exclamation);
    return ok;
}
