// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SpellingState.h"

#include <QList>
#include <QString>
#include <QStringList>

struct AppState;
class HistoryStore;
class QWidget;

/// What a spelling run is started with: Begin's loaded list, or the words just got wrong.
struct ExerciseRequest {
    QString person;      ///< the chosen person (currentName): whose word sounds are played
    QString displayName; ///< the name as the child sees it; empty for groups
    QStringList words;   ///< the list, from 0; empty entries are never asked
    ExerciseMode mode = ExerciseMode::Learning;
    WhichList list = WhichList::Current;
    int previousToUse = 20;   ///< how many previous spellings were chosen: 10, 20 or 40
    int runSize = 0;          ///< words the run must complete; 0 or less: the whole list
    bool corrections = false; ///< a run over the words just got wrong ("Spell this List")
    bool sayWords = true;     ///< "Say words out loud": the words are heard
};

/// A word got wrong and what was in the answer box (untrimmed; empty in learning).
struct WrongWord {
    QString word;
    QString typed;
    bool operator==(const WrongWord&) const = default;
};

/// How a finished run went, for the results screen, the certificate and the history.
struct ExerciseResults {
    QString person;
    QString displayName;
    ExerciseMode mode = ExerciseMode::Learning;
    WhichList list = WhichList::Current;
    bool corrections = false;
    QStringList asked;      ///< each word asked, once, in the order asked
    QList<WrongWord> wrong; ///< at most 50, in the order they went wrong
    int runSize = 0;

    /// The share of the run spelt right, in whole percent, as the results show it.
    int percentRight() const;
};

/// The name as the child sees it: empty for a group ("group..."), else the name with a
/// capital first letter and without what follows a "(".
QString displayNameFor(const QString& currentName);

/// The words a run must complete: the chosen number of previous spellings when the previous
/// list holds 20 or more and the run is not over corrections; else the whole list.
int runSizeFor(WhichList list, int wordCount, int previousToUse, bool corrections);

/// Begin's request: the list loaded in the state (spellings, usePrevious,
/// previousToUse) for the chosen person.
ExerciseRequest requestForLoadedList(const AppState& state, ExerciseMode mode, bool sayWords);

/// "Spell this List": a run in the same mode over exactly the words got wrong.
ExerciseRequest correctionsRequest(const ExerciseResults& results, bool sayWords);

/// The screen a run starts from and goes back to (the spelling screen), hidden while the run
/// goes on.
class ExerciseHome {
  public:
    virtual ~ExerciseHome() = default;
    virtual QWidget* homeWindow() = 0;
    /// The run's results are about to show over the home: its buttons take no presses.
    virtual void resultsShowing() = 0;
    /// The run is over and the home is in front again: its buttons work and are drawn anew.
    virtual void runEnded() = 0;
    /// A perfect test ends the visit to Spelling: the home closes without asking to quit.
    virtual void closeForGood() = 0;
    /// Where finished runs are recorded; null keeps no history.
    virtual HistoryStore* history() { return nullptr; }
};
