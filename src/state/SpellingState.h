// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

/// A person's two spelling lists: this week's (.spl) and the previous spellings (.old); and
/// the tricky words due again, taken from the progress history and never saved as a list.
enum class WhichList { Current, Previous, Review };

/// How a spelling run asks its words: learning (the word stays until Ready, every letter is
/// checked), practice (a preview, then type it) or test (only spoken, asked once).
enum class ExerciseMode { Learning, Practice, Test };

/// Program-state fields of the people, their spelling lists and the spelling screens.
struct SpellingState {
    // Names registry: people for Spelling, word lists for the word games
    QStringList names;         ///< the loaded registry, in its order: at most 40
    QString currentName;       ///< the chosen person or word list
    bool nameSelected = false; ///< currentName was chosen in select mode

    // Spelling lists of the current person
    QStringList spellings;                      ///< the loaded list's words, at most 120
    WhichList usePrevious = WhichList::Current; ///< the list the spelling screen works on

    // Spelling screen options
    bool sayWords = false; ///< recorded word sounds are played ("Say words out loud")

    // Pickers
    int previousToUse = 20; ///< how many previous spellings a run uses: 10, 20 or 40
};
