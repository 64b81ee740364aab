// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Controls.h"

#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>

namespace {

// A tall picture, so it is fitted and centred in a wide box.
const char* kSvg = "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 20' width='10' "
                   "height='20'><circle cx='5' cy='10' r='4.5' fill='red'/>"
                   "<rect x='1' y='1' width='8' height='3' fill='blue'/></svg>";

QImage shown(Image& image) {
    QImage out(image.size(), QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    image.render(&out, {}, {}, QWidget::RenderFlags());
    return out;
}

// What drawing the picture straight onto the box gives.
QImage drawnDirectly(const QString& path, const Image& image) {
    QImage out(image.size(), QImage::Format_ARGB32_Premultiplied);
    out.fill(Qt::transparent);
    QPainter p(&out);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QSvgRenderer(path).render(&p, image.pictureRect());
    return out;
}

} // namespace

class TestImage : public QObject {
    Q_OBJECT
  private slots:
    // Kept drawings must look like the picture drawn afresh, at every size and after the
    // picture changed and came back.
    void keptDrawingsMatchTheirPictureAndSize() {
        QTemporaryDir dir;
        const QString tall = dir.filePath("tall.svg");
        const QString other = dir.filePath("other.svg");
        QFile f(tall);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(kSvg);
        f.close();
        QVERIFY(QFile::copy(tall, other));

        Image a, b;
        a.resize(60, 40);
        b.resize(60, 40);
        a.setPicture(tall);
        b.setPicture(tall);
        QCOMPARE(a.pictureRect(), QRectF(20, 0, 20, 40));
        QCOMPARE(shown(a), drawnDirectly(tall, a));
        QCOMPARE(shown(b), shown(a));
        a.resize(30, 90);
        QCOMPARE(shown(a), drawnDirectly(tall, a));
        a.setPicture(other);
        a.setPicture(tall);
        QCOMPARE(shown(a), drawnDirectly(tall, a));

        // Nothing to show draws nothing.
        QImage empty(a.size(), QImage::Format_ARGB32_Premultiplied);
        empty.fill(Qt::transparent);
        a.setPicture(dir.filePath("missing.svg"));
        QCOMPARE(shown(a), empty);
        a.setPicture({});
        QCOMPARE(shown(a), empty);
    }
};

QTEST_MAIN(TestImage)
#include "TestImage.moc"
