// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Dialogs.h"

#include <QList>
#include <QStringList>

#include <optional>

/// Dialogs for tests: records every message and answers from a queue the test fills.
/// A message or input box nobody expected fails the running test with its text, and so does
/// an expected one never shown by the time the dialogs are destroyed (the end of the test).
class ScriptedDialogs : public Dialogs {
  public:
    ~ScriptedDialogs() override;
    struct Message {
        QString text;
        QString title; ///< as passed: empty means the program title
        msg::Icon icon = msg::Icon::None;
        msg::Buttons buttons = msg::OkOnly;
    };

    /// The next message must have this text; it is answered with answer.
    void expect(const QString& text, msg::Button answer = msg::Button::Ok);
    /// The same, and the message must also show this icon and these buttons.
    void expect(const QString& text, msg::Icon icon, msg::Buttons buttons,
                msg::Button answer = msg::Button::Ok);
    /// The next input box must have this prompt; it is answered with answer ("" = cancelled).
    void expectInput(const QString& prompt, const QString& answer);
    /// The next open-file dialog is answered with path.
    void expectOpenFile(const QString& path);
    /// The next save-file dialog is answered with path ("" = cancelled).
    void expectSaveFile(const QString& path);
    /// True when every expected dialog has been shown.
    bool allShown() const { return queue_.isEmpty(); }
    /// The texts of expected dialogs not yet shown.
    QStringList pending() const;

    /// false: a message nobody expected is answered with its default (OK, No or Cancel)
    /// instead of failing the test. Expected dialogs must still all be shown.
    bool strict = true;
    QList<Message> messages;  ///< every message shown, in order
    QStringList inputPrompts; ///< every input box prompt, in order
    QStringList inputTitles;

    msg::Button message(const QString& text, msg::Icon icon, msg::Buttons buttons,
                        const QString& title) override;
    QString input(const QString& prompt, const QString& title) override;
    QString openFile(const QString& filter, const QString& title, const QString& folder) override;
    QString saveFile(const QString& filter, const QString& title,
                     const QString& suggested) override;
    QStringList saveSuggestions; ///< the suggested name of every save-file dialog, in order

  private:
    enum class Kind { Message, Input, OpenFile, SaveFile };
    struct Expected {
        Kind kind;
        QString text;
        msg::Button answer = msg::Button::Ok;
        QString textAnswer;
        std::optional<msg::Icon> icon;
        std::optional<msg::Buttons> buttons;
    };
    QList<Expected> queue_;
};
