// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Controls.h"
#include "Form.h"
#include "KeptDrawing.h"
#include "PictureDiskCache.h"

#include <QDir>
#include <QPainter>
#include <QPixmapCache>
#include <QPointer>
#include <QScreen>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// A tall picture, so it is fitted and centred in a wide box.
const char* kSvg = "<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 10 20' width='10' "
                   "height='20'><circle cx='5' cy='10' r='4.5' fill='red'/>"
                   "<rect x='1' y='1' width='8' height='3' fill='blue'/></svg>";

// The tall picture, written to name in dir.
QString writtenPicture(const QTemporaryDir& dir, const QString& name) {
    const QString path = dir.filePath(name);
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write(kSvg);
    return path;
}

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

// A window whose drawing is one colour, counting its paints.
class Plain : public QWidget {
  public:
    explicit Plain(QColor colour) : colour_(colour) {
        setWindowFlag(Qt::FramelessWindowHint);
        resize(60, 40);
    }
    int paints = 0;

  protected:
    void paintEvent(QPaintEvent*) override {
        ++paints;
        QPainter(this).fillRect(rect(), colour_);
    }

  private:
    QColor colour_;
};

// What shows on the screen, not a drawing made afresh.
QImage onScreen(QWidget& window) {
    return window.screen()
        ->grabWindow(window.winId())
        .toImage()
        .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

} // namespace

class TestImage : public QObject {
    Q_OBJECT
  private slots:
    // Kept drawings must look like the picture drawn afresh, at every size and after the
    // picture changed and came back.
    void keptDrawingsMatchTheirPictureAndSize() {
        QTemporaryDir dir;
        const QString tall = writtenPicture(dir, "tall.svg");
        const QString other = writtenPicture(dir, "other.svg");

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
    // A drawing kept on disk is what a later session shows; a damaged or foreign entry is
    // drawn again and replaced; entries are named by the picture's bytes.
    void drawingsKeptOnDiskAreReadBackOrRedrawn() {
        QTemporaryDir dir;
        const QString tall = dir.filePath("tall.svg");
        const QString same = dir.filePath("same.svg");
        const QString other = dir.filePath("other.svg");
        for (const auto& [path, text] : {std::pair{tall, kSvg}, std::pair{same, kSvg},
                                         std::pair{other, "<svg xmlns='http://www.w3.org/2000/svg' "
                                                          "viewBox='0 0 4 4'/>"}}) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(text);
        }
        picturecache::setFolder(dir.filePath("cache"));
        const QString variant = QStringLiteral("60x40@1");
        QCOMPARE(picturecache::entryPath(same, variant), picturecache::entryPath(tall, variant));
        QVERIFY(picturecache::entryPath(other, variant) != picturecache::entryPath(tall, variant));

        QPixmapCache::clear();
        Image first;
        first.resize(60, 40);
        first.setPicture(tall);
        const QImage direct = drawnDirectly(tall, first);
        QCOMPARE(shown(first), direct);
        const QString entry = picturecache::entryPath(tall, variant);
        QVERIFY(QFile::exists(entry));

        // What the entry holds is shown: paint it green and open the picture afresh.
        auto reopened = [&] {
            QPixmapCache::clear();
            Image again;
            again.resize(60, 40);
            again.setPicture(tall);
            return shown(again);
        };
        std::optional<QImage> kept = picturecache::view(tall, variant, QSize(60, 40));
        QVERIFY(kept);
        QCOMPARE(*kept, direct);
        {
            // Shown pictures stay mapped for the session: each must not hold a file open.
            const QDir descriptors(QStringLiteral("/proc/self/fd"));
            const uint before = descriptors.count();
            const std::optional<QImage> held = picturecache::view(tall, variant, QSize(60, 40));
            QVERIFY(held);
            QCOMPARE(QDir(descriptors.path()).count(), before);
            QCOMPARE(*held, *kept);
        }
        QVERIFY(!picturecache::view(tall, variant, QSize(40, 60)));
        kept->fill(Qt::green);
        picturecache::write(tall, variant, *kept);
        QCOMPARE(reopened(), *kept);

        const QByteArray good = [&] {
            QFile f(entry);
            return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
        }();
        const QList<std::pair<const char*, QByteArray>> damaged{
            {"cut short", good.left(good.size() - 1)},
            {"empty", {}},
            {"another kind of file", QByteArray("GIF89a") + good.mid(6)},
            {"another size", QByteArray(good).replace(8, 4, QByteArray("\x3d\0\0\0", 4))},
        };
        for (const auto& [what, bytes] : damaged) {
            QFile f(entry);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(bytes);
            f.close();
            // A damaged entry is refused before any pixel is touched, drawn again and replaced.
            QVERIFY2(!picturecache::view(tall, variant, QSize(60, 40)), what);
            QVERIFY2(reopened() == direct, what);
            QVERIFY2(picturecache::view(tall, variant, QSize(60, 40)) == direct, what);
        }

        // Off: nothing is read or written.
        picturecache::setFolder({});
        QVERIFY(!picturecache::view(tall, variant, QSize(60, 40)));
        QVERIFY(picturecache::entryPath(tall, variant).isEmpty());
    }

    // Over its limit the folder loses the entries used longest ago, and only those.
    void trimmingDropsTheLeastRecentlyUsed() {
        QTemporaryDir dir;
        const QDateTime now = QDateTime::currentDateTime();
        for (int age : {3, 1, 2}) {
            QFile f(dir.filePath(QStringLiteral("%1.pic").arg(age)));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(100, 'x'));
            QVERIFY(f.setFileTime(now.addSecs(-60 * age), QFileDevice::FileModificationTime));
        }
        QFile keep(dir.filePath("notes.txt"));
        QVERIFY(keep.open(QIODevice::WriteOnly));
        keep.write(QByteArray(1000, 'x'));
        keep.close();
        picturecache::trim(dir.path(), 200);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
                 QStringList({"1.pic", "2.pic", "notes.txt"}));
        picturecache::trim(dir.path(), 0);
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({"notes.txt"}));
    }
    // A hidden screen lets go of its drawings; shown again, it shows the same pictures.
    void aHiddenScreenShowsTheSamePicturesAgain() {
        QTemporaryDir dir;
        const QString tall = writtenPicture(dir, "tall.svg");
        picturecache::setFolder(dir.filePath("cache"));
        QPixmapCache::clear();
        Form form(QStringLiteral("screen"), 1500, 1500, {});
        auto* image = form.place(new Image, QStringLiteral("Image1"), 0, 0, 900, 600);
        image->setPicture(tall);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        const QImage before = shown(*image);
        QCOMPARE(before, drawnDirectly(tall, *image));
        form.hide();
        // Its window goes once the next screen has had time to show.
        QTRY_VERIFY(!form.testAttribute(Qt::WA_WState_Created));
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));
        QCOMPARE(shown(*image), before);
        picturecache::setFolder({});
    }
    // A window that always looks the same shows its last showing's drawing first, then draws
    // itself; what it drew is kept when it differs, so a stale drawing shows once at most.
    void aWindowShowsItsKeptDrawingFirst() {
        QTemporaryDir dir;
        const QString resource = writtenPicture(dir, "title.svg");
        picturecache::setFolder(dir.filePath("cache"));
        const auto entries = [&] {
            return QDir(dir.filePath("cache")).entryList({"*.pic"}, QDir::Files);
        };
        QImage red(60, 40, QImage::Format_ARGB32_Premultiplied);
        red.fill(Qt::red);

        // Each showing: what the first frame was, and what the window drew under it by then.
        struct Showing {
            QImage firstFrame;
            int paintsUnder = -1;
            QImage last;
        };
        const auto show = [&](Showing& s, QColor colour, QSize size) {
            Plain window(colour);
            window.resize(size);
            keptdrawing::showFirst(window, resource, "plain");
            QPointer<QWidget> cover = window.findChild<QWidget*>();
            // The cover's frame is out once its paint has returned.
            struct Watch : QObject {
                std::function<void()> painted;
                bool eventFilter(QObject*, QEvent* e) override {
                    if (e->type() == QEvent::Paint)
                        QTimer::singleShot(0, this, painted);
                    return false;
                }
            } watch;
            watch.painted = [&] {
                if (s.paintsUnder < 0) {
                    s.paintsUnder = window.paints;
                    s.firstFrame = onScreen(window);
                }
            };
            if (cover)
                cover->installEventFilter(&watch);
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            if (cover)
                QTRY_VERIFY(s.paintsUnder >= 0);
            QTRY_VERIFY(!window.findChild<QWidget*>());
            QTRY_VERIFY(window.paints > 0);
            // The comparison has been made once its keeper, the window's one child, is gone.
            QTRY_VERIFY_WITH_TIMEOUT(window.children().isEmpty(), 5 * keptdrawing::kKeepAfterMs);
            s.last = onScreen(window);
        };
        const auto shown = [&](QColor colour, QSize size = {60, 40}) {
            Showing s;
            show(s, colour, size);
            return s;
        };

        // The first showing has nothing kept: it draws itself, and its drawing is kept.
        Showing first = shown(Qt::red);
        QCOMPARE(first.paintsUnder, -1);
        QCOMPARE(first.last, red);
        QCOMPARE(entries().size(), 1);

        // The next shows the kept drawing before drawing anything, then draws itself.
        Showing second = shown(Qt::red);
        QCOMPARE(second.paintsUnder, 0);
        QCOMPARE(second.firstFrame, red);
        QCOMPARE(second.last, red);

        // Drawn differently since (another font, another program): the old drawing shows for
        // a frame, the window's own replaces it, and it is what is kept.
        Showing changed = shown(Qt::blue);
        QCOMPARE(changed.firstFrame, red);
        QImage blue(red);
        blue.fill(Qt::blue);
        QCOMPARE(changed.last, blue);
        QCOMPARE(shown(Qt::blue).firstFrame, blue);

        // Another size has nothing kept yet.
        QCOMPARE(shown(Qt::blue, {50, 40}).paintsUnder, -1);
        QCOMPARE(entries().size(), 2);

        // Off: nothing is covered or kept.
        picturecache::setFolder({});
        QCOMPARE(shown(Qt::red, {30, 30}).paintsUnder, -1);
        QCOMPARE(entries().size(), 2);
    }
    // The picture's own size comes from its view box however it is written, and from the
    // picture itself when it has none.
    void aPicturesOwnSizeIsItsViewBox_data() {
        QTest::addColumn<QByteArray>("root");
        QTest::newRow("spaces") << QByteArray("viewBox='0 0 10 20'");
        QTest::newRow("commas") << QByteArray("viewBox='0,0,10,20'");
        QTest::newRow("both, extra spaces") << QByteArray("viewBox=' 0, 0  10 ,20 '");
        QTest::newRow("no view box") << QByteArray("width='10' height='20'");
    }
    void aPicturesOwnSizeIsItsViewBox() {
        QFETCH(QByteArray, root);
        QTemporaryDir dir;
        QFile f(dir.filePath("p.svg"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(
            "<?xml version='1.0'?>\n<!-- a picture -->\n<svg xmlns='http://www.w3.org/2000/svg' " +
            root + "><rect width='10' height='20' fill='red'/></svg>");
        f.close();
        Image image;
        image.resize(60, 40);
        image.setPicture(f.fileName());
        QCOMPARE(image.pictureRect(), QRectF(20, 0, 20, 40));
    }

    // A drawing box shows its background until drawn on, keeps its drawing through a resize,
    // and shows only its background again once cleared.
    void aPictureBoxShowsWhatWasDrawnOnIt() {
        PictureBox box;
        box.resize(40, 30);
        box.setBackColour(Qt::yellow);
        const auto colourAt = [&box](int x, int y) {
            return box.grab().toImage().pixelColor(x, y);
        };
        QCOMPARE(colourAt(5, 5), QColor(Qt::yellow));

        QPainter(&box.surface()).fillRect(0, 0, 10, 10, Qt::blue);
        box.resize(60, 50);
        QCOMPARE(colourAt(5, 5), QColor(Qt::blue));
        QCOMPARE(colourAt(50, 40), QColor(Qt::yellow));
        QCOMPARE(box.surface().size(), QSize(60, 50));

        box.clear();
        box.resize(30, 20);
        QCOMPARE(colourAt(5, 5), QColor(Qt::yellow));
        QCOMPARE(box.surface().pixelColor(5, 5), QColor(Qt::yellow));
        QCOMPARE(box.surface().size(), QSize(30, 20));
    }
};

QTEST_MAIN(TestImage)
#include "TestImage.moc"
