// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppState.h"
#include "Controls.h"
#include "Eyes.h"
#include "PictureStore.h"

#include <QSvgRenderer>
#include <QTest>

// Tests the pair of eyes that turns towards the mouse pointer. eyesRegion sorts a pointer position
// into one of nine regions around the eyes, numbered row by row from 1 at the upper left to 9 at
// the lower right, with 5 straight ahead. updateEyes stores that number in the state and shows the
// matching picture. The last test loads the stored pictures and checks their proportions.
class TestEyes : public QObject {
    Q_OBJECT
  private slots:
    void region_data() {
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<double>("sx");
        QTest::addColumn<double>("sy");
        QTest::addColumn<int>("region");
        // The eyes' top-left is at (3000, 4000) twips.
        QTest::newRow("up-left") << 1000 << 1000 << 1.0 << 1.0 << 1;
        QTest::newRow("up") << 3000 << 1000 << 1.0 << 1.0 << 2;
        QTest::newRow("up-right") << 6000 << 1000 << 1.0 << 1.0 << 3;
        QTest::newRow("left") << 1000 << 4100 << 1.0 << 1.0 << 4;
        QTest::newRow("straight ahead") << 3100 << 4100 << 1.0 << 1.0 << 5;
        QTest::newRow("right") << 6000 << 4100 << 1.0 << 1.0 << 6;
        QTest::newRow("down-left") << 1000 << 7000 << 1.0 << 1.0 << 7;
        QTest::newRow("down") << 3100 << 7000 << 1.0 << 1.0 << 8;
        QTest::newRow("down-right") << 6000 << 7000 << 1.0 << 1.0 << 9;
        // The middle column runs from L - 200 up to, but not including, L + 400. With L = 3000,
        // 2800 is still in the middle, 2799 is left of it and 3400 is already to the right.
        QTest::newRow("x at L - 200") << 2800 << 1000 << 1.0 << 1.0 << 2;
        QTest::newRow("x just left of L - 200") << 2799 << 1000 << 1.0 << 1.0 << 1;
        QTest::newRow("x at L + 400") << 3400 << 1000 << 1.0 << 1.0 << 3;
        // The rows have the same limits: with T = 4000, 3800 belongs to the middle row and 4400 to
        // the bottom one.
        QTest::newRow("y at T - 200") << 1000 << 3800 << 1.0 << 1.0 << 4;
        QTest::newRow("y at T + 400") << 1000 << 4400 << 1.0 << 1.0 << 7;
        // The margins grow with the scale. At 2.0 the middle column runs from 3000 - 400 = 2600 to
        // just under 3000 + 800 = 3800.
        QTest::newRow("scaled: x at L - 400") << 2600 << 1000 << 2.0 << 2.0 << 2;
        QTest::newRow("scaled: x at L + 799") << 3799 << 1000 << 2.0 << 2.0 << 2;
        // Only the vertical factor is doubled, so the middle row spans 3600 to just under 4800. At
        // factor 1 the same 3700 would fall in the top row, which shows that the two factors are
        // not mixed up.
        QTest::newRow("vertical factor: y at T - 300") << 1000 << 3700 << 1.0 << 2.0 << 4;
        QTest::newRow("vertical factor: y at T + 700") << 1000 << 4700 << 1.0 << 2.0 << 4;
    }

    void region() {
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(double, sx);
        QFETCH(double, sy);
        QFETCH(int, region);
        QCOMPARE(eyesRegion(x, y, 3000, 4000, sx, sy), region);
    }

    void eyesFollowThePointer() {
        AppState state;
        QWidget screen;
        Image eyes(&screen);
        eyes.setGeometry(200, 256, 33, 33);
        // Starts with the eyes straight ahead, so that both later pictures are real changes.
        eyes.setPicture(PictureStore::eyes(5));

        state.pointerX = 10;
        state.pointerY = 10;
        updateEyes(state, eyes);
        QCOMPARE(state.eyesRegion, 1);
        QCOMPARE(eyes.picture(), QStringLiteral(":/pictures/eyes1.svg"));

        state.pointerX = 600;
        state.pointerY = 470;
        updateEyes(state, eyes);
        QCOMPARE(state.eyesRegion, 9);
        QCOMPARE(eyes.picture(), PictureStore::eyes(9));

        // A screen that put the eyes straight again: the next move still turns them.
        eyes.setPicture(PictureStore::eyes(5));
        // The pointer has not moved and the stored region is already 9, so comparing regions alone
        // would leave the wrong picture standing.
        updateEyes(state, eyes);
        QCOMPARE(eyes.picture(), PictureStore::eyes(9));
    }

    void storedPicturesAreValid_data() {
        QTest::addColumn<QString>("resource");
        QTest::addColumn<double>("aspect"); // width / height
        QTest::newRow("Image1") << PictureStore::image1() << 1320.0 / 1335.0;
        QTest::newRow("Image2") << PictureStore::image2() << 1.0;
        QTest::newRow("Image3") << PictureStore::image3() << 1.0;
        QTest::newRow("happy face") << PictureStore::happyFace() << 810.0 / 960.0;
        QTest::newRow("sad face") << PictureStore::sadFace() << 810.0 / 960.0;
        QTest::newRow("title") << QStringLiteral(":/pictures/title.svg") << 4635.0 / 1575.0;
        for (int region = 1; region <= 9; ++region)
            QTest::newRow(qPrintable(QStringLiteral("eyes %1").arg(region)))
                << PictureStore::eyes(region) << 1.0;
        // Region 0 lies outside 1 to 9 and must still yield a picture that loads.
        QTest::newRow("out of range looks ahead") << PictureStore::eyes(0) << 1.0;
    }

    void storedPicturesAreValid() {
        QFETCH(QString, resource);
        QFETCH(double, aspect);
        QSvgRenderer svg(resource);
        // Must come before the division below: a picture that failed to load has no usable view
        // box.
        QVERIFY2(svg.isValid(), qPrintable(resource));
        const QRectF box = svg.viewBoxF();
        // The tolerance allows for rounding in the drawings' view boxes.
        QVERIFY(qAbs(box.width() / box.height() - aspect) < 0.01);
    }
};

QTEST_MAIN(TestEyes)
#include "TestEyes.moc"
