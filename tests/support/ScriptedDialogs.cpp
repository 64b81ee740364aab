// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScriptedDialogs.h"

#include <QTest>

// Stands in for the program's dialogs by answering them from one queue of expectations in strict
// order. The expect functions append to it, and a dialog call looks only at the front entry,
// removing it if the kind and, where one is kept, the text agree. On a mismatch the entry stays
// queued, the call gives a cancelling or default answer, and the test is usually marked as failed.
// Entries still queued at destruction fail the test too, unless it has failed already.
ScriptedDialogs::~ScriptedDialogs() {
    // A test that already failed has said why; one more line about its leftovers only confuses.
    if (queue_.isEmpty() || !QTest::currentTestFunction() || QTest::currentTestFailed())
        return;
    // Calls qFail directly, since the checking macros return from the function they are used in.
    // It marks the test as failed and lets the code run on.
    QTest::qFail(qPrintable(QStringLiteral("Expected but never shown: \"%1\"")
                                .arg(pending().join(QStringLiteral("\", \"")))),
                 __FILE__, __LINE__);
}

void ScriptedDialogs::expect(const QString& text, msg::Button answer) {
    // The icon and buttons stay unset, which tells message() not to check them.
    queue_.append({Kind::Message, text, answer, {}, {}, {}});
}

void ScriptedDialogs::expect(const QString& text, msg::Icon icon, msg::Buttons buttons,
                             msg::Button answer) {
    queue_.append({Kind::Message, text, answer, {}, icon, buttons});
}

void ScriptedDialogs::expectInput(const QString& prompt, const QString& answer) {
    queue_.append({Kind::Input, prompt, {}, answer, {}, {}});
}

// No text is stored, so the dialog's title is not compared; only the kind has to match.
void ScriptedDialogs::expectOpenFile(const QString& path) {
    queue_.append({Kind::OpenFile, {}, {}, path, {}, {}});
}

void ScriptedDialogs::expectSaveFile(const QString& path) {
    queue_.append({Kind::SaveFile, {}, {}, path, {}, {}});
}

QStringList ScriptedDialogs::pending() const {
    QStringList out;
    // File dialogs have no text of their own, so they are listed by the path they would have
    // answered.
    for (const Expected& e : queue_)
        out << (e.kind == Kind::OpenFile   ? QStringLiteral("open file ") + e.textAnswer
                : e.kind == Kind::SaveFile ? QStringLiteral("save file ") + e.textAnswer
                                           : e.text);
    return out;
}

msg::Button ScriptedDialogs::message(const QString& text, msg::Icon icon, msg::Buttons buttons,
                                     const QString& title) {
    // Recorded before any matching, so unexpected messages are in the list as well.
    messages.append({text, title, icon, buttons});
    // With A and then B expected, showing B first fails and leaves both queued, so A can still be
    // matched afterwards.
    if (queue_.isEmpty() || queue_.first().kind != Kind::Message || queue_.first().text != text) {
        if (strict)
            QTest::qFail(qPrintable(QStringLiteral("Unexpected message: \"%1\"").arg(text)),
                         __FILE__, __LINE__);
        // Also reached after a failure, because the caller still needs an answer; the one given
        // declines where the buttons allow it.
        return buttons == msg::YesNo      ? msg::Button::No
               : buttons == msg::OkCancel ? msg::Button::Cancel
                                          : msg::Button::Ok;
    }
    // Removed before the icon and buttons are compared: a message with the wrong icon fails the
    // test but counts as shown and gets its planned answer.
    const Expected e = queue_.takeFirst();
    if (e.icon && *e.icon != icon)
        QTest::qFail(qPrintable(QStringLiteral("Message \"%1\" has icon %2, expected %3")
                                    .arg(text)
                                    .arg(int(icon))
                                    .arg(int(*e.icon))),
                     __FILE__, __LINE__);
    if (e.buttons && *e.buttons != buttons)
        QTest::qFail(qPrintable(QStringLiteral("Message \"%1\" has buttons %2, expected %3")
                                    .arg(text)
                                    .arg(int(buttons))
                                    .arg(int(*e.buttons))),
                     __FILE__, __LINE__);
    return e.answer;
}

QString ScriptedDialogs::input(const QString& prompt, const QString& title) {
    inputPrompts.append(prompt);
    inputTitles.append(title);
    // Unlike message(), this ignores strict, so an unexpected input box fails the test even when
    // strict is false.
    if (queue_.isEmpty() || queue_.first().kind != Kind::Input || queue_.first().text != prompt) {
        QTest::qFail(qPrintable(QStringLiteral("Unexpected input box: \"%1\"").arg(prompt)),
                     __FILE__, __LINE__);
        return {};
    }
    return queue_.takeFirst().textAnswer;
}

QString ScriptedDialogs::openFile(const QString&, const QString& title, const QString&) {
    if (queue_.isEmpty() || queue_.first().kind != Kind::OpenFile) {
        QTest::qFail(qPrintable(QStringLiteral("Unexpected file dialog: \"%1\"").arg(title)),
                     __FILE__, __LINE__);
        return {};
    }
    return queue_.takeFirst().textAnswer;
}

QString ScriptedDialogs::saveFile(const QString&, const QString& title, const QString& suggested) {
    // Kept even if the dialog was not expected, so the list matches the calls one for one.
    saveSuggestions.append(suggested);
    if (queue_.isEmpty() || queue_.first().kind != Kind::SaveFile) {
        QTest::qFail(qPrintable(QStringLiteral("Unexpected save dialog: \"%1\"").arg(title)),
                     __FILE__, __LINE__);
        return {};
    }
    return queue_.takeFirst().textAnswer;
}
