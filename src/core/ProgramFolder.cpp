// Tarnwick's Spelling and Word Games
#include "ProgramFolder.h"

#include "AppState.h"
#include "DataFile.h"

#include <QDir>

// Ties file look-ups and the process-wide working folder to the programFolder held in the
// application state.
bool fileExists(const AppState& state, const QString& name) {
    return datafile::fileExists(state.programFolder, name);
}

void enterProgramFolder(const AppState& state) { QDir::setCurrent(state.programFolder); }
