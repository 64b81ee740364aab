// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

/// One drawn button's look: raised or pressed, its bevel, caption and caption layout.
struct ButtonState {
    bool up = true;
    int bevel = 2;                                 ///< pixels of raised edge
    QString caption;                               ///< "~" forces a line break when wrap is on
    QString vertical = QStringLiteral("center");   ///< "top", "bottom", anything else centred
    QString horizontal = QStringLiteral("center"); ///< "left", "right", anything else centred
    bool wrap = false;
};
