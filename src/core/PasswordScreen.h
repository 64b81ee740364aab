// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Form.h"

class QCheckBox;
class QPushButton;
class Dialogs;
struct AppState;
struct Services;

/// The password protection screen `configform`: a box switches protection on or off and
/// "Password ..." chooses the password. OK saves the settings (the password is not saved
/// until then) and is the only way out; with the box ticked and no password it refuses.
class PasswordScreen : public Form {
    Q_OBJECT
  public:
    PasswordScreen(AppState& state, Services& services, QWidget* parent = nullptr);

  protected:
    bool closeRequested() override { return false; }

  private:
    void checkChanged(bool ticked);
    void okCommand();
    AppState& state_;
    Services& services_;
    QCheckBox* check_ = nullptr;
    QPushButton* choose_ = nullptr;
};

/// Asks for a new password with an input box until one of letters and numbers is confirmed
/// or the box is left empty; stores its hashed form in storedPassword (the file is written
/// by the screen's OK). Cancel or an empty answer changes nothing.
void choosePassword(AppState& state, Dialogs& dialogs);

/// The "&Password Protection" menu entry: with protection on the password is asked every
/// time (whatever was accepted before), then the protection screen opens modally over parent.
void openPasswordProtection(AppState& state, Services& services, QWidget* parent = nullptr);
