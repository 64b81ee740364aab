// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

/// The pickers' design heights are their client areas: the caption bar (25 pixels at design)
/// comes on top, or the buttons along the bottom edge would be cut off.
constexpr int kCaptionTwips = 375;
