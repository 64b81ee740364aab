// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "X11Keyboard.h"

#include <QGuiApplication>

#include <X11/XKBlib.h>
#include <X11/Xlib.h>

namespace {
Display* asDisplay(void* d) {
    return static_cast<Display*>(d);
}
} // namespace

X11Keyboard::X11Keyboard() {
    // Only when the windows themselves are on X11: the keyboard state then belongs to them.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    int major = XkbMajorVersion, minor = XkbMinorVersion, reason = 0;
    display_ = XkbOpenDisplay(nullptr, nullptr, nullptr, &major, &minor, &reason);
}

X11Keyboard::~X11Keyboard() {
    if (display_)
        XCloseDisplay(asDisplay(display_));
}

bool X11Keyboard::capsLockOn() const {
    if (!display_)
        return false;
    XkbStateRec state{};
    if (XkbGetState(asDisplay(display_), XkbUseCoreKbd, &state) != Success)
        return false;
    return (state.locked_mods & LockMask) != 0;
}

void X11Keyboard::switchCapsLockOff() {
    if (!display_)
        return;
    XkbLockModifiers(asDisplay(display_), XkbUseCoreKbd, LockMask, 0);
    XFlush(asDisplay(display_));
}
