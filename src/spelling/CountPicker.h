// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Form.h"

struct AppState;
struct Services;
class Image;
class Label;
class SoundPlayer;

/// The count picker `Choosenumber` ("How Many Spellings?"): how many of the previous
/// spellings a run uses, 10, 20 or (when the list holds at least 40) 40. It opens on 20 and
/// leaves the choice in previousToUse when OK or its close box closes it. Shown modally.
class CountPicker : public Form {
    Q_OBJECT
  public:
    CountPicker(AppState& state, Services& services, SoundPlayer& sound, QWidget* parent = nullptr);

    /// A click on the selector of 10, 20 or 40.
    void choose(int count);

  protected:
    /// Arrow keys move the choice among the shown counts, Return or Enter is OK.
    void keyPressEvent(QKeyEvent* event) override;

  private:
    AppState& state_;
    SoundPlayer& sound_;
    Image* selectors_[3] = {};
};

/// Shows the count picker modally; returns previousToUse.
int chooseHowManyPrevious(AppState& state, Services& services, SoundPlayer& sound,
                          QWidget* parent = nullptr);
