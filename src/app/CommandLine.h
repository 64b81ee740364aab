// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

/// What the command line asks for.
struct CommandLine {
    enum class Action {
        Run,         ///< start the program
        ShowHelp,    ///< print text on standard output and end
        ShowVersion, ///< print text on standard output and end
        Refuse,      ///< print text on standard error and end with a failure
    };
    Action action = Action::Run;
    QString dataFolder; ///< absolute; empty for the usual program folder
    QString text;
};

/// Sets the application's name and version, which the command line and the desktop show.
void setProgramIdentity();

/// Ties the windows to the launcher entry and gives them its icon (needs the application).
void setWindowIdentity();

/// Reads the arguments (the program's name first). Needs no display, so --help and
/// --version work anywhere.
CommandLine readCommandLine(const QStringList& arguments);
