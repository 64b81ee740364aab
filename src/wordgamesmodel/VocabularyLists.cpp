// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "VocabularyLists.h"

#include "AppState.h"
#include "DataFile.h"
#include "Log.h"
#include "NamesRegistry.h"
#include "Services.h"
#include "WordEntryRules.h"
#include "WordList.h"

#include <QFileInfo>

namespace {

/// A long list of refusals is cut here; the count still says how many there were.
constexpr int kNamedAtMost = 30;

// The filter that kvtml::toWordList() is given for the file's entries. It uses the check without
// dialogs, so a long file raises no messages, and it returns the trimmed, capitalised texts rather
// than the raw ones.
std::optional<ListEntry> gameEntry(const QString& word, const QString& hint) {
    const EntryCheck check = checkWordAndHint(word, hint);
    if (!check.accepted)
        return std::nullopt;
    return ListEntry{check.word, check.hint};
}

QString quoted(const QString& text) {
    return u'"' + text + u'"';
}

QString problemText(kvtml::Problem problem) {
    switch (problem) {
    case kvtml::Problem::Missing:
        return QStringLiteral("the file is missing");
    case kvtml::Problem::NotAFile:
        return QStringLiteral("it is not a file");
    case kvtml::Problem::TooLarge:
        return QStringLiteral("the file is too large");
    case kvtml::Problem::Unreadable:
        return QStringLiteral("the file cannot be opened");
    case kvtml::Problem::Malformed:
        return QStringLiteral("the file is damaged");
    case kvtml::Problem::Unsafe:
        return QStringLiteral("the file holds XML declarations that this program does not read");
    // These two share the text after the switch. With no default label, a compiler can warn when a
    // new Problem has no case here.
    case kvtml::Problem::NotKvtml:
    case kvtml::Problem::None:
        break;
    }
    return QStringLiteral("it is not a vocabulary file");
}

// Builds a sentence to follow another one, hence the leading space; with nothing skipped it is
// empty. For 32 refusals it names 30 and ends the list with "and 2 more".
QString skippedText(const VocabularyListAdded& a) {
    if (a.skipped.isEmpty())
        return {};
    QString names = a.skipped.mid(0, kNamedAtMost).join(QStringLiteral(", "));
    if (a.skipped.size() > kNamedAtMost)
        names += QStringLiteral(" and %1 more").arg(a.skipped.size() - kNamedAtMost);
    // The count is filled in first, then the three texts in a single arg() call. That call
    // replaces its markers in one pass, so a "%1" inside a refused entry stays plain text.
    return QStringLiteral(" %1 %2 left out, because %3 not fit the rules for words and hints "
                          "(one word of 2 to 12 letters, a hint of up to 40 characters): %4.")
        .arg(a.skipped.size())
        .arg(a.skipped.size() == 1 ? QStringLiteral("entry was") : QStringLiteral("entries were"),
             a.skipped.size() == 1 ? QStringLiteral("it does") : QStringLiteral("they do"), names);
}

} // namespace

// Works in the order read, convert, write the list file, register the name, and returns at the
// first step that fails. AppState::names gains the new name only when every step succeeds.
VocabularyListAdded addVocabularyList(AppState& state, Services& services, const QString& path) {
    VocabularyListAdded out;
    const QFileInfo info(path);
    // The file name is set before reading, so that a file that fails still has something to be
    // called in the report; a title replaces it later.
    out.source = info.fileName();
    const kvtml::Document document = kvtml::readFile(path);
    if (document.problem != kvtml::Problem::None) {
        qCWarning(logData) << "a vocabulary cannot be read:" << path << int(document.problem);
        out.problem = document.problem;
        // The outcome is already Unreadable by default, so only the problem has to be filled in.
        return out;
    }
    if (!document.title.isEmpty())
        out.source = document.title;
    // completeBaseName() drops just the last suffix: "animals.v2.kvtml" gives "animals.v2".
    const kvtml::WordListImport list =
        kvtml::toWordList(document, info.completeBaseName(), state.names, gameEntry);
    if (list.registryFull) {
        out.outcome = VocabularyOutcome::RegistryFull;
        return out;
    }
    // Copied before the test for an empty list, because the report on a file with nothing usable
    // also names the refused entries.
    out.skipped = list.skipped;
    out.beyondLimit = list.beyondLimit;
    if (list.entries.isEmpty()) {
        out.outcome = VocabularyOutcome::NothingUsable;
        return out;
    }
    WordList words;
    for (const ListEntry& entry : list.entries)
        words.append(entry.word, entry.hint);
    // The list file first: a name in the registry always has its words.
    if (!saveWordList(state.programFolder, list.name, words)) {
        qCWarning(logData) << "a word list cannot be written:" << list.name;
        out.outcome = VocabularyOutcome::NotWritten;
        return out;
    }
    // The name joins the registry in memory first, and is taken back below if saving fails.
    state.names << list.name;
    if (!NamesRegistry(state, services).saveNames()) {
        // Without its name in the registry the list would never be offered: take it back.
        state.names.removeLast();
        // The list file was written before the registry, so undoing the addition has to delete it
        // as well as the name. removeLast() hits the right name because it was appended just
        // above.
        datafile::removeFile(state.programFolder, wordListFile(list.name));
        qCWarning(logData) << "the word lists registry cannot be written";
        out.outcome = VocabularyOutcome::NotWritten;
        return out;
    }
    out.outcome = VocabularyOutcome::Added;
    out.name = list.name;
    out.words = words.count();
    return out;
}

// Turns each result into one paragraph, in the order given, with a blank line between them. An
// empty list gives an empty text.
QString vocabularyReport(const QList<VocabularyListAdded>& added) {
    QStringList parts;
    for (const VocabularyListAdded& a : added) {
        switch (a.outcome) {
        case VocabularyOutcome::Added: {
            QString text =
                QStringLiteral("The word list %1 was added with %2 %3")
                    .arg(quoted(a.name))
                    .arg(a.words)
                    .arg(a.words == 1 ? QStringLiteral("word") : QStringLiteral("words"));
            // A title cut or numbered to make the name says where the list came from.
            if (a.source != a.name)
                text += QStringLiteral(" from ") + quoted(a.source);
            // The full stop goes directly after the sentence because skippedText() brings its own
            // leading space, or nothing at all.
            text += u'.' + skippedText(a);
            // Entries over the limit are counted apart from the skipped ones: they were usable, so
            // they are not named as refused. With 405 usable entries this reports 5.
            if (a.beyondLimit > 0)
                text += QStringLiteral(" A word list holds 400 words: %1 more were left out.")
                            .arg(a.beyondLimit);
            parts << text;
            break;
        }
        case VocabularyOutcome::Unreadable:
            parts << QStringLiteral("%1 could not be added: %2.")
                         .arg(quoted(a.source), problemText(a.problem));
            break;
        case VocabularyOutcome::RegistryFull:
            parts << QStringLiteral("%1 was not added: there are already 40 word lists. You must "
                                    "delete a list first.")
                         .arg(quoted(a.source));
            break;
        case VocabularyOutcome::NothingUsable:
            // arg() applies to this sentence alone; the refusals are joined on afterwards, so
            // their text is not searched for markers.
            parts << QStringLiteral("%1 was not added: none of its entries can be played.")
                             .arg(quoted(a.source)) +
                         skippedText(a);
            break;
        case VocabularyOutcome::NotWritten:
            parts << QStringLiteral("%1 was not added: its word list could not be saved.")
                         .arg(quoted(a.source));
            break;
        }
    }
    return parts.join(QStringLiteral("\n\n"));
}
