// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "AppState.h"
#include "PasswordDialog.h"
#include "Shell.h"

#include <QObject>
#include <QPointer>

#include <memory>

struct Services;
class ChooserScreen;
class DialogNamePicker;
class HistoryStore;
class SoundPlayer;
class SpellingScreen;
class TitleScreen;
class WordGameScreen;
class WordListsScreen;

/// The shell as the activity screens see it: the chooser and the help viewer.
class ProgramShell : public Shell {
  public:
    ProgramShell(AppState& state, Services& services) : state_(state), services_(services) {}
    void setChooser(ChooserScreen* chooser) { chooser_ = chooser; }
    void openHelp(int topic, QWidget* over) override;
    void showChooser() override;
    void setPopupHelpBox(bool on) override;
    void showAbout() override;
    void showOtherPrograms(QWidget*) override;

  private:
    AppState& state_;
    Services& services_;
    ChooserScreen* chooser_ = nullptr;
};

/// The program's map: each hand-over from one screen to the next is one method here.
class Program : public QObject {
  public:
    Program(AppState& state, Services& services, SoundPlayer& sound, HistoryStore& history);
    ~Program() override;

    /// The title screen, which hands over to the chooser.
    void showTitle();
    /// Brings the program's front window up, for a later start with the same data folder.
    void bringToFront();

    /// Title screen to chooser (after showTitle).
    void openChooser();
    /// Chooser to the spelling screen. The last one closed when it returned to the chooser.
    void openSpelling();
    /// Spelling screen to an exercise run, with its special-characters palette.
    void openExercise(SpellingScreen* screen);
    /// Spelling screen to the list of common misspellings.
    void openMisspellings(SpellingScreen* screen);
    /// Chooser to the word lists screen, where both word games begin; it goes when it closes.
    void openWordLists();
    /// Word lists screen to the game of the activity chosen.
    void openGame(Activity activity);
    /// A game that earned it to the bonus game.
    void openBonusGame(WordGameScreen* game);

    /// The screens open now, for a caller that drives them; null when there is none.
    SpellingScreen* spellingScreen() const { return spelling_.get(); }
    WordListsScreen* wordListsScreen() const;

  private:
    AppState& state_;
    Services& services_;
    SoundPlayer& sound_;
    HistoryStore& history_;
    ProgramShell shell_;
    PasswordDialogGuard guard_;
    std::unique_ptr<TitleScreen> title_;
    std::unique_ptr<ChooserScreen> chooser_;
    std::unique_ptr<SpellingScreen> spelling_;
    QPointer<WordListsScreen> wordLists_;
    std::unique_ptr<DialogNamePicker> listPicker_;
};
