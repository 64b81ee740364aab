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
    int nameCount = 0;                   ///< names in the loaded registry, 0..40
    QStringList names = QStringList(51); ///< names[1..nameCount]; entry 0 is unused
    QString currentName;                 ///< the chosen person or word list
    int nameSelected = 0;                ///< 1 when currentName was chosen in select mode

    // Spelling lists of the current person
    QStringList spellings = QStringList(402); ///< spellings[1..spellingCount]
    int spellingCount = 0;                    ///< 0..120
    int usePrevious = 0;                      ///< 0 the current list (.spl), 1 previous (.old)
    int weeklyListPending = 0;                ///< 1: the next save rolls last week over first
    int previousOverflow = 0;                 ///< 1: the last rollover dropped old words

    // Spelling screen options
    bool sayWords = false; ///< recorded word sounds are played ("Say words out loud")
    int listEntryOpen = 0; ///< 1 while a weekly list is entered: new sounds are kept as .tmp

    // Pickers
    int previousToUse = 20; ///< how many previous spellings a run uses: 10, 20 or 40

    // Word-entry dialog
    int addWordMode = 0; ///< 1 while a word is being entered: empty lists load silently
    QString newWord;     ///< the word whose sound the recorder saves
};
