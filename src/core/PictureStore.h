// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

/// The shared pictures other screens copy into their own picture controls, as resource
/// paths for Image::setPicture. Nothing here is ever shown by itself.
struct PictureStore {
    /// Image1: the large decorative picture (a cheerful owl, 1320 x 1335 twips).
    static QString image1();
    /// Image2: the small loudspeaker picture (480 x 480).
    static QString image2();
    /// Image3: the balloon, also the life picture of the word games (480 x 480).
    static QString image3();
    /// The eyes looking one of nine ways: 1 up-left, 2 up, 3 up-right, ... 5 straight ahead,
    /// ... 9 down-right. Out of range gives straight ahead.
    static QString eyes(int region);
    /// The faces the eyes sit on (810 x 960 twips; the eyes go at 160, 120 from the corner).
    static QString happyFace();
    static QString sadFace();
    /// The arrow of Find the Word, point up (420 x 1455).
    static QString arrow();
    /// A balloon bursting (2205 x 1695): the burst of Find the Word, an explosion for others.
    static QString burst();
};
