// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

/// Message flags, added together as the program's messages give them.
namespace msg {
enum Flags : int {
    OkOnly = 0,
    OkCancel = 1,
    YesNo = 4,
    Stop = 16,
    Question = 32,
    Exclamation = 48,
    Information = 64,
};
/// What a message box returns.
enum Result : int { Ok = 1, Cancel = 2, Yes = 6, No = 7 };
inline int buttons(int flags) {
    return flags & 15;
}
inline int icon(int flags) {
    return flags & 0x70;
}
} // namespace msg

/// The modal dialogs a screen asks of the desktop: message box, input box, open-file and
/// save-file dialogs.
/// The program title stands in for an empty message title.
class Dialogs {
  public:
    virtual ~Dialogs() = default;
    /// Shows text with the icon and buttons of flags (msg::Flags summed); returns msg::Result.
    virtual int message(const QString& text, int flags = msg::OkOnly,
                        const QString& title = {}) = 0;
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
QString programTitle();
