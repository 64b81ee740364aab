// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Image;
struct AppState;

/// Which way the eyes look for a pointer at (x, y), with the eyes picture's top-left at
/// (L, T); all in twips of the scaled screen, sx and sy the screen factors. 1 to 9 run left
/// to right, top to bottom: 1 up-left, 5 straight ahead, 9 down-right.
int eyesRegion(int x, int y, int L, int T, double sx, double sy);
inline int eyesRegion(int x, int y, int L, int T, double s) {
    return eyesRegion(x, y, L, T, s, s);
}

/// Turns the eyes toward the pointer stored in state.pointerX, state.pointerY (pixels of the
/// eyes' parent); the picture changes only when the region does.
void updateEyes(AppState& state, Image& eyes);
