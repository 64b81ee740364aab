// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScriptedDialogs.h"

#include <QTest>

ScriptedDialogs::~ScriptedDialogs() {
    // A test that already failed has said why; one more line about its leftovers only confuses.
    if (queue_.isEmpty() || !QTest::currentTestFunction() || QTest::currentTestFailed())
        return;
    QTest::qFail(qPrintable(QStringLiteral("Expected but never shown: \"%1\"")
                                .arg(pending().join(QStringLiteral("\", \"")))),
                 __FILE__, __LINE__);
}

void ScriptedDialogs::expect(const QString& text, int answer) {
    queue_.append({Kind::Message, text, answer, {}});
}

void ScriptedDialogs::expectInput(const QString& prompt, const QString& answer) {
    queue_.append({Kind::Input, prompt, 0, answer});
}

void ScriptedDialogs::expectOpenFile(const QString& path) {
    queue_.append({Kind::OpenFile, {}, 0, path});
}

void ScriptedDialogs::expectSaveFile(const QString& path) {
    queue_.append({Kind::SaveFile, {}, 0, path});
}

QStringList ScriptedDialogs::pending() const {
    QStringList out;
    for (const Expected& e : queue_)
        out << (e.kind == Kind::OpenFile   ? QStringLiteral("open file ") + e.textAnswer
                : e.kind == Kind::SaveFile ? QStringLiteral("save file ") + e.textAnswer
                                           : e.text);
    return out;
}

int ScriptedDialogs::message(const QString& text, int flags, const QString& title) {
    messages.append({text, title, msg::icon(flags), msg::buttons(flags)});
    if (queue_.isEmpty() || queue_.first().kind != Kind::Message || queue_.first().text != text) {
        if (strict)
            QTest::qFail(qPrintable(QStringLiteral("Unexpected message: \"%1\"").arg(text)),
                         __FILE__, __LINE__);
        return msg::buttons(flags) == msg::YesNo      ? msg::No
               : msg::buttons(flags) == msg::OkCancel ? msg::Cancel
                                                      : msg::Ok;
    }
    return queue_.takeFirst().answer;
}

QString ScriptedDialogs::input(const QString& prompt, const QString& title) {
    inputPrompts.append(prompt);
    inputTitles.append(title);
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
    saveSuggestions.append(suggested);
    if (queue_.isEmpty() || queue_.first().kind != Kind::SaveFile) {
        QTest::qFail(qPrintable(QStringLiteral("Unexpected save dialog: \"%1\"").arg(title)),
                     __FILE__, __LINE__);
        return {};
    }
    return queue_.takeFirst().textAnswer;
}
