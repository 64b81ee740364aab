// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

#include <functional>

/// The name picker as the registry sees it: shows the names modally and hands over the one
/// taken. What the choice means (select or delete) is the registry's business.
class NamePicker {
  public:
    virtual ~NamePicker() = default;
    /// Shows names (in registry order) for selecting, or for deleting when deleting is true.
    /// When a name is taken with OK or Delete, calls take with its 1-based position while the
    /// picker is still open (a deletion asks its question over the picker), then closes.
    virtual void pickName(const QStringList& names, bool deleting,
                          const std::function<void(int position)>& take) = 0;
};
