// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Controls.h"

#include "PictureDiskCache.h"
#include "SvgPicture.h"

#include <QAccessibleWidget>
#include <QFile>
#include <QHash>
#include <QImageReader>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QXmlStreamReader>

// Draws and drives the screens' own controls: text labels, boxes with a pixel surface, pictures
// from SVG or bitmap resources, and the screen-reader side of the last two. Mouse events become
// signals for the owner to connect to. A box paints from its own image; a picture is looked up in
// the shared pixmap cache, then in the disk cache, before it is drawn. The accessible face reads
// role and state live from the widget and answers a press by emitting the signals the mouse
// handlers use. Packed colours hold red in the lowest byte: 0x00FF8000 is red 0, green 128, blue
// 255.
QColor bgr(unsigned value) {
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

// Starts from the widget's present palette, so roles not named here keep their colours. Each
// colour goes to three roles because widgets differ in the one they paint with: Window for plain
// ones, Base for text fields, Button for buttons.
void setColours(QWidget* widget, const QColor& back, const QColor& fore) {
    QPalette pal = widget->palette();
    if (back.isValid()) {
        pal.setColor(QPalette::Window, back);
        pal.setColor(QPalette::Base, back);
        pal.setColor(QPalette::Button, back);
        // Without this a plain child widget lets its parent show through, and the Window colour is
        // not seen.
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
    // Must come before fit(): unwrapped, the size hint is as wide as the longest line; wrapped, it
    // would be a narrower guess.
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

// Does nothing until auto-size is on. The width follows the size hint both ways, but the height
// only grows.
void Label::fit() {
    if (!autoSize_)
        return;
    const QRect old = geometry();
    const QSize hint = sizeHint();
    int left = old.left();
    // A centred label at left 100 and 200 wide has its centre at 199; with a hint 80 wide the new
    // left is 199 - 40 = 159.
    if (alignment() & Qt::AlignHCenter)
        left = old.center().x() - hint.width() / 2;
    setGeometry(left, old.top(), hint.width(), std::max(hint.height(), old.height()));
}

void Label::mousePressEvent(QMouseEvent* event) {
    pressed_ = event->button() == Qt::LeftButton;
    QLabel::mousePressEvent(event);
}

// A click needs the left button both pressed and released on the label; dragging off before
// letting go cancels it.
void Label::mouseReleaseEvent(QMouseEvent* event) {
    if (pressed_ && event->button() == Qt::LeftButton &&
        rect().contains(event->position().toPoint())) {
        // Cleared before the signal, so a slot that runs its own event loop finds no press
        // pending. The label is still used after the signal, so a slot must not delete it
        // directly.
        pressed_ = false;
        emit clicked();
    }
    pressed_ = false;
    QLabel::mouseReleaseEvent(event);
}

PictureBox::PictureBox(QWidget* parent) : QWidget(parent) {
    installDrawnControlsAccessibility();
    // Tells Qt not to erase first, so paintEvent must cover all it is asked to paint; hence the
    // background fill when there is no surface.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

// Also drops whatever has been drawn, since the surface was filled with the old colour.
void PictureBox::setBackColour(const QColor& colour) {
    back_ = colour;
    clear();
}

// Makes the surface on first use and remakes it when the box has changed size, copying the old
// drawing to the top left corner. Growing shows background in the new strip; shrinking cuts off
// what no longer fits. The reference is to the member, so a painter open on it must be ended
// before the box is resized or cleared.
QImage& PictureBox::surface() {
    if (surface_.size() != size()) {
        // At least one pixel each way, so a painter has a valid image even when the box is empty.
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

// A box that is all background needs no surface: it is made on the first drawing, so boxes
// that are never drawn on (hidden help balloons, cleared boxes) hold no image.
void PictureBox::clear() {
    surface_ = QImage();
    update();
}

void PictureBox::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    if (surface_.isNull())
        p.fillRect(event->rect(), back_);
    else
        p.drawImage(0, 0, surface());
}

void PictureBox::resizeEvent(QResizeEvent* event) {
    // Only an existing surface is resized; a box not drawn on stays without one.
    if (!surface_.isNull())
        surface();
    QWidget::resizeEvent(event);
}

void PictureBox::mousePressEvent(QMouseEvent* event) {
    emit mousePressed(event->button(), event->position().toPoint());
}

void PictureBox::mouseReleaseEvent(QMouseEvent* event) {
    emit mouseReleased(event->button(), event->position().toPoint());
}

Image::Image(QWidget* parent) : QWidget(parent) {
    installDrawnControlsAccessibility();
}

Image::~Image() {
    // A window that goes takes its drawings with it: the title's picture, say, is never shown
    // again, and the cache would otherwise hold it for the rest of the session.
    releaseDrawings();
}

// Removes just the keys this control inserted. Another Image showing the same picture at the same
// size shares the entry and has to fetch it again on its next paint.
void Image::releaseDrawings() {
    for (const QString& key : std::as_const(drawn_))
        QPixmapCache::remove(key);
    drawn_.clear();
}

namespace {

bool isSvg(const QString& resource) {
    return resource.endsWith(QLatin1String(".svg"), Qt::CaseInsensitive);
}

// The size of the view box on an SVG's root element; empty when there is none to read.
QSizeF viewBoxSize(const QString& resource) {
    QFile file(resource);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    while (!xml.atEnd() && !xml.isStartElement())
        xml.readNext();
    if (xml.name() != QLatin1String("svg"))
        return {};
    // Commas count as spaces: "0,0 64 32" gives four parts, and the last two make 64 by 32. A
    // number with a unit does not convert and yields an empty size.
    const QStringList box = xml.attributes()
                                .value(QLatin1String("viewBox"))
                                .toString()
                                .replace(QLatin1Char(','), QLatin1Char(' '))
                                .simplified()
                                .split(QLatin1Char(' '), Qt::SkipEmptyParts);
    bool wOk = false, hOk = false;
    const QSizeF size =
        box.size() == 4 ? QSizeF(box[2].toDouble(&wOk), box[3].toDouble(&hOk)) : QSizeF();
    return wOk && hOk ? size : QSizeF();
}

// The picture's own size, kept for each resource.
QSizeF naturalSize(const QString& resource) {
    static QHash<QString, QSizeF> known;
    const auto found = known.constFind(resource);
    if (found != known.constEnd())
        return *found;
    QSizeF size;
    if (isSvg(resource)) {
        // The view box alone is read, so a picture kept on disk is shown without parsing it.
        size = viewBoxSize(resource);
        if (size.isEmpty())
            size = svgpicture::size(resource);
    } else {
        size = QImageReader(resource).size();
    }
    // Failures are kept as well: a resource that gave an empty size is not tried again while the
    // program runs.
    known.insert(resource, size);
    return size;
}

} // namespace

void Image::setPicture(const QString& resource) {
    if (resource == resource_)
        return;
    // Taken before resource_ changes, because isChecked() compares it with checked_.
    const bool wasChecked = isChecked();
    resource_ = resource;
    natural_ = resource.isEmpty() ? QSizeF() : naturalSize(resource);
    update();
    // Sent only when the checked state flips, so moving a choice from one image to another gives
    // one event from each.
    if (wasChecked != isChecked() && QAccessible::isActive()) {
        QAccessible::State changed;
        changed.checked = true;
        QAccessibleStateChangeEvent event(this, changed);
        QAccessible::updateAccessibility(&event);
    }
}

void Image::setChoice(const QString& checkedResource) {
    checked_ = checkedResource;
}

void Image::setStretched(bool on) {
    stretched_ = on;
    update();
}

// A 100 by 50 picture in a 200 by 200 box becomes 200 by 100, placed at (0, 50).
QRectF Image::pictureRect() const {
    if (natural_.isEmpty() || stretched_)
        return rect();
    const QSizeF fitted = natural_.scaled(size(), Qt::KeepAspectRatio);
    return QRectF(QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2),
                  fitted);
}

void Image::paintEvent(QPaintEvent*) {
    if (natural_.isEmpty())
        return;
    const qreal ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (pixels.isEmpty())
        return;
    // The whole box is drawn, not just the picture, so the picture sits exactly where a
    // direct drawing would put it.
    const QString variant = QStringLiteral("%1x%2%3@%4")
                                .arg(pixels.width())
                                .arg(pixels.height())
                                .arg(stretched_ ? QStringLiteral(":stretched") : QString())
                                .arg(ratio);
    const QString key = QStringLiteral("tw-image:%1:%2").arg(resource_, variant);
    QPixmap drawn;
    if (!QPixmapCache::find(key, &drawn)) {
        QImage canvas =
            picturecache::readOrDraw(resource_, variant, pixels, ratio, [this](QPainter& p) {
                p.setRenderHint(QPainter::Antialiasing);
                p.setRenderHint(QPainter::SmoothPixmapTransform);
                if (!isSvg(resource_))
                    p.drawImage(pictureRect(), QImage(resource_));
                else
                    svgpicture::render(resource_, p, pictureRect());
            });
        drawn = QPixmap::fromImage(std::move(canvas));
        // The cache refuses a pixmap too big for it; only keys really stored are noted for
        // releaseDrawings().
        if (QPixmapCache::insert(key, drawn))
            drawn_.insert(key);
    }
    QPainter p(this);
    p.drawPixmap(0, 0, drawn);
    // Painted after the copy, so the focus mark does not get into the shared drawing.
    if (hasFocus()) {
        // Where the keyboard is: a choice picked with the arrow keys shows it.
        p.setPen(QPen(palette().color(QPalette::Highlight), 2, Qt::DotLine));
        // A pen two wide reaches one either side of its line, so an inset of one keeps the mark
        // inside the box.
        p.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

void Image::focusInEvent(QFocusEvent* event) {
    update();
    QWidget::focusInEvent(event);
}

void Image::focusOutEvent(QFocusEvent* event) {
    update();
    QWidget::focusOutEvent(event);
}

// Acts on the press, unlike Label, which waits for the release.
void Image::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        emit clicked();
}

namespace {

// Sits in front of one control and is its child, so it goes when the control goes. Whatever
// onEnter captures must live as long.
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

namespace {

// A drawn control's face for screen readers; role, state and the press come from the widget.
class DrawnControlAccessible : public QAccessibleWidget {
  public:
    explicit DrawnControlAccessible(QWidget* widget) : QAccessibleWidget(widget) {}

    QAccessible::Role role() const override {
        if (const auto* box = pictureBox())
            return box->accessibleRole();
        const auto* found = image();
        return found && found->isChoice() ? QAccessible::RadioButton : QAccessible::Graphic;
    }

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        if (const auto* found = image(); found && found->isChoice()) {
            s.checkable = true;
            s.checked = found->isChecked();
        }
        return s;
    }

    // The pop-up help serves as description only when the widget has none of its own.
    QString text(QAccessible::Text t) const override {
        QString value = QAccessibleWidget::text(t);
        if (t == QAccessible::Description && value.isEmpty())
            value = widget()->property("tag").toString().simplified();
        return value;
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (pressable())
            names.prepend(pressAction());
        return names;
    }

    void doAction(const QString& name) override {
        if (name != pressAction() || !pressable()) {
            QAccessibleWidget::doAction(name);
            return;
        }
        // As a click would: the screens hang their commands on these signals.
        if (auto* box = pictureBox()) {
            // Both signals are sent, since a screen may listen to either; the centre stands in for
            // the mouse position.
            const QPoint centre = box->rect().center();
            emit box->mousePressed(Qt::LeftButton, centre);
            emit box->mouseReleased(Qt::LeftButton, centre);
        } else if (auto* found = image()) {
            emit found->clicked();
        }
    }

  private:
    // By class name: a control made in a module has that module's copy of the metaobject,
    // which qobject_cast does not take for ours. The classes are the same build.
    PictureBox* pictureBox() const {
        return widget()->inherits("PictureBox") ? static_cast<PictureBox*>(widget()) : nullptr;
    }
    Image* image() const {
        return widget()->inherits("Image") ? static_cast<Image*>(widget()) : nullptr;
    }

    // A plain graphic offers no press: an Image needs setChoice() first, and a PictureBox a
    // button-like role.
    bool pressable() const {
        const QAccessible::Role r = role();
        return widget()->isEnabled() &&
               (r == QAccessible::Button || r == QAccessible::RadioButton ||
                r == QAccessible::CheckBox);
    }
};

// Null passes the object on to the next factory Qt knows.
QAccessibleInterface* drawnControlFactory(const QString&, QObject* object) {
    if (object->inherits("PictureBox") || object->inherits("Image"))
        return new DrawnControlAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

// The PictureBox and Image constructors all call this; the static's initialiser runs on the first
// call alone, so the factory is registered once.
void installDrawnControlsAccessibility() {
    static const bool installed = [] {
        QAccessible::installFactory(drawnControlFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

// Qt runs the latest filter first and this one consumes the key, so a second call on the same
// control silences the first.
void onEnterKey(QWidget* control, std::function<void()> onEnter) {
    control->installEventFilter(new EnterFilter(control, std::move(onEnter)));
}
