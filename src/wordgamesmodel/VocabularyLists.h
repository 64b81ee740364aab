// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Kvtml.h"

#include <QList>
#include <QString>
#include <QStringList>

struct AppState;
struct Services;

/// How adding one vocabulary file as a word list ended.
enum class VocabularyOutcome {
    Added,
    Unreadable,    ///< the file could not be read as a vocabulary (see problem)
    RegistryFull,  ///< the registry holds 40 names already
    NothingUsable, ///< no entry passed the word and hint rules
    NotWritten,    ///< the list file or the registry could not be written
};

struct VocabularyListAdded {
    VocabularyOutcome outcome = VocabularyOutcome::Unreadable;
    QString source; ///< the vocabulary's title, or its file name when it has none
    kvtml::Problem problem = kvtml::Problem::None;
    QString name;        ///< the new word list
    int words = 0;       ///< the entries it holds
    QStringList skipped; ///< entries refused by the rules or repeated, as the file gives them
    int beyondLimit = 0; ///< usable entries after the first 400, left out
};

/// Adds the desktop vocabulary (KVTML) file at path as a new word list of the word games:
/// each entry's text as the word, its comment as the hint, through the rules of the
/// word-and-hint dialog; named from the file's title and unique among AppState::names, the
/// word lists' registry, which is saved with the new name. The registry's own disk error is
/// shown; what else happened is the caller's to tell (vocabularyReport()).
VocabularyListAdded addVocabularyList(AppState& state, Services& services, const QString& path);

/// One message that tells what became of each file added together.
QString vocabularyReport(const QList<VocabularyListAdded>& added);
