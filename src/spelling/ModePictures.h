// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

/// The selected and the unselected picture of the spelling screen's mode selectors, which the
/// count picker uses as well.
namespace modepictures {
inline QString unselected() {
    return QStringLiteral(":/pictures/mode-off.svg");
}
inline QString selected() {
    return QStringLiteral(":/pictures/mode-on.svg");
}
} // namespace modepictures
