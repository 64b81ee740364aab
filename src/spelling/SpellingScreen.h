// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ExerciseRun.h"
#include "Form.h"
#include "NamePickerDialog.h"
#include "NamesRegistry.h"
#include "SpellingList.h"
#include "WordPickerDialog.h"

#include <QHash>
#include <QPointer>

#include <functional>
#include <optional>

struct AppState;
struct Services;
class Image;
class HistoryStore;
class Label;
class PasswordGuard;
class PictureBox;
class PopupHelp;
class QAction;
class QCheckBox;
class QMenu;
class Shell;
class SoundPlayer;

/// The spelling screen `mspell`, home of the Spelling activity: choose a person, look at and
/// edit their lists and sounds, print a list, set the exercise options, pick a mode and
/// Begin. It fills the screen; the chooser opens it and "Return to main menu" goes back.
///
/// The screens it opens that live elsewhere (the exercise, the weekly list entry, the word
/// entry dialog, the options, rule and misspelling screens, ...) come in as openers; a menu
/// entry whose opener is not set stays disabled. The Names and Spellings menus ask the
/// password guard first while protection is on; without a guard they open as unprotected.
class SpellingScreen : public Form, public ExerciseHome {
    Q_OBJECT
  public:
    enum class Opener {
        Exercise,           ///< Begin's hand-over: show `prizspel` (this screen then hides)
        WeeklyList,         ///< "Input weekly spelling list"
        Options,            ///< "Sound Quality/Spelling Preference"
        PasswordProtection, ///< "Password Protection" (asks its own password)
        OtherPrograms,
        About,
        Plurals,
        Prefixes,
        Suffixes,
        WordEndings1,
        WordEndings2,
        Misspellings,
        Quiz,
    };

    SpellingScreen(AppState& state, Services& services, SoundPlayer& sound, Shell& shell,
                   PasswordGuard* guard = nullptr, QWidget* parent = nullptr);
    ~SpellingScreen() override;

    void setOpener(Opener which, std::function<void()> opener);
    /// The word-entry dialog of "Add a spelling": the word typed, or nothing when cancelled.
    using WordEntry = std::function<std::optional<QString>()>;
    void setWordEntry(WordEntry enter);

    // The three buttons' commands (after their mouse-up).
    void selectName();
    void viewSpellings();
    void begin();

    // Menu commands.
    void addSpelling();
    void deleteSpelling();
    void missingSounds();
    void download();
    void returnToMainMenu();
    void exitCommand();
    /// A click on a mode selector.
    void chooseMode(ExerciseMode mode);
    /// The mode picked on the screen; Learning at every load.
    ExerciseMode selectedMode() const { return selectedMode_; }
    /// What the last Begin (or review) handed to the exercise.
    const ExerciseRequest& exerciseRequest() const { return request_; }

    /// The progress history the runs are recorded in and the Progress menu reads; without
    /// one that menu's entries stay disabled.
    void setHistory(HistoryStore* history);
    HistoryStore* history() override { return history_; }
    // The Progress menu's commands.
    void showProgress();
    void reviewTrickyWords();
    void clearHistory();
    /// Sets the review entry's count of due words, greyed when none are due.
    void updateReviewEntry();

    // The screen as the home of a run.
    QWidget* homeWindow() override { return this; }
    void resultsShowing() override { resultsOpen_ = true; }
    void runEnded() override;
    void closeForGood() override;

    /// What the window does each time it is activated.
    void activate();
    /// The guarded-menu rule for a click on the title of menu; true when it may open.
    bool mayOpenGuarded(QMenu* menu);

  protected:
    bool closeRequested() override;
    void onClosing() override;
    /// Escape does not close the main screen of the activity.
    void reject() override {}
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void buildControls();
    void buildMenus();
    QAction* addEntry(QMenu* menu, const QString& caption, std::function<void()> command,
                      const QString& name = {});
    QAction* addToggle(QMenu* menu, const QString& caption, std::function<void(bool)> toggled,
                       const QString& name = {});
    void drawButtons();
    bool pressAllowed() const;
    void buttonReleased();
    void toggleSayWords(bool on);
    void showVoice();
    void toggleSpeech(bool on);
    void offerWordSounds();
    void showTest(bool shown);
    bool namedWithFiles();
    bool allBlank() const;
    void showEmptyList();
    void loadShowingProblems();
    void openHelpTopic(int topic);
    bool guardNeeded() const;
    /// The title names the chosen person, or only the program when none is chosen.
    void showSelectionInTitle();
    void buildProgressMenu();
    void showHistoryProblem();
    void offerToForgetHistory(const QString& person);

    AppState& state_;
    Services& services_;
    SoundPlayer& sound_;
    Shell& shell_;
    PasswordGuard* guard_;
    NamesRegistry registry_;
    SpellingList list_;
    DialogNamePicker namePicker_;
    DialogWordPicker wordPicker_;
    QHash<int, std::function<void()>> openers_;
    QHash<int, QAction*> openerEntries_;
    WordEntry wordEntry_;
    QAction* addSpelling_ = nullptr;

    Label* title_ = nullptr;
    Image* picture_ = nullptr;
    Label* modeCaptions_[3] = {};
    Image* selectors_[3] = {};
    QCheckBox* check2_ = nullptr;
    Label* previousCaption_ = nullptr;
    PictureBox* buttons_[3] = {};
    PictureBox* balloon_ = nullptr;
    PopupHelp* popup_ = nullptr;

    QMenu* namesMenu_ = nullptr;
    QMenu* spellingsMenu_ = nullptr;
    QAction* sayWords_ = nullptr;
    QAction* caseSensitive_ = nullptr;
    QAction* printCertificate_ = nullptr;
    QAction* foreign_ = nullptr;
    QAction* childLetters_ = nullptr;
    QAction* download_ = nullptr;
    QAction* soundOff_ = nullptr;
    QAction* addSound_ = nullptr;
    QAction* missing_ = nullptr;
    QAction* speakUnrecorded_ = nullptr;
    QAction* popupHelp_ = nullptr;
    QPointer<WordPickerDialog> missingReport_;
    HistoryStore* history_ = nullptr;
    QMenu* progressMenu_ = nullptr;
    QMenu* soundsMenu_ = nullptr;
    QAction* showProgress_ = nullptr;
    QAction* review_ = nullptr;
    QAction* clearHistory_ = nullptr;
    /// The history's problem is shown once, as the screen first opens.
    bool historyChecked_ = false;

    ExerciseMode selectedMode_ = ExerciseMode::Learning;
    ExerciseRequest request_;
    /// Closing hands over to another screen: no quit question, and the program goes on.
    bool leaving_ = false;
    /// Draw the three buttons again at the next activation (a run ended meanwhile).
    bool redrawButtons_ = false;
    /// A run's results are due or showing: the buttons take no presses.
    bool resultsOpen_ = false;
};
