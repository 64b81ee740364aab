// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Desktop.h"

/// Caps Lock on an X11 desktop, through the X keyboard extension. Where the program does not
/// run on X11 (Wayland without X, the offscreen platform of the tests) Caps Lock reads as off
/// and switching it off does nothing.
class X11Keyboard : public Keyboard {
  public:
    X11Keyboard();
    ~X11Keyboard() override;
    X11Keyboard(const X11Keyboard&) = delete;
    X11Keyboard& operator=(const X11Keyboard&) = delete;

    bool capsLockOn() const override;
    void switchCapsLockOff() override;

  private:
    void* display_ = nullptr; // Display*, kept out of this header with the X11 macros
};
