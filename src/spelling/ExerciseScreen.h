// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ExerciseRun.h"
#include "Form.h"

#include <QPointer>

#include <functional>

struct AppState;
struct Services;
class Image;
class Label;
class PictureBox;
class PopupHelp;
class QAction;
class QLineEdit;
class QMenu;
class Shell;
class SoundPlayer;
class SpellingExercise;

/// The exercise screen `prizspel`: one spelling run, shown maximised in place of the
/// spelling screen (hidden meanwhile). A thin view over SpellingExercise: it forwards the
/// child's keys and clicks and shows what the run's view says. At the end of the run it
/// opens the results screen over the spelling screen, or after a perfect test closes the
/// spelling screen, shows the certificate and then the chooser.
class ExerciseScreen : public Form {
    Q_OBJECT
  public:
    /// home: the spelling screen `mspell` (hidden while the run goes on, shown again when it
    /// ends; closed for good on the way to the certificate); may be null.
    ExerciseScreen(const ExerciseRequest& request, AppState& state, Services& services,
                   SoundPlayer& sound, Shell& shell, ExerciseHome* home);
    ~ExerciseScreen() override;

    SpellingExercise& exercise() { return *exercise_; }

    /// File, Spelling Menu: drops the run and goes back to the spelling screen.
    void leaveRun();
    /// Opens the special-characters panel (the word-entry dialog in character mode) from
    /// the menu; unset, the menu entry stays hidden.
    void setSpecialCharactersOpener(std::function<void(QLineEdit* answerBox)> opener);

  protected:
    bool closeRequested() override { return true; }
    void onClosing() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void render();
    void drawButtons();
    void openResults();
    void showCertificate();
    QWidget* focusTarget() const;

    void showHome();

    AppState& state_;
    Services& services_;
    SoundPlayer& sound_;
    Shell& shell_;
    ExerciseHome* home_;
    QPointer<QWidget> homeWindow_;
    SpellingExercise* exercise_ = nullptr;
    std::function<void(QLineEdit*)> openSpecial_;
    /// Closing hands over to another screen: the program goes on.
    bool leaving_ = false;

    Label* title_ = nullptr;    // Label2
    Label* prompt_ = nullptr;   // Label3
    Label* word_ = nullptr;     // Label4
    Label* spellIt_ = nullptr;  // Number2
    Label* study_ = nullptr;    // Label5
    Label* feedback_ = nullptr; // Label1
    QLineEdit* answer_ = nullptr;
    PictureBox* ok_ = nullptr;
    PictureBox* ready_ = nullptr;
    PictureBox* lookAgain_ = nullptr;
    Image* lookIcon_ = nullptr;      // Picture3
    Image* pen_ = nullptr;           // Image2
    Image* right_ = nullptr;         // Picture1
    Image* wrong_ = nullptr;         // Picture2
    Label* progressFrame_ = nullptr; // Picture4
    Label* progressBar_ = nullptr;   // label12
    PopupHelp* popup_ = nullptr;
    QMenu* fileMenu_ = nullptr;
    QAction* spellingMenu_ = nullptr;
    QAction* special_ = nullptr;
    bool lookAgainHeld_ = false;
};

/// Begin's hand-over from the spelling screen (and "Spell this List"'s from the results):
/// shows `prizspel` for a new run as the request says and hides the home. The run is
/// dropped (and the home shown again) by File, Spelling Menu; it ends on the results screen,
/// modal over the home, whose OK leaves the home in front; after a perfect test it closes the
/// home, shows the certificate and then shell.showChooser(). The screen deletes itself once
/// closed.
ExerciseScreen* openSpellingExercise(const ExerciseRequest& request, AppState& state,
                                     Services& services, SoundPlayer& sound, Shell& shell,
                                     ExerciseHome* home);
