// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
// What the word-entry dialog and the character palette share: one small title-less window
// (`addword`) with the accented letters in five columns.
#pragma once

#include "Controls.h"
#include "ForeignCharsPanel.h"

#include <QColor>
#include <QPainter>
#include <QWidget>

namespace letterwindow {

constexpr int kWidth = 3540;
constexpr int kColumns = 5;
constexpr int kColumnStep = 600, kRowStep = 390;
constexpr int kLettersLeft =
    (kWidth - (kColumns - 1) * kColumnStep - ForeignCharsPanel::kLabelWidth) / 2;

inline const QColor kGrey = bgr(0x00C0C0C0);
inline const QColor kLightYellow = bgr(0x00C0FFFF);
inline const QColor kPurple = bgr(0x00800080);
inline const QColor kBack(236, 233, 216);

/// A thin dark edge round the title-less window.
class Edge : public QWidget {
  public:
    using QWidget::QWidget;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(QColor(64, 64, 64));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

} // namespace letterwindow
