// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ExerciseRun.h"
#include "Form.h"

struct AppState;
struct Services;
class Label;
class PictureBox;
class SoundPlayer;

/// The certificate `wingrat` for a perfect test: "Test Result", "Well Done" and the child's
/// name, "You got all your spellings right on" and the date, with a fanfare. With the option
/// "Print certificate" on it can print a picture of itself. Its OK ends the visit to the
/// Spelling activity (the name is forgotten); the exercise screen then closes too and the
/// chooser returns. Shown modally.
class CertificateScreen : public Form {
    Q_OBJECT
  public:
    /// results: the perfect test, for the child's name.
    CertificateScreen(const ExerciseResults& results, AppState& state, Services& services,
                      SoundPlayer& sound, QWidget* parent = nullptr);

    /// OK.
    void okClicked();
    /// "Print Certificate": asks for the printer, hides the buttons and prints the window.
    void printClicked();
    /// Prints a picture of the window as it is now, at the width of the page (or 1.1 times
    /// the window's design size when the page is narrower), centred, 1/40 of the page down.
    void printCertificateImage();

  protected:
    bool closeRequested() override { return false; }
    void paintEvent(QPaintEvent* event) override;

  private:
    void showButtons(bool shown);
    void printError();

    AppState& state_;
    Services& services_;
    SoundPlayer& sound_;
    Label* date_ = nullptr;     // Label4
    Label* printing_ = nullptr; // Label22
    PictureBox* ok_ = nullptr;
    PictureBox* print_ = nullptr;
    bool fanfarePlayed_ = false;
    bool errorShown_ = false;
};
