// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Form.h"

#include <functional>
#include <memory>

struct AppState;
struct Services;
class Image;
class Label;
class PictureBox;
class QAction;
class QCheckBox;
class SoundPlayer;
class Timer;

/// The activity chooser `sklchoos` ("Which Activity?"). It stays loaded for the whole run:
/// an activity hides it and shows it again on return. Its OK button starts the chosen
/// activity; Exit asks before ending the program. On a first run it opens the options.
class ChooserScreen : public Form {
    Q_OBJECT
  public:
    /// Shows the screen of an activity non-modally.
    using ActivityOpener = std::function<void()>;
    /// Runs after an activity's screen has opened: loads its registry (and, for Spelling,
    /// renames old list files).
    using ActivityLoader = std::function<void(int activity)>;

    ChooserScreen(AppState& state, Services& services, SoundPlayer& sound);
    ~ChooserScreen() override;

    /// The screen of activity 1 (Spelling), 2 (Find the Word) or 3 (Word Jumble); OK does
    /// nothing for an activity without one.
    void setActivityOpener(int activity, ActivityOpener opener);
    void setActivityLoader(ActivityLoader loader) { loadActivity_ = std::move(loader); }
    /// Opens the help viewer on a topic (help menu entries); unset: those entries are off.
    void setHelpOpener(std::function<void(int topic)> opener);

    /// The pop-up help box Check1, which the activity screens' "Pop up help on" menu entries
    /// tick or clear so that both agree. Setting it plays nothing.
    void setPopupHelpBox(bool on);
    bool popupHelpBox() const;

    /// What the window does each time it is activated: redraw OK once an activity has handed
    /// back, and set the foreign-characters and letters check marks from the settings.
    void activate();
    /// "Return to main menu" of an activity: shows the chooser again, which from now on
    /// draws OK anew at each activation (another screen may have used its button slot).
    void showAgain();
    /// The "E&xit" command: asks, then ends the program.
    void exitCommand();
    /// The OK button's command (after its mouse-up).
    void startActivity();

  protected:
    bool closeRequested() override { return false; }
    void onClosing() override;
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    /// Arrow keys move the choice, Return or Enter presses OK.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    void chooseActivity(int activity);
    void showHint(QWidget* control);
    void drawOk();
    void firstRunTick();
    void otherPrograms();
    void toggleForeignCharacters();

    AppState& state_;
    Services& services_;
    SoundPlayer& sound_;
    ActivityOpener openActivity_[3];
    ActivityLoader loadActivity_;
    bool redrawOk_ = false;
    bool okHeld_ = false; ///< a press on OK has not been released yet
    std::function<void(int)> openHelp_;
    Image* radios_[3] = {};
    Label* names_[3] = {};
    Label* hint_ = nullptr;
    QCheckBox* check1_ = nullptr;
    PictureBox* ok_ = nullptr;
    QAction* foreign_ = nullptr;
    QAction* childLetters_ = nullptr;
    QAction* overview_ = nullptr;
    std::unique_ptr<Timer> firstRunTimer_;
};
