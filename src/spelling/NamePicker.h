// Tarnwick's Spelling and Word Games
#pragma once

#include <QStringList>

/// The name picker as the registry sees it: shows the names modally and reports which one
/// was taken. What the choice means (select or delete) is the registry's business.
class NamePicker {
  public:
    virtual ~NamePicker() = default;
    /// Shows names (in registry order) for selecting, or for deleting when deleting is true.
    /// Returns the 1-based position of the name taken with OK or Delete, or 0 for none.
    virtual int pickName(const QStringList& names, bool deleting) = 0;
};
