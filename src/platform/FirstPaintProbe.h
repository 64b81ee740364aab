// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QApplication;

/// For the start-up benchmark and the install test: when TW_FIRST_PAINT_PROBE is set, prints
/// "first-paint <unix time in ns>" on standard output once the window named "wintro" has
/// painted for the first time, and "message <text>" whenever a message box opens.
/// Does nothing otherwise.
void installFirstPaintProbe(QApplication& app);
