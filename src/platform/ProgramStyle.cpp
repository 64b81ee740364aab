// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramStyle.h"

#include "TextWarmup.h"

#include <QApplication>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionViewItem>
#include <QWidget>

namespace {

// Two arrows pointing on (right, or down for a vertical bar), in the window text's colour.
class OverflowArrows : public QIconEngine {
  public:
    // The flag picks the direction only: false leaves the chevrons pointing right, true turns the
    // same path to point down.
    explicit OverflowArrows(bool vertical) : vertical_(vertical) {}

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override {
        const QPalette palette = QApplication::palette();
        const QColor colour = palette.color(
            mode == QIcon::Disabled ? QPalette::Disabled : QPalette::Active, QPalette::WindowText);
        // Like the toolkit's own: two chevrons filling most of the square.
        const qreal u = qMin(rect.width(), rect.height()) / 16.0;
        // QRect's own centre is rounded to whole pixels, 7 for a width of 16 from 0, while QRectF
        // gives the exact 8.
        const QPointF centre = QRectF(rect).center();
        QPainterPath arrows;
        // In a 16-pixel square centred at 8 the chevrons span x 3 to 7.5 and 8 to 12.5, both from
        // y 4.5 to 11.5.
        for (const qreal left : {-5.0, 0.0}) {
            arrows.moveTo(centre + QPointF(left * u, -3.5 * u));
            arrows.lineTo(centre + QPointF((left + 4.5) * u, 0));
            arrows.lineTo(centre + QPointF(left * u, 3.5 * u));
        }
        painter->save();
        painter->setRenderHint(QPainter::Antialiasing);
        if (vertical_) {
            // Turning about the centre takes three steps, and the one written last acts on the
            // points first.
            painter->translate(centre);
            painter->rotate(90);
            painter->translate(-centre);
        }
        painter->setPen(
            QPen(colour, qMax<qreal>(1, 1.5 * u), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->drawPath(arrows);
        painter->restore();
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        QPixmap drawn(size);
        // A new pixmap holds undefined pixels, so it is cleared before the arrows go on.
        drawn.fill(Qt::transparent);
        QPainter painter(&drawn);
        paint(&painter, QRect(QPoint(0, 0), size), mode, state);
        return drawn;
    }

    QIconEngine* clone() const override { return new OverflowArrows(vertical_); }

  private:
    bool vertical_;
};

class ProgramStyle : public QProxyStyle {
  public:
    using QProxyStyle::QProxyStyle;

    QIcon standardIcon(StandardPixmap which, const QStyleOption* option,
                       const QWidget* widget) const override {
        // The QIcon takes ownership of the engine it is given, so nothing here deletes it.
        if (which == SP_ToolBarHorizontalExtensionButton)
            return QIcon(new OverflowArrows(false));
        if (which == SP_ToolBarVerticalExtensionButton)
            return QIcon(new OverflowArrows(true));
        return QProxyStyle::standardIcon(which, option, widget);
    }

    // Labels, buttons and menu bars draw their text here, and list views their rows below:
    // what each window draws is noted so its fonts can be made ready before it next opens.
    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette,
                      bool enabled, const QString& text,
                      QPalette::ColorRole textRole) const override {
        if (painter->device() && painter->device()->devType() == QInternal::Widget)
            textwarmup::noteText(static_cast<const QWidget*>(painter->device()), painter->font(),
                                 text);
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override {
        if (element == CE_ItemViewItem && widget)
            if (const auto* item = qstyleoption_cast<const QStyleOptionViewItem*>(option))
                textwarmup::noteText(widget, item->font, item->text);
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

} // namespace

void installProgramStyle() {
    // A second instance of the current style is made because the proxy takes ownership of its
    // base, and setStyle may delete the style it replaces.
    QStyle* own = QStyleFactory::create(QApplication::style()->name());
    if (!own)
        return; // a style the factory cannot make again is left as it is
    QApplication::setStyle(new ProgramStyle(own));
}
