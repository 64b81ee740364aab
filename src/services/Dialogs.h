// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFlags>
#include <QString>

class QWidget;

/// Message flags, added together as the program's messages give them.
namespace msg {
/// The picture a message box shows beside its text.
enum class Icon { None, Stop, Question, Exclamation, Information };
/// A message box's buttons, and which one was pressed.
enum class Button { Ok = 0x1, Cancel = 0x2, Yes = 0x4, No = 0x8 };
Q_DECLARE_FLAGS(Buttons, Button)
} // namespace msg
Q_DECLARE_OPERATORS_FOR_FLAGS(msg::Buttons)

namespace msg {
inline constexpr Buttons OkOnly{Button::Ok};
inline constexpr Buttons OkCancel = Button::Ok | Button::Cancel;
inline constexpr Buttons YesNo = Button::Yes | Button::No;
} // namespace msg

class Dialogs {
  public:
    virtual ~Dialogs() = default;
    /// Shows text with an icon and buttons (msg::OkOnly, OkCancel or YesNo); returns the
    /// button pressed. An empty title means the program's own.
    virtual msg::Button message(const QString& text, msg::Icon icon = msg::Icon::None,
                                msg::Buttons buttons = msg::OkOnly, const QString& title = {}) = 0;
    /// Asks for a line of text; empty when cancelled.
    virtual QString input(const QString& prompt, const QString& title = {}) = 0;
    /// Asks for a file to open; empty when cancelled. filter as "Spelling files (*.spl)".
    virtual QString openFile(const QString& filter, const QString& title,
                             const QString& folder) = 0;
    /// Asks where to save a file; empty when cancelled. suggested: a full path or a name.
    virtual QString saveFile(const QString& filter, const QString& title,
                             const QString& suggested) = 0;
};

/// The program's title, used for captions and as the default message title.
inline QString programTitle() {
    return QStringLiteral("Tarnwick's Spelling and Word Games v3.2");
}
