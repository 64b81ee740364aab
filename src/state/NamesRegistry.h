// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

struct AppState;
struct Services;
class Dialogs;
class NamePicker;

/// The names an activity works with, at most 40: people for Spelling (`names_.dat`, with
/// `names_.old` as a byte copy after every good write), word lists for the word games
/// (`wornames.lst`). AppState::activity chooses the registry. A name is also the stem of its
/// files: a person owns `<name>.spl`, `<name>.old` and the sound folder `<name>/`; a word list
/// owns `<name>.wor`. Adding a name creates them, deleting removes them.
///
/// Names are compared without regard to letter case. The registry is read once per start of
/// an activity into AppState::names and written back by every add and delete. Choosing a
/// name on screen is left to a NamePicker. What an activity owns beyond the list files (a
/// person's word sounds) it removes itself, through the hook handed to a deletion.
class NamesRegistry {
  public:
    static constexpr int kMaxNames = 40;

    /// Runs for a name whose deletion was confirmed, before its list files go.
    using BeforeDelete = std::function<void(const QString& name)>;

    NamesRegistry(AppState& state, Services& services);

    /// The picker that pickName() shows; may be null (nothing beyond the messages is shown).
    void setNamePicker(NamePicker* picker) { picker_ = picker; }

    /// What loadNames() found.
    struct LoadResult {
        bool read = false;            ///< false: the registry cannot be read, names is empty
        bool repairUnwritten = false; ///< a short file could not be written back
    };

    /// Reads the registry into names; a short file is rewritten with its true count.
    /// For people, a missing sound folder is created. See loadNamesOrOfferEmpty().
    LoadResult loadNames();
    /// Writes an empty registry in place of one that cannot be read.
    bool createEmptyRegistry();
    /// Writes names (and for people the copy names_.old); false when it could not.
    bool saveNames();
    /// The name test; shows the invalid-name message when text is refused.
    bool validateName(const QString& text);
    /// "Add a name" / "Add a new list": asks for a name until it is valid, then registers it
    /// and creates its files. The name added becomes the selection (when its files could be
    /// made). Returns the name added (trimmed), or empty when none was.
    QString addName();
    /// "Delete a name" / "Delete a list": the picker in delete mode, which deletes the name
    /// taken. True when a name was deleted.
    bool startDeleteName(const BeforeDelete& beforeDelete = {});
    /// Deletes currentName (asks first). True when it was deleted.
    bool deleteName(const BeforeDelete& beforeDelete = {});
    /// Creates the empty list files of a new name; false on a failure.
    bool createListFiles(const QString& name);
    /// Shows the name picker over names to select a name, or a message when
    /// there are none.
    void pickName();

    /// Person names whose files would clash with the program's own (the registry backup
    /// names_.old, the settings file spelopt.dat).
    static bool isReservedPersonName(const QString& name);

    /// How an activity starts: loadNames(), and when the registry cannot be read, the message
    /// that asks whether to create an empty one, and that on Yes.
    static void loadNamesOrOfferEmpty(NamesRegistry& registry, Dialogs& dialogs);

    /// The messages for a registry or a new name's list files that could not be written.
    static void showNamesUnwritten(Dialogs& dialogs);
    static void showListFilesUnwritten(Dialogs& dialogs);

  private:
    bool forPeople() const;
    QString registryFile() const;
    void showPicker(bool deleting, const BeforeDelete& beforeDelete, bool* deleted);
    bool deleteNameAt(int index, const BeforeDelete& beforeDelete);

    AppState& state_;
    Services& services_;
    NamePicker* picker_ = nullptr;
};
