// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "NamesRegistry.h"
#include "SpellingState.h"

#include <QString>
#include <QStringList>

#include <optional>

struct AppState;
struct Services;
class WordPicker;
class WordSoundLookup;

/// A person's two spelling lists and their word sounds: `<name>.spl` (this week, at most 50
/// typed words), `<name>.old` (earlier weeks, newest first, at most 120) and the folder
/// `<program folder>/<name>/` with one `<word>.wav` per word. Reads a list into
/// AppState::spellings, writes it back, rolls last week's list into the previous list and
/// removes single words with their sounds. The person is AppState::currentName.
///
/// A name that fails the typed-name path rule (isPathName), or a word that could not be a plain
/// file name (datafile::isBareName), is kept as text but never turned into a path: no list
/// file, sound or folder is touched for it.
/// Showing the list is left to a WordPicker; checking sounds to a WordSoundLookup.
class SpellingList {
  public:
    /// What loading a list does beyond reading it.
    struct LoadOptions {
        /// No message for an empty list: it is about to be filled (a weekly list, a new word).
        bool quietWhenEmpty = false;
        /// Before a run: every word's sound is looked for. A missing one asks whether to go
        /// on (learning and practice with words said out loud) or refuses a test.
        bool checkSounds = false;
        /// The run the sounds are checked for.
        ExerciseMode mode = ExerciseMode::Learning;
    };

    static constexpr int kMaxWords = 120;

    SpellingList(AppState& state, Services& services, WordSoundLookup& lookup);

    /// The picker that showList() fills; may be null (nothing is shown then).
    void setWordPicker(WordPicker* picker) { picker_ = picker; }

    /// Reads the list chosen by usePrevious into spellings/spellingCount. False when the user
    /// stopped at the missing-sound question or a test cannot run; true otherwise, also after
    /// a read error (what was read stays).
    bool loadList(const LoadOptions& options);
    bool loadList() { return loadList(LoadOptions{}); }
    /// Before a practice run over words that are not the loaded list (a review): asks, as
    /// loadList does, whether to go on when a word has no sound. False when the answer is no.
    bool confirmSounds(const QStringList& words);
    /// Writes spellings to the list which. With weeklyListPending it rolls last week's list
    /// over first, and writes nothing when that fails. False when nothing was written (the
    /// message has been shown).
    bool saveList(WhichList which = WhichList::Current);
    /// Moves the words of .spl to the front of .old (see the class brief); the previous list
    /// keeps at most 120 words, dropping its oldest. False after an error (message shown).
    bool rollOverWeeklyList();
    /// The old previous spellings that the last rollover dropped to stay within 120.
    const QStringList& droppedWords() const { return dropped_; }
    /// Deletes the sounds of dropped words that neither list holds any longer; then
    /// usePrevious is 0. Pass droppedWords() after the rollover has written both files.
    void removeDroppedSounds(const QStringList& dropped);
    /// The same for the words this object's last rollover dropped.
    void removeDroppedSounds() { removeDroppedSounds(dropped_); }
    /// Removes spellings[position] (1-based) and saves the list; once saved, its sound goes
    /// too unless the person's other list holds the word.
    void deleteSpelling(int position);
    /// Shows spellings[1..spellingCount] in the word picker; when deleting, the chosen word is
    /// deleted. An empty list closes the picker instead.
    void showList(bool deleting = false);
    /// For Spelling: when the first person has a `<name>.dat` (the older name of a current
    /// list), every person's .dat becomes their .spl unless a .spl exists.
    void renameOldListFiles();

    /// Removes the sound of every word in person's two lists; an unreadable list is skipped.
    static void removeWordSounds(const QString& programFolder, const QString& person);
    /// What deleting a person also removes: their word sounds, when a sound output exists.
    static NamesRegistry::BeforeDelete personCleanUp(const AppState& state);

    /// `<program folder>/<currentName>/<word>.wav`, or empty when no path can be built.
    QString soundFile(const QString& word) const;
    /// The same path ending in .tmp: a sound recorded during the weekly list entry.
    QString pendingSoundFile(const QString& word) const;

  private:
    std::optional<QString> personFolder() const;
    QString listFile(bool previous) const;
    bool writeList(bool previous);
    bool hasSound(const QString& word);
    void removeSound(const QString& word);

    AppState& state_;
    Services& services_;
    WordSoundLookup& lookup_;
    WordPicker* picker_ = nullptr;
    QStringList dropped_;
};
