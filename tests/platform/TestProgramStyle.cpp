// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's style: menu bars are made without reading any image file.
#include "ProgramStyle.h"

#include <QApplication>
#include <QFile>
#include <QMenuBar>
#include <QPainter>
#include <QProxyStyle>
#include <QStyle>
#include <QTest>

namespace {

// Checks that installing the style and showing a menu bar loads no image format plugin, and that
// the icons it gives still draw. The evidence is the process's own memory map, where Linux lists
// each loaded library by its path; a map that can't be opened counts as no plugin. The test looks
// there after each step, so a failure tells which step loaded one.
bool imagePluginLoaded() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
}

// Whether the icon draws anything at this size.
bool drawsSomething(const QIcon& icon, int side) {
    QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels; starting from transparent means any alpha found later
    // came from the icon.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    icon.paint(&painter, image.rect());
    painter.end();
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            if (qAlpha(image.pixel(x, y)) != 0)
                return true;
    return false;
}

} // namespace

class TestProgramStyle : public QObject {
    Q_OBJECT
  private slots:
    void menuBarsReadNoImageFile() {
        // Read before installing, because afterwards style() gives the wrapper and not the style
        // inside it.
        const QString before = QApplication::style()->name();
        installProgramStyle();
        auto* wrapped = qobject_cast<QProxyStyle*>(QApplication::style());
        QVERIFY(wrapped);
        QCOMPARE(wrapped->baseStyle()->name(), before);
        QVERIFY(!imagePluginLoaded());
        QMenuBar bar;
        bar.addMenu(QStringLiteral("&Names"));
        bar.show();
        QVERIFY(QTest::qWaitForWindowExposed(&bar));
        QVERIFY(!imagePluginLoaded());

        for (const QStyle::StandardPixmap which : {QStyle::SP_ToolBarHorizontalExtensionButton,
                                                   QStyle::SP_ToolBarVerticalExtensionButton}) {
            const QIcon icon = QApplication::style()->standardIcon(which);
            QVERIFY(!icon.isNull());
            QVERIFY(drawsSomething(icon, 16));
            QVERIFY(drawsSomething(icon, 32));
        }
        // This must come before the warning icon is asked for: that one is the wrapped style's,
        // which may load a plugin for it.
        QVERIFY(!imagePluginLoaded());
        // Other icons still come from the style it wraps.
        QVERIFY(!QApplication::style()->standardIcon(QStyle::SP_MessageBoxWarning).isNull());
    }
};

QTEST_MAIN(TestProgramStyle)
#include "TestProgramStyle.moc"
