// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

class QWidget;

// The letters each window draws, by font, and which windows opened from which, kept between
// sessions. A font's first use in a session (matching it, loading it, shaping and drawing its
// letters) is most of the time a window takes to open, so while a window is idle the fonts and
// letters of the windows that opened from it before are made ready. Off until a file is set.
namespace textwarmup {

/// Turns recording on, kept in `path` (read once the first window has settled, so start-up
/// does not wait for it, and written when a window has settled and a second after one hides),
/// or off with an empty string, forgetting what was recorded.
void setFile(const QString& path);

/// Text drawn in `font` on `on` (or a control of its window). Windows without a name are not
/// recorded, nor control characters. Text boxes are noted from the boxes themselves.
void noteText(const QWidget* on, const QFont& font, const QString& text);

/// A window has been shown: it follows the window shown before it, if that one still shows.
/// Once it has settled, what was recorded is written and the fonts of its followers are made
/// ready, a font at a time while nothing else waits.
void windowShown(QWidget* window);

/// A window has been hidden: its text boxes are noted, and what was recorded is written a
/// little later.
void windowHidden(QWidget* window);

/// The windows that opened from `window`, the latest first.
QStringList followers(const QString& window);

/// The fonts a window draws in, each with the letters drawn in it.
QList<std::pair<QFont, QString>> letters(const QString& window);

/// Makes the fonts and letters of the followers of `window` ready now; how many fonts.
int warmFollowers(const QString& window);

/// Writes what was recorded, if anything changed. False when it could not be written.
bool save();

} // namespace textwarmup
