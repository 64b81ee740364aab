// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Controls.h"

#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

QColor bgr(unsigned value) {
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

void setColours(QWidget* widget, const QColor& back, const QColor& fore) {
    QPalette pal = widget->palette();
    if (back.isValid()) {
        pal.setColor(QPalette::Window, back);
        pal.setColor(QPalette::Base, back);
        pal.setColor(QPalette::Button, back);
        widget->setAutoFillBackground(true);
    }
    if (fore.isValid()) {
        pal.setColor(QPalette::WindowText, fore);
        pal.setColor(QPalette::Text, fore);
        pal.setColor(QPalette::ButtonText, fore);
    }
    widget->setPalette(pal);
}

Label::Label(const QString& caption, QWidget* parent) : QLabel(caption, parent) {
    // Captions often hold what a person typed; "<b>" in a word is text, not markup.
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
}

void Label::setAutoSize(bool on) {
    autoSize_ = on;
    setWordWrap(!on);
    fit();
}

void Label::setBorder(bool on) {
    setFrameStyle(on ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
    fit();
}

void Label::setCaption(const QString& caption) {
    setText(caption);
    fit();
}

void Label::fit() {
    if (!autoSize_)
        return;
    const QRect old = geometry();
    const QSize hint = sizeHint();
    int left = old.left();
    if (alignment() & Qt::AlignHCenter)
        left = old.center().x() - hint.width() / 2;
    setGeometry(left, old.top(), hint.width(), std::max(hint.height(), old.height()));
}

void Label::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

void Label::mouseReleaseEvent(QMouseEvent* event) {
    if (pressed_ && event->button() == Qt::LeftButton &&
        rect().contains(event->position().toPoint())) {
        pressed_ = false;
        emit clicked();
    }
    pressed_ = false;
    QLabel::mouseReleaseEvent(event);
}

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureBox::setBackColour(const QColor& colour) {
    back_ = colour;
    clear();
}

QImage& PictureBox::surface() {
    if (surface_.size() != size()) {
        QImage next(size().expandedTo(QSize(1, 1)), QImage::Format_RGB32);
        next.fill(back_);
        if (!surface_.isNull()) {
            QPainter p(&next);
            p.drawImage(0, 0, surface_);
        }
        surface_ = next;
    }
    return surface_;
}

void PictureBox::clear() {
    surface().fill(back_);
    update();
}

void PictureBox::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, surface());
}

void PictureBox::resizeEvent(QResizeEvent* event) {
    surface();
    QWidget::resizeEvent(event);
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    emit mousePressed(event->button(), event->position().toPoint());
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    emit mouseReleased(event->button(), event->position().toPoint());
}

Image::Image(QWidget* parent) : QWidget(parent) {}

Image::~Image() = default;

void Image::setPicture(const QString& resource) {
    if (resource == resource_)
        return;
    resource_ = resource;
    delete svg_;
    svg_ = nullptr;
    bitmap_ = QImage();
    if (resource.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive))
        svg_ = new QSvgRenderer(resource, this);
    else if (!resource.isEmpty())
        bitmap_.load(resource);
    update();
}

QRectF Image::pictureRect() const {
    QSizeF natural;
    if (svg_ && svg_->isValid())
        natural = svg_->viewBoxF().size();
    else if (!bitmap_.isNull())
        natural = bitmap_.size();
    if (natural.isEmpty())
        return rect();
    const QSizeF fitted = natural.scaled(size(), Qt::KeepAspectRatio);
    return QRectF(QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2),
                  fitted);
}

void Image::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (svg_ && svg_->isValid())
        svg_->render(&p, pictureRect());
    else if (!bitmap_.isNull())
        p.drawImage(pictureRect(), bitmap_);
}

void Image::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        emit clicked();
}

namespace {

class EnterFilter : public QObject {
  public:
    EnterFilter(QObject* parent, std::function<void()> onEnter)
        : QObject(parent), onEnter_(std::move(onEnter)) {}

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress)
            return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter)
            return false;
        onEnter_();
        return true;
    }

  private:
    std::function<void()> onEnter_;
};

} // namespace

void onEnterKey(QWidget* control, std::function<void()> onEnter) {
    control->installEventFilter(new EnterFilter(control, std::move(onEnter)));
}
