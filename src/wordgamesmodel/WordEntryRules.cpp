// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WordEntryRules.h"

#include "DataFile.h"
#include "Dialogs.h"
#include "WordList.h"

namespace {

/// Refuses with text shown, unless there are no dialogs (an entry read from a file).
EntryCheck refuse(Dialogs* dialogs, const QString& text, EntryBox box, EntryCheck check) {
    // check is the caller's copy of the work so far, so a refusal still returns the texts trimmed
    // up to that point.
    if (dialogs && !text.isEmpty())
        dialogs->message(text, msg::Icon::Exclamation);
    check.accepted = false;
    check.focus = box;
    return check;
}

// Gives the same result as refuse() without a message of its own, for the rules whose test was
// handed the dialogs itself.
EntryCheck refuseSilently(EntryBox box, EntryCheck check) {
    check.accepted = false;
    check.focus = box;
    return check;
}

} // namespace

// Converts one character at a time and keeps the original when the capital does not fit. The
// capital of "ß" is "SS", two characters, and that of "µ" is a Greek letter outside Windows-1252,
// so both stay.
QString listUpper(const QString& text) {
    QString out = text;
    for (QChar& c : out) {
        const QString upper = QString(c).toUpper();
        if (upper.size() == 1 && datafile::representable1252(upper))
            c = upper.at(0);
    }
    return out;
}

// Only the first character changes: "a small pet" becomes "A small pet", and capitals further on
// are kept.
QString capitaliseHint(const QString& hint) {
    return hint.isEmpty() ? hint : listUpper(hint.left(1)) + hint.mid(1);
}

namespace {

// Holds the rules for both checkWordAndHint() versions; a null dialogs makes it silent. The hint
// is looked at only after the word has passed, so a refused word comes back with an empty hint.
EntryCheck wordAndHint(const QString& word, const QString& hint, Dialogs* dialogs) {
    EntryCheck c;
    c.word = word.trimmed();
    if (c.word.contains(u' '))
        return refuse(dialogs, QStringLiteral("The word should not contain any spaces."),
                      EntryBox::Word, c);
    // Counted after trimming, so " cat " has 3 characters and passes.
    if (c.word.size() > 12 || c.word.size() < 2)
        return refuse(dialogs, QStringLiteral("Words should be between 2 and 12 characters long."),
                      EntryBox::Word, c);
    if (!validateListWord(c.word, dialogs))
        return refuseSilently(EntryBox::Word, c);
    // listUpper() keeps the length, so the size test above still holds for the converted word.
    c.word = listUpper(c.word);
    c.hint = hint.trimmed();
    // A hint of blanks only is empty after trimming and is refused here.
    if (c.hint.isEmpty())
        return refuse(dialogs, QStringLiteral("Please enter a hint."), EntryBox::Hint, c);
    if (c.hint.size() > 40)
        return refuse(dialogs, QStringLiteral("Hints should be between 1 and 40 characters long."),
                      EntryBox::Hint, c);
    if (!validateHint(c.hint, dialogs))
        return refuseSilently(EntryBox::Hint, c);
    c.hint = capitaliseHint(c.hint);
    c.accepted = true;
    return c;
}

} // namespace

EntryCheck checkWordAndHint(const QString& word, const QString& hint, Dialogs& dialogs) {
    return wordAndHint(word, hint, &dialogs);
}

EntryCheck checkWordAndHint(const QString& word, const QString& hint) {
    return wordAndHint(word, hint, nullptr);
}

// Trims both texts at once, so even a refused word returns its trimmed hint, unlike wordAndHint().
// The order of the tests decides which message a text with several faults gets.
EntryCheck checkBatchEntry(const QString& word, const QString& hint, Dialogs& dialogs) {
    EntryCheck c;
    c.word = word.trimmed();
    c.hint = hint.trimmed();
    if (c.word.contains(u' '))
        return refuse(&dialogs, QStringLiteral("The word should not contain any spaces."),
                      EntryBox::Word, c);
    if (!validateListWord(c.word, &dialogs))
        return refuseSilently(EntryBox::Word, c);
    if (c.word.isEmpty())
        return refuse(&dialogs, QStringLiteral("Please enter a word."), EntryBox::Word, c);
    if (c.word.size() > 12)
        return refuse(
            &dialogs,
            QStringLiteral("The maximum word length is 12 letters. Please enter another word."),
            EntryBox::Word, c);
    // Empty and overlong words have already returned, so the size test can only catch a single
    // character here.
    if (c.word.size() < 2 || datafile::leadingNumber(c.word) > 0)
        return refuse(&dialogs,
                      QStringLiteral("Invalid word or hint. Words should not be a number (in "
                                     "digits) and should be at least 2 characters long."),
                      EntryBox::Word, c);
    c.word = listUpper(c.word);
    // The hint's characters are tested before its length and before the test for an empty hint,
    // the reverse of wordAndHint().
    if (!validateHint(c.hint, &dialogs))
        return refuseSilently(EntryBox::Hint, c);
    if (c.hint.size() > 40)
        return refuse(&dialogs,
                      QStringLiteral("The maximum length of hints is 40 characters. Please "
                                     "enter another hint."),
                      EntryBox::Hint, c);
    if (c.hint.isEmpty())
        return refuse(&dialogs, QStringLiteral("Please enter a hint."), EntryBox::Hint, c);
    c.hint = capitaliseHint(c.hint);
    c.accepted = true;
    return c;
}
