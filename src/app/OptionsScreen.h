// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Form.h"

struct AppState;
struct Services;
class Image;
class Label;

/// The options screen `optionn`: the spelling preference (US or UK) and the recording
/// quality (low or high). A click changes the setting at once; OK saves all settings.
/// Shown modally; OK is its only way out.
class OptionsScreen : public Form {
    Q_OBJECT
  public:
    OptionsScreen(AppState& state, Services& services);

    /// Radio clicks: 0 US, 1 UK, 2 Low, 3 High.
    void choose(int choice);

  protected:
    bool closeRequested() override { return false; }

  private:
    void okCommand();
    void helpCommand();
    AppState& state_;
    Services& services_;
    Image* radios_[4] = {};
};
