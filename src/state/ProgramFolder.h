// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

struct AppState;

/// True when the program folder holds an ordinary file called name (any letter case).
bool fileExists(const AppState& state, const QString& name);

/// Makes the program folder the working folder again (a file dialog may have changed it).
void enterProgramFolder(const AppState& state);

/// Where the program keeps its data, and where the shipped copies of that data come from.
struct ProgramFolderPlace {
    QString folder;      ///< the program folder
    QString shippedData; ///< the folder to seed it from; empty when it is its own source
};

/// The program-folder rule. The executable's own folder is the program folder when it holds
/// the shipped data and may be written (the build tree, a portable copy). Otherwise the
/// program folder is "tarnwick" in the user's data folder, seeded from the data beside the
/// executable or, for an installed program, from <own folder>/../share/tarnwick.
/// Looks at the disc but changes nothing.
ProgramFolderPlace chooseProgramFolder(const QString& ownFolder, bool ownFolderWritable,
                                       const QString& userDataFolder);

/// A data folder named by the user (on the command line) is the program folder, seeded as
/// the user's folder is from the shipped data (see chooseProgramFolder); nothing is seeded
/// when it is the shipped data's own folder. Looks at the disc but changes nothing.
ProgramFolderPlace chosenProgramFolder(const QString& ownFolder, const QString& dataFolder);

/// True when this process may create files in folder.
bool isWritableFolder(const QString& folder);

/// The user's data folder: $XDG_DATA_HOME, or ~/.local/share.
QString userDataFolder();

/// Creates the program folder when it is missing, private to the user; true when it exists.
bool makeProgramFolder(const QString& folder);

/// Copies into folder each shipped data file (sound effects, word lists, registries, help
/// texts, the misspellings) of shippedData that folder lacks in any letter case; a file that
/// is there is never replaced. A copy gets its name only once it is complete, so a copy cut
/// short is made again next time. Returns how many files were copied.
int seedProgramFolder(const QString& folder, const QString& shippedData);
