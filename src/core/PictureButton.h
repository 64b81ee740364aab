// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QPoint>
#include <QString>
#include <QStringList>

#include <functional>

class Desktop;
class PictureBox;
class QFontMetrics;
struct AppState;

/// Drawn 3-D buttons: the look of each button lives in a slot of AppState::buttonStates, and
/// drawButton paints a slot onto a PictureBox's surface in pixels. Screens own the boxes and
/// decide what a press does; connectPictureButton wires the press protocol.

/// Fills the slot (growing the table when needed) and puts it up. Wrap is on for slots 5 and
/// 7 only; a screen that wants otherwise sets the slot's wrap itself afterwards.
void setupButton(AppState& state, int slot, const QString& caption, int bevel,
                 const QString& vertical, const QString& horizontal);

/// Paints the slot in its current state (raised or pressed) over the whole box.
void drawButton(AppState& state, int slot, PictureBox& box);

/// Prints caption into the rectangle in the box's font and text colour. Coordinates are
/// pixels of the box; each line's y is the top of its text cell.
void drawCaption(PictureBox& box, int left, int top, int right, int bottom, const QString& caption,
                 const QString& horizontal, const QString& vertical, bool wrap);

/// The lines a caption breaks into for a rectangle width pixels wide. Without wrap the
/// caption is the only line; with wrap "~" forces a break and lines break at the last space
/// that fits (the space is dropped), or mid-word when a line has no space.
QStringList captionLines(const QFontMetrics& metrics, int width, const QString& caption, bool wrap);

/// One printed line of a caption: its text and the top-left of its text cell.
struct CaptionLine {
    QString text;
    QPoint topLeft;
};

/// Where drawCaption prints each line.
QList<CaptionLine> layoutCaption(const QFontMetrics& metrics, int left, int top, int right,
                                 int bottom, const QString& caption, const QString& horizontal,
                                 const QString& vertical, bool wrap);

/// The press protocol of a drawn button. Left mouse down: repaint the box, the slot goes
/// pressed and is drawn, then onPress runs. Mouse up: nothing when the slot is already up
/// (the press began elsewhere); otherwise repaint, the slot goes up and is drawn, pending
/// events run, and command runs, unless the box or its window went away meanwhile.
void connectPictureButton(AppState& state, Desktop& desktop, int slot, PictureBox* box,
                          std::function<void()> command, std::function<void()> onPress = {});
