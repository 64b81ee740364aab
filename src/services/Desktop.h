// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSize>
#include <QString>

#include <functional>

/// What the program asks of the desktop besides dialogs: the display size, opening a web
/// address, letting pending events run, and the alert sound.
class Desktop {
  public:
    virtual ~Desktop() = default;
    /// The display size in pixels (15 twips each on the design display).
    virtual QSize displaySize() const = 0;
    /// Opens an http or https address in the default browser; false when refused or failed.
    virtual bool openUrl(const QString& url) = 0;
    /// Lets pending window events run (painting, clicks, timers).
    virtual void processEvents() = 0;
    /// Holds the thread while busy() is true, letting windows paint but taking no input and
    /// firing no timer: what a waited sound does, with the screen still drawn.
    virtual void paintWhile(const std::function<bool()>& busy) = 0;
    /// The desktop's alert sound.
    virtual void beep() = 0;
    /// Ends the program, closing every window.
    virtual void endProgram() = 0;
};

/// Web addresses the program may hand to the desktop: http and https only.
bool isWebAddress(const QString& url);

/// The keyboard state the program may read and change.
class Keyboard {
  public:
    virtual ~Keyboard() = default;
    virtual bool capsLockOn() const = 0;
    virtual void switchCapsLockOff() = 0;
};
