// Tarnwick's Spelling and Word Games
#pragma once

#include <QString>
#include <QStringList>

/// Program-state fields of the people, their spelling lists and the spelling screens.
struct SpellingState {
    // Names registry
    int nameCount = 0;
    QString currentName;
    int nameSelected = 0;

    // Spelling screen and exercise, read by the sound player
    int sayWords = 1;
    int leavingScreen = 0;
    int exerciseMode = 0;  ///< 0 learning, 1 practice, 2 test
    int redrawButtons = 0;
    int listEntryOpen = 0;
};
