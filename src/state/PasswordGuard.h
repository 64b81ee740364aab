// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

/// Asks for the password before a command that protection guards. The password dialog
/// implements it; tests script it. Callers ask only while protection is on.
class PasswordGuard {
  public:
    virtual ~PasswordGuard() = default;
    /// Shows the password dialog; true when the password was accepted.
    virtual bool askPassword() = 0;
};
