// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Form.h"

#include <QChar>

struct AppState;
struct Services;
class ForeignCharsPanel;
class QPushButton;

/// How the character palette behaves; the defaults are the spelling exercise's.
struct CharacterPaletteOptions {
    bool capitals = false;    ///< the letters start in capitals
    bool caseButton = true;   ///< false: no case button, "Exit" centred
    bool holdPressed = false; ///< a pressed letter stays light yellow (spent) until reset
    bool hideOnExit = false;  ///< "Exit" hides the palette for the next use
};

/// The 20 accented letters alone in the small title-less window `addword`, kept on top of the
/// other windows, for the spelling exercise and Find the Word. A pressed letter goes out as
/// characterChosen(); what it means is the caller's business. "Exit" closes the palette (or
/// hides it, for a caller that keeps it between uses).
class CharacterPalette : public Form {
    Q_OBJECT
  public:
    CharacterPalette(AppState& state, Services& services, QWidget* parent = nullptr,
                     CharacterPaletteOptions options = {});
    ~CharacterPalette() override;

    ForeignCharsPanel& panel() const { return *panel_; }

    /// "Exit".
    void exitCommand();
    /// Every letter ready to be pressed again, light grey.
    void resetLetters();
    /// Capitals (Find the Word's upper-case option) or small letters.
    void setCapitals(bool on);

  signals:
    void characterChosen(QChar character);

  protected:
    bool closeRequested() override { return false; }

  private:
    AppState& state_;
    Services& services_;
    bool hideOnExit_ = false;
    QPushButton* caseButton_ = nullptr;
    ForeignCharsPanel* panel_ = nullptr;
};
