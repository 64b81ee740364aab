// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Form.h"

#include <QColor>

struct AppState;
struct Services;
class Label;

/// The small message window `element`: a heading `Label2` (red Arial 15 bold, centred) over a
/// text `Label1` (Arial 9.75 bold, centred) and an "OK" button that closes it, by a click or
/// by Enter. The games' "Game Over" card, the quiz result and two short spelling rules use it.
class MessageCard : public Form {
    Q_OBJECT
  public:
    MessageCard(AppState& state, Services& services, QWidget* parent = nullptr);
    void setHeading(const QString& heading);
    void setText(const QString& text);
    /// The window's background; light green unless a caller sets another.
    void setBackground(const QColor& colour);

  private:
    Label* heading_ = nullptr;
    Label* text_ = nullptr;
};

/// Shows the card modally with a heading and a text; returns when OK closed it.
void showMessageCard(AppState& state, Services& services, const QString& heading,
                     const QString& text, QWidget* parent = nullptr,
                     const QColor& background = QColor());
