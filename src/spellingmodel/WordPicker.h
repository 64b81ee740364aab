// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

/// The word picker as the list code sees it. The screen that owns the picker sets its title
/// and buttons first; clicking a word to hear it is the picker's own business.
class WordPicker {
  public:
    virtual ~WordPicker() = default;
    /// Shows words (in list order) modally. Returns the 1-based position of the word chosen
    /// with Delete when deleting is true, otherwise 0.
    virtual int showWords(const QStringList& words, bool deleting) = 0;
    /// Closes the picker without showing anything.
    virtual void close() = 0;
};
