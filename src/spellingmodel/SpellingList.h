// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "NamesRegistry.h"
#include "SpellingState.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

struct AppState;
struct Services;
class Dialogs;
class WordPicker;
class WordSoundLookup;

/// What stopped a list from loading whole, or from being used for a run.
enum class ListProblem {
    None,
    Unreadable,      ///< the file cannot be read: no words
    Empty,           ///< the list holds no words
    SoundDeclined,   ///< a word has no sound and the person chose not to go on
    TestNeedsSounds, ///< a word has no sound, so no test can run
};

/// What stopped a list from being written; a failed save leaves both files as they were.
enum class SaveProblem {
    None,
    ListsUnreadable,    ///< the rollover could not read the two lists
    PreviousUnwritable, ///< the rollover could not write the previous spellings
    ListUnwritable,     ///< the list itself could not be written
};

/// What a run does about a word that has no sound.
enum class MissingSound { Ignore, Ask, Refuse };

/// The rule before a run: without sound input nothing is checked; a test needs every sound;
/// learning and practice with words said out loud ask whether to go on.
MissingSound missingSoundRule(bool canRecord, bool sayWords, ExerciseMode mode);

/// A message for the person: its text and title (empty: the program's title).
struct ListMessage {
    QString text;
    QString title;
};
/// The message for problem in the list which; empty text when nothing is shown.
ListMessage listProblemMessage(ListProblem problem, WhichList which);
/// Shows listProblemMessage(), when there is one.
void showListProblem(Dialogs& dialogs, ListProblem problem, WhichList which);
/// Shows the message for a failed save, when there is one.
void showSaveProblem(Dialogs& dialogs, SaveProblem problem);
/// The question at the first word without a sound; true to go on.
bool askGoOnWithoutSound(Dialogs& dialogs);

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
        /// Before a run: what a word without a sound does (see missingSoundRule()).
        MissingSound missingSound = MissingSound::Ignore;
        /// With MissingSound::Ask, asked once at the first word without a sound; true goes on.
        std::function<bool()> goOnWithoutSound = {};
    };
    /// The words read (from 0) and what went wrong; the caller shows the message.
    struct LoadResult {
        QStringList words;
        ListProblem problem = ListProblem::None;
        WhichList which = WhichList::Current;
        /// A file shorter than its count is written back as read; this is how that went.
        SaveProblem repair = SaveProblem::None;
        /// The run cannot go ahead: a sound is missing.
        bool refused() const {
            return problem == ListProblem::SoundDeclined || problem == ListProblem::TestNeedsSounds;
        }
    };
    /// What saving does beyond writing the list.
    struct SaveOptions {
        /// A new weekly list: last week's list moves into the previous spellings first.
        bool rollOverFirst = false;
    };
    /// Whether the list was written, and the old previous spellings the rollover dropped.
    struct SaveResult {
        SaveProblem problem = SaveProblem::None;
        QStringList dropped;
        bool saved() const { return problem == SaveProblem::None; }
    };

    static constexpr int kMaxWords = 120;

    SpellingList(AppState& state, Services& services, WordSoundLookup& lookup);

    /// While a weekly list is entered over this list, its pending sounds are the entry's own.
    void setEntryOpen(bool open) { entryOpen_ = open; }

    /// The picker that showList() fills; may be null (nothing is shown then).
    void setWordPicker(WordPicker* picker) { picker_ = picker; }

    /// Reads the list chosen by usePrevious into spellings and the result. A
    /// file shorter than its count is rewritten as read. A run refused for a missing sound
    /// keeps the words up to that one. A word with a pending sound (`<word>.tmp`, left by a
    /// weekly save cut short) and no `<word>.wav` gets that sound as its own, unless a weekly
    /// list is being entered.
    LoadResult loadList(const LoadOptions& options);
    LoadResult loadList() { return loadList(LoadOptions{}); }
    /// The words of the list which as stored, trimmed, blank entries left out; spellings and
    /// the files stay as they are. Nothing when the list cannot be read.
    std::optional<QStringList> readList(WhichList which) const;
    /// Whether every word can be heard (recorded for the chosen person, or said by the voice):
    /// for a run over words that are not the loaded list, such as a review.
    bool allHaveSounds(const QStringList& words);
    /// Writes spellings to the list which, after the rollover when asked. When the rollover
    /// or the list cannot be written both files stay as they were and the result says why.
    SaveResult saveList(WhichList which, const SaveOptions& options);
    SaveResult saveList(WhichList which = WhichList::Current) {
        return saveList(which, SaveOptions{});
    }
    /// Moves the words of .spl to the front of .old (see the class brief); the previous list
    /// keeps at most 120 words, dropping its oldest.
    SaveProblem rollOverWeeklyList();
    /// The old previous spellings that the last rollover dropped to stay within 120.
    const QStringList& droppedWords() const { return dropped_; }
    /// Deletes the sounds of dropped words that neither list holds any longer; then
    /// usePrevious is the current list. Pass droppedWords() after the rollover has written both
    /// files.
    void removeDroppedSounds(const QStringList& dropped);
    /// The same for the words this object's last rollover dropped.
    void removeDroppedSounds() { removeDroppedSounds(dropped_); }
    /// Removes spellings[index] and saves the list; once saved, its sound goes too unless the
    /// person's other list holds the word.
    SaveProblem deleteSpelling(int index);
    /// Shows spellings in the word picker; when deleting, the chosen word is
    /// deleted, and the result is how saving the list went. An empty list closes the picker
    /// instead.
    SaveProblem showList(bool deleting = false);
    /// For Spelling: when the first person has a `<name>.dat` (the older name of a current
    /// list), every person's .dat becomes their .spl unless a .spl exists.
    void renameOldListFiles();

    /// At start-up, when no weekly list can be open: in every person's folder, the pending
    /// sound of a word of their lists that has no sound becomes its sound (a weekly save cut
    /// short).
    static void adoptEveryonesPendingSounds(const QString& programFolder);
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
    SaveProblem writeList(bool previous);
    void adoptPendingSounds(const QStringList& words);
    bool hasSound(const QString& word);
    void removeSound(const QString& word);

    AppState& state_;
    Services& services_;
    WordSoundLookup& lookup_;
    WordPicker* picker_ = nullptr;
    QStringList dropped_;
    bool entryOpen_ = false;
};
