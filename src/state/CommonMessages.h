// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class Desktop;
class Dialogs;

/// The maker's page of spelling lists, opened by "Download spellings from web".
inline const QString kSpellingListsPage =
    QStringLiteral("https://spelling-lists.tarnwick.example/");

/// "You must select a name or wordlist first!"
void showSelectFirst(Dialogs& dialogs);
/// "Are you sure you want to quit?" with Yes and No; true on Yes.
bool confirmQuit(Dialogs& dialogs);
/// "Unable to open/save data file." titled " Error".
void showDataFileError(Dialogs& dialogs);
/// Opens a web address in the browser; reports a refusal. Only http and https are opened.
bool openWithDesktop(Desktop& desktop, Dialogs& dialogs, const QString& target);
