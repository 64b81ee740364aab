// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

// A window that always looks the same at a given size (the title) can show the drawing kept
// from its last showing as its first frame: a copy of pixels, instead of the fonts and
// pictures it needs being found, loaded and drawn before anything shows.
namespace keptdrawing {

/// Covers `window` with the drawing kept for it at its present size, when there is one. The
/// cover goes as soon as that frame is out and the window draws itself; a little later what
/// it drew is kept (in the picture cache, under `resource`'s bytes and `variant`) when it
/// differs, so a changed font or program shows for one frame at most. Call it once the window
/// has its size. Only for windows whose look depends on nothing else: not on state or input.
void showFirst(QWidget& window, const QString& resource, const QString& variant);

/// How long after the window shows its own drawing is compared with the kept one.
constexpr int kKeepAfterMs = 500;

} // namespace keptdrawing
