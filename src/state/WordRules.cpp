// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WordRules.h"

#include "DataFile.h"
#include "Dialogs.h"

#include <algorithm>

// Decides whether typed text may serve as a word or phrase, and whether a string can serve as a
// file name. Characters and length are tested separately, so a word is fit only when it passes
// both tests. Those two show their message only when given a Dialogs; with null they just return
// the verdict.
bool validateWord(const QString& text, Dialogs* dialogs) {
    static const QString forbidden = QStringLiteral("\"\\,*:/|><?");
    bool ok = !datafile::hasControlCharacters(text) && datafile::representable1252(text);
    for (QChar c : text)
        ok = ok && !forbidden.contains(c);
    // The trimmed copy is compared, so a full stop with spaces around it is refused too.
    const QString t = text.trimmed();
    ok = ok && t != u"." && t != u"..";
    if (!ok && dialogs)
        dialogs->message(
            QStringLiteral("Invalid character in word or phrase! You can use letters "
                           "(and spaces between words), but do not include any "
                           "punctuation, except for full stops and exclamation marks."),
            msg::Icon::Exclamation);
    return ok;
}

bool checkWordLength(const QString& text, Dialogs* dialogs) {
    const QString t = text.trimmed();
    // Length counts after trimming: " a " has one character and fails, and "3 cats" fails for its
    // leading 3.
    const bool ok = t.size() >= 2 && t.size() <= 24 && !(datafile::leadingNumber(t) > 0);
    if (!ok && dialogs)
        dialogs->message(QStringLiteral("Words or phrases should contain between 2 and 24 "
                                        "characters and must not begin with a number."),
                         msg::Icon::Exclamation);
    return ok;
}

bool isPathName(const QString& name) {
    static const QString forbidden = QStringLiteral("\\/:*<>?|\"");
    return datafile::isBareName(name) && !datafile::hasControlCharacters(name) &&
           datafile::representable1252(name) &&
           std::none_of(name.begin(), name.end(), [](QChar c) { return forbidden.contains(c); });
}
