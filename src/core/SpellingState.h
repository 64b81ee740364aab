// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

/// Where the results of a spelling run stand: pending until the results screen opens,
/// corrections while it lists wrong words or a run goes over them.
enum class ResultsState { None, Pending, Corrections };

/// A person's two spelling lists: this week's (.spl) and the previous spellings (.old).
enum class WhichList { Current, Previous };

/// Program-state fields of the people, their spelling lists and the spelling screens.
struct SpellingState {
    // Names registry: people for Spelling, word lists for the word games
    QStringList names;         ///< the loaded registry, in its order: at most 40
    QString currentName;       ///< the chosen person or word list
    bool nameSelected = false; ///< currentName was chosen in select mode

    // Spelling lists of the current person
    QStringList spellings = QStringList(402);   ///< spellings[1..spellingCount]; 401 = one word
    int wordIndex = 0;                          ///< the word being handled, or 401
    int spellingCount = 0;                      ///< 0..120
    WhichList usePrevious = WhichList::Current; ///< the list the spelling screen works on

    // Spelling screen and exercise, read by the sound player
    bool sayWords = false; ///< recorded word sounds are played ("Say words out loud")
    int leavingScreen = 0;
    int exerciseMode = 0; ///< 0 learning, 1 practice, 2 test
    int redrawButtons = 0;

    // Spelling screen and pickers
    int selectedMode = 1;   ///< mode picked on the spelling screen: 1 learning, 2 practice, 3 test
    int previousToUse = 20; ///< how many previous spellings a run uses: 10, 20 or 40

    // Results of a run: loading a list starts afresh
    ResultsState resultsState = ResultsState::None;

    // One spelling run
    int spelledCount = 0; ///< words done: every right answer, and in a test every answer
    int wrongCount = 0;   ///< 0..50 entries of wrongWords and wrongAnswers
    QStringList wrongWords = QStringList(51);   ///< [1..wrongCount], in the order they went wrong
    QStringList wrongAnswers = QStringList(51); ///< what was typed (not in learning mode)
    int repeatWord = 0;        ///< 1: the next presentation shows the same word again
    int replaying = 0;         ///< 1 while Look Again presents the word again
    int presentationCount = 1; ///< presentations made plus one
    int letterErrorShown = 0;  ///< learning: a refused letter is showing
    int runSize = 0;           ///< words the run must complete
    QString displayName;       ///< the name as the child sees it; empty for groups
};
