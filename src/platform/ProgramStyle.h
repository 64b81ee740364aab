// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

/// Wraps the application's style (the desktop's, or the one named with -style) so that a menu
/// bar's overflow button draws its own arrows. The toolkit reads that icon from an image file
/// while every menu bar is made, which loads every image-format plugin and its libraries for
/// an icon shown only when a window is too narrow for its menus. Call once the application
/// exists.
void installProgramStyle();
