// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeptDrawing.h"

#include "PictureDiskCache.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <optional>

namespace keptdrawing {

namespace {

class Cover : public QWidget {
  public:
    Cover(QWidget* window, QImage image) : QWidget(window), image_(std::move(image)) {
        // Opaque: what it covers is not drawn under it.
        setAttribute(Qt::WA_OpaquePaintEvent);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setGeometry(window->rect());
        raise();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        // The kept pixels are the window's device pixels, whatever its pixel ratio.
        QPainter(this).drawImage(QRectF(rect()), image_);
        // Once this frame is out, the window draws itself.
        deleteLater();
    }

  private:
    QImage image_;
};

// Keeps the window's own drawing once it has shown for a while.
class Keeper : public QObject {
  public:
    Keeper(QWidget* window, QString resource, QString variant, QSize pixels,
           std::optional<QImage> kept, Cover* cover)
        : QObject(window), window_(window), resource_(std::move(resource)),
          variant_(std::move(variant)), pixels_(pixels), kept_(std::move(kept)), cover_(cover) {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show && !pending_) {
            pending_ = true;
            QTimer::singleShot(kKeepAfterMs, this, [this] { keep(); });
        }
        return false;
    }

  private:
    void keep() {
        delete cover_.data();
        if (window_->isVisible()) {
            const QImage drawn =
                window_->grab().toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
            if (drawn.size() == pixels_ && (!kept_ || drawn != *kept_))
                picturecache::write(resource_, variant_, drawn);
        }
        // One comparison is enough: shown again, the window draws the same.
        deleteLater();
    }

    QWidget* window_;
    QString resource_, variant_;
    QSize pixels_;
    std::optional<QImage> kept_;
    QPointer<Cover> cover_;
    bool pending_ = false;
};

} // namespace

void showFirst(QWidget& window, const QString& resource, const QString& variant) {
    if (picturecache::folder().isEmpty())
        return;
    const qreal ratio = window.devicePixelRatioF();
    const QSize pixels = (QSizeF(window.size()) * ratio).toSize();
    if (pixels.isEmpty())
        return;
    // Qt's version and the program's: either may draw the same window differently.
    const QString full =
        QStringLiteral("window %1 %2x%3@%4 Qt %5 %6")
            .arg(variant)
            .arg(pixels.width())
            .arg(pixels.height())
            .arg(ratio)
            .arg(QString::fromLatin1(qVersion()), QCoreApplication::applicationVersion());
    // Read in place: at the display's size it is megabytes, and it is drawn once.
    std::optional<QImage> kept = picturecache::view(resource, full, pixels);
    Cover* cover = kept ? new Cover(&window, *kept) : nullptr;
    new Keeper(&window, resource, full, pixels, std::move(kept), cover);
}

} // namespace keptdrawing
