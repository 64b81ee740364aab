// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Form.h"

#include <functional>

struct AppState;
struct Services;
class Image;
class Label;
class NamePicker;
class PasswordGuard;
class PictureBox;
class QAction;
class QMenu;
class Shell;
class SoundPlayer;

/// The word lists screen `wmspell` where both word games begin (activity 2 Find the Word,
/// 3 Word Jumble): choose a word list, set the game options, press Begin. Its menus manage the
/// lists (through the names registry) and their entries (through the word picker and the two
/// entry dialogs). "Word Lists" and "Words" are guarded: while protection is on and the
/// password has not been accepted, opening them asks for it first.
///
/// The screen does not know the games: Begin loads the list, sets what a game reads
/// (livesWordCount, currentWordList) and hands over to the game opener.
class WordListsScreen : public Form {
    Q_OBJECT
  public:
    /// guard asks for the password of the guarded menus; null: no password dialog exists,
    /// and while protection is on those menus stay closed.
    WordListsScreen(AppState& state, Services& services, SoundPlayer& sound, Shell& shell,
                    PasswordGuard* guard = nullptr);

    /// The name picker for "Select Word List" and "Delete a list".
    void setNamePicker(NamePicker* picker) { picker_ = picker; }
    /// Shows the game screen of the current activity; unset, Begin stops once the list is
    /// loaded and the screen stays.
    void setGameOpener(std::function<void()> opener) { openGame_ = std::move(opener); }
    /// Opens the password protection screen; unset, its menu entry is off.
    void setPasswordProtectionOpener(std::function<void()> opener);

    // The commands, as the buttons and menu entries run them.
    void selectWordList();
    void begin();
    void returnToMainMenu();
    void exitCommand();
    void addList();
    void deleteList();
    void addWords();
    void addWord();
    void deleteWordCommand();
    void amendEntry();
    void displayWords();
    /// "Add lists from installed vocabularies…": the chooser, then each ticked file as a list.
    void addInstalledVocabularies();
    /// "Add a list from a vocabulary file…": the same for one file chosen in an open dialog.
    void addVocabularyFile();
    /// Adds each file as a word list, then tells in one message what became of them.
    void addVocabularies(const QStringList& paths);
    /// "Export the selected list as CSV…": word and hint, one entry a row.
    void exportWordList();
    /// Says on the installed-vocabularies entry whether there are any to add.
    void updateVocabularyEntry();

    /// The guard of a guarded menu: true when it may open now (asking when needed).
    bool passMenuGuard();

  protected:
    bool closeRequested() override;
    void onClosing() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    /// The window's title names the selected list, or only the program when there is none.
    void showSelectionInTitle();
    void buildMenus();
    void guardMenu(QMenu* menu);
    void openGuardedMenu(QMenu* menu);
    bool menuNeedsPassword() const;
    bool listReady();
    void showMissingFile();
    void toggleOption(Image* picture, bool& option);
    void chooseCase(bool upper);

    AppState& state_;
    Services& services_;
    SoundPlayer& sound_;
    Shell& shell_;
    PasswordGuard* guard_ = nullptr;
    NamePicker* picker_ = nullptr;
    bool leaving_ = false; // by Begin or the menu: closing asks nothing
    std::function<void()> openGame_;
    std::function<void()> openProtection_;
    Label* title_ = nullptr;
    Image* upper_ = nullptr;
    Image* lower_ = nullptr;
    Image* firstLetter_ = nullptr;
    Image* hints_ = nullptr;
    PictureBox* begin_ = nullptr;
    PictureBox* select_ = nullptr;
    QMenu* listsMenu_ = nullptr;
    QMenu* wordsMenu_ = nullptr;
    QAction* passprot_ = nullptr;
    QAction* vocabularies_ = nullptr;
};
