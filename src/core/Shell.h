// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QWidget;

/// What an activity screen asks of the program's shell (start-up, the chooser and the help
/// viewer), which sits in a layer above the activities. Start-up hands the real one in;
/// tests script it.
class Shell {
  public:
    virtual ~Shell() = default;
    /// Opens the help viewer on a topic, modal over the given window.
    virtual void openHelp(int topic, QWidget* over) = 0;
    /// "Return to main menu": shows the activity chooser again.
    virtual void showChooser() = 0;
    /// Ticks or clears the chooser's pop-up help box so that it agrees with the activity
    /// screen's "Pop up help on" entry.
    virtual void setPopupHelpBox(bool on) = 0;
    /// "&About": the About message.
    virtual void showAbout() = 0;
    /// "&Other programs by the same author": the information screen, modal over the window.
    virtual void showOtherPrograms(QWidget* over) = 0;
};
