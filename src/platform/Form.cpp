// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Form.h"

#include "Controls.h"
#include "PictureDiskCache.h"
#include "TextWarmup.h"

#include <QApplication>

#include <QCheckBox>
#include <QCloseEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>
#include <cmath>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace {

// Building and first drawing a screen leaves much of the heap free but still held; once the
// screen has settled (and its followers' fonts are ready), that is given back.
constexpr int kSettledMs = 300;
// After the next screen's first paint, and before the heap is given back.
constexpr int kDeleteAfterClosingMs = 150;
void returnFreeMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

// A hidden screen would keep a drawing buffer the size of the display, and its pictures drawn
// at that size: its window goes and is made again when the screen shows, and the pictures are
// read back from the disk cache then. A screen shown tells the text warm-up, which readies
// the fonts of the screens that usually follow it.
class ShowAndHide : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show && !event->spontaneous()) {
            textwarmup::windowShown(static_cast<QWidget*>(watched));
            QTimer::singleShot(kSettledMs, this, &returnFreeMemory);
        }
        if (event->type() != QEvent::Hide || event->spontaneous()) // minimised: kept
            return false;
        textwarmup::windowHidden(static_cast<QWidget*>(watched));
        QPointer<QWidget> form(static_cast<QWidget*>(watched));
        // Not before the next screen's first paint: letting go of a buffer the size of the
        // display takes longer than drawing it.
        QTimer::singleShot(kDeleteAfterClosingMs, this, [form] {
            // As reparenting does: showing it again makes the window anew.
            if (!form || !form->isHidden())
                return;
            if (form->testAttribute(Qt::WA_WState_Created))
                (form->*&Access::destroy)(true, true);
            if (!picturecache::folder().isEmpty())
                for (Image* image : form->findChildren<Image*>())
                    image->releaseDrawings();
            returnFreeMemory();
        });
        return false;
    }

  private:
    struct Access : QWidget {
        using QWidget::destroy;
    };
};

// Caption and borders that the design size includes on a framed window, in pixels.
constexpr int kFrameWidth = 6;
constexpr int kFrameHeight = 25;
} // namespace

Form::Form(const QString& name, int designWidth, int designHeight, Style style, QWidget* parent)
    : QDialog(parent), style_(style), design_(designWidth, designHeight) {
    setObjectName(name);
    Qt::WindowFlags flags = style.taskbarEntry ? Qt::Window : Qt::Tool;
    if (style.frameless)
        flags |= Qt::FramelessWindowHint;
    else if (!style.closeBox)
        flags |= Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    else
        flags |= Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowSystemMenuHint;
    setWindowFlags(flags);
    setSizeGripEnabled(false);
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    client_->setMouseTracking(true);
    client_->installEventFilter(this);
    layout_->addWidget(client_);
    setMouseTracking(true);
    installEventFilter(new ShowAndHide(this));
    place(1, 1, 1);
}

Form::~Form() = default;

QMenuBar* Form::menuBar() {
    if (!menuBar_) {
        menuBar_ = new QMenuBar(this);
        layout_->setMenuBar(menuBar_);
        scaleMenuFont();
    }
    return menuBar_;
}

void Form::addControl(QWidget* control, const QString& name, const QRect& twips) {
    control->setParent(client_);
    control->setObjectName(name);
    control->setMouseTracking(true);
    control->installEventFilter(this);
    controls_.append(Design{control, twips, {}, 0, false, false});
    applyTo(controls_.last());
}

void Form::setDesignFont(QWidget* control, const QString& family, double points, bool bold,
                         bool italic) {
    for (Design& d : controls_)
        if (d.widget == control) {
            d.family = family;
            d.points = points;
            d.bold = bold;
            d.italic = italic;
            applyTo(d);
            return;
        }
}

QRect Form::designRect(QWidget* control) const {
    for (const Design& d : controls_)
        if (d.widget == control)
            return d.rect;
    return {};
}

void Form::moveControl(QWidget* control, const QRect& twips) {
    for (Design& d : controls_)
        if (d.widget == control) {
            d.rect = twips;
            applyTo(d);
            return;
        }
}

int Form::toPixelsX(double twips) const {
    return int(std::lround(twips * sx_ / kTwipsPerPixel));
}
int Form::toPixelsY(double twips) const {
    return int(std::lround(twips * sy_ / kTwipsPerPixel));
}

void Form::applyTo(Design& d) {
    if (!d.widget)
        return;
    const int x = toPixelsX(d.rect.left()), y = toPixelsY(d.rect.top());
    d.widget->setGeometry(x, y, toPixelsX(d.rect.left() + d.rect.width()) - x,
                          toPixelsY(d.rect.top() + d.rect.height()) - y);
    // A text box lays out its text, loading the font, as soon as it is given one: its font
    // waits for the first applyScale (or showing), as the design size is seldom the one shown.
    const bool waits = !scaled_ && qobject_cast<QLineEdit*>(d.widget.data());
    if (d.points > 0 && !waits) {
        QFont font(d.family);
        // Points as on the 96-dpi design display, whatever the screen reports.
        font.setPixelSize(std::max(1, int(std::lround(d.points * 96.0 / 72.0 * fontFactor_))));
        font.setBold(d.bold);
        font.setItalic(d.italic);
        d.widget->setFont(font);
    }
    if (auto* box = qobject_cast<QCheckBox*>(d.widget.data())) {
        // The style's tick box does not grow with the font: size it with the form.
        const int side =
            std::clamp(int(std::lround(13 * fontFactor_)), 13, std::max(13, box->height()));
        box->setStyleSheet(
            QStringLiteral("QCheckBox::indicator { width: %1px; height: %1px; }").arg(side));
    }
}

void Form::applyScale(double sx, double sy, double fontFactor) {
    scaled_ = true;
    place(sx, sy, fontFactor);
}

void Form::place(double sx, double sy, double fontFactor) {
    sx_ = sx;
    sy_ = sy;
    fontFactor_ = fontFactor;
    int w = toPixelsX(design_.width()), h = toPixelsY(design_.height());
    if (!style_.frameless) {
        w -= kFrameWidth;
        h -= kFrameHeight;
    }
    for (Design& d : controls_)
        applyTo(d);
    if (menuBar_)
        scaleMenuFont();
    setFixedSize(std::max(w, 1), std::max(h, 1));
}

void Form::scaleMenuFont() {
    // The menus grow with the rest of the window, from the desktop's own menu font.
    QFont font = QApplication::font(menuBar_);
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * fontFactor_);
    else
        font.setPixelSize(std::max(1, qRound(font.pixelSize() * fontFactor_)));
    menuBar_->setFont(font);
    // Drop-down menus are windows of their own, which take no font from the bar.
    for (QMenu* menu : menuBar_->findChildren<QMenu*>())
        menu->setFont(font);
}

void Form::fillDisplay(const QSize& display) {
    // Without a window manager (or with one that keeps a fixed size) a maximised state alone
    // leaves the design size, so the window takes the display itself, less its frame.
    setFixedSize(std::max(display.width() - kFrameWidth, 1),
                 std::max(display.height() - kFrameHeight, 1));
    move(0, 0);
}

void Form::setDesignSize(int width, int height) {
    design_ = QSize(width, height);
    place(sx_, sy_, fontFactor_);
}

int Form::clientDesignHeight() const {
    return design_.height() - (style_.frameless ? 0 : int(kFrameHeight * kTwipsPerPixel));
}

void Form::setKeepOnTop(bool on) {
    if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) == on)
        return;
    const bool wasVisible = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, on);
    if (wasVisible)
        show();
}

int Form::showModal() {
    closeAccepted_ = false;
    return exec();
}

void Form::deleteAfterClosing() {
    connect(this, &Form::closed, this,
            [this] { QTimer::singleShot(kDeleteAfterClosingMs, this, &QObject::deleteLater); });
}

void Form::setVisible(bool visible) {
    if (visible && !scaled_)
        applyScale(sx_, sy_, fontFactor_);
    QDialog::setVisible(visible);
}

void Form::closeEvent(QCloseEvent* event) {
    if (!closeAccepted_ && event->spontaneous() && !closeRequested()) {
        event->ignore();
        return;
    }
    event->accept();
    if (!closing_) {
        closing_ = true;
        onClosing();
        emit closed();
    }
}

void Form::done(int result) {
    // Closing from code is always allowed; only the user's close request may be refused.
    closeAccepted_ = true;
    if (!closing_) {
        closing_ = true;
        onClosing();
        emit closed();
    }
    QDialog::done(result);
}

void Form::reject() {
    // Escape: treated as the close box.
    if (closeRequested())
        done(QDialog::Rejected);
}

bool Form::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove) {
        auto* w = qobject_cast<QWidget*>(watched);
        const auto* me = static_cast<QMouseEvent*>(event);
        const QPoint pos = me->position().toPoint();
        // A move that a control left unhandled reaches the client too; it is not a move over
        // the bare window.
        if (w == client_ && client_->childAt(pos))
            return QDialog::eventFilter(watched, event);
        emit pointerMoved(w == client_ ? nullptr : w, pos);
    }
    return QDialog::eventFilter(watched, event);
}
