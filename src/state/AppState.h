// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ButtonState.h"
#include "SoundState.h"
#include "SpellingState.h"
#include "WordGamesState.h"

#include <QString>
#include <QStringList>
#include <QVector>

/// The activity chosen on the chooser, numbered as its options are.
enum class Activity { Spelling = 1, FindTheWord = 2, WordJumble = 3 };

/// The program's one state record, shared by every screen: the settings, the run-time
/// options, the current activity, person or word list, and the lists the screens share. A
/// run keeps its own state in its model. main() owns the only instance and hands it to each
/// screen. Each subsystem keeps its fields in its own base.
struct AppState : SoundState, SpellingState, WordGamesState {
    /// The folder that holds the program and all of its data files.
    QString programFolder;

    // Settings kept in spelopt.dat
    int spellingPreference = 0; ///< 0 US, 1 UK
    int soundQuality = 0;       ///< 0 low, 1 high
    QString storedPassword;     ///< hashed (older files: scrambled), or empty
    bool passwordProtected = false;
    bool passwordProtectedSet = false; ///< false: the settings file holds an empty line for it
    bool foreignCharacters = false;
    bool printCertificate = false; ///< the certificate offers "Print Certificate"
    bool childLetters = false;     ///< kept in font.dat: the children's words in Andika

    // Run-time options
    bool soundOff = false;    ///< sound effects are silent
    bool popupHelpOn = false; ///< pop-up help balloons appear
    bool caseSensitive = false;
    Activity activity = Activity::Spelling;

    bool passwordAccepted = false; ///< the password was given for the current screen
    int helpTopic = 0;

    // Screen scale: display size over the 640 x 480 design
    float screenScale = 1.0f;  ///< horizontal factor
    float screenScaleY = 1.0f; ///< vertical factor

    // Drawn buttons and pop-up help
    QVector<ButtonState> buttonStates = QVector<ButtonState>(32);
    QStringList letterTileCaptions = QStringList(32);
    QString popupText;
    int eyesRegion = 0;
    int pointerX = 0;
    int pointerY = 0;
};
