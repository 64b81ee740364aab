// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QApplication;

/// For the start-up benchmark and the install test: when TW_FIRST_PAINT_PROBE is set, prints
/// "first-paint <unix time in ns>" on standard output once the window named "wintro" has
/// painted for the first time, and "message <text>" whenever a message box opens.
/// With TW_FIRST_PAINT_PROBE=screens it also prints, once each window has painted for the
/// first time, "paint <name> <window id> <unix time in ns>", then "control <window> <name>
/// <x> <y> <shown>" for the screen centre of each named control (and "<name>[0]" for the
/// first row of a list), then "controls-end". Does nothing otherwise.
void installFirstPaintProbe(QApplication& app);
