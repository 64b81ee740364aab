// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Form.h"
#include "PasswordGuard.h"

#include <QPointer>

class QLineEdit;
struct AppState;
struct Services;

/// The password dialog `passentr`: the entry box `Text1` shows "*" for each character typed;
/// OK (or Enter in the box) checks the entry and sets passwordAccepted, Cancel (or Escape)
/// clears it. A wrong or empty entry is told "Sorry, wrong password." once the dialog has
/// closed. An entry that matches a password kept in the old readable form replaces it with
/// the hashed form in the settings file at once.
class PasswordDialog : public Form {
    Q_OBJECT
  public:
    PasswordDialog(AppState& state, Services& services, QWidget* parent = nullptr);

  protected:
    bool closeRequested() override { return false; }
    void reject() override;

  private:
    void okCommand();
    AppState& state_;
    Services& services_;
    QLineEdit* text_ = nullptr;
};

/// Shows `passentr` modally over parent; true when the password was accepted.
bool askPassword(AppState& state, Services& services, QWidget* parent = nullptr);

/// The guard that the protected commands take: it asks with the real password dialog.
/// Build one per screen, e.g. `PasswordDialogGuard guard(state, services, this);`, and hand
/// it to the menu guard (`password::guardMenu`) and to `clearHighScores`.
class PasswordDialogGuard : public PasswordGuard {
  public:
    PasswordDialogGuard(AppState& state, Services& services, QWidget* parent = nullptr)
        : state_(state), services_(services), parent_(parent) {}
    bool askPassword() override { return ::askPassword(state_, services_, parent_); }

  private:
    AppState& state_;
    Services& services_;
    QPointer<QWidget> parent_;
};
