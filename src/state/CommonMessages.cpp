// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommonMessages.h"

#include "Desktop.h"
#include "Dialogs.h"
#include "Log.h"

// Puts up the messages that several screens share, so that their wording lives in one place. The
// functions keep no state: each speaks through the Dialogs it is given.
void showSelectFirst(Dialogs& dialogs) {
    dialogs.message(QStringLiteral("You must select a name or wordlist first!"),
                    msg::Icon::Exclamation);
}

bool confirmQuit(Dialogs& dialogs) {
    return dialogs.message(QStringLiteral("Are you sure you want to quit?"), msg::Icon::Question,
                           msg::YesNo) == msg::Button::Yes;
}

void showDataFileError(Dialogs& dialogs) {
    qCWarning(logData) << "a data file cannot be opened or saved";
    dialogs.message(QStringLiteral("Unable to open/save data file."), msg::Icon::Exclamation,
                    msg::OkOnly, QStringLiteral(" Error"));
}

bool openWithDesktop(Desktop& desktop, Dialogs& dialogs, const QString& target) {
    // The && keeps a target that fails isWebAddress() from ever reaching the desktop; it ends at
    // the same message as an address the desktop refuses.
    if (isWebAddress(target) && desktop.openUrl(target))
        return true;
    dialogs.message(QStringLiteral("Web page could not be opened"), msg::Icon::Exclamation);
    return false;
}
