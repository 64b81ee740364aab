// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Controls.h"
#include "Form.h"
#include "PopupHelp.h"
#include "ScriptedServices.h"

#include <QSignalSpy>
#include <QTest>

// Checks where the help balloon goes and when it appears. popupBalloonRect is a plain calculation
// in twips, tried with a table of controls, lengths and scale factors. The second test places a
// balloon on a real Form, joins the two with a PopupHelp and then emits the form's pointerMoved
// signal by hand, so no real mouse is needed. Its steps build on each other: the balloon shown by
// one move has to be there for the next to leave alone or hide.
class TestPopupHelp : public QObject {
    Q_OBJECT
  private slots:
    void balloonRect_data() {
        QTest::addColumn<int>("characters");
        QTest::addColumn<double>("left");
        QTest::addColumn<QRectF>("control");
        QTest::addColumn<double>("sx");
        QTest::addColumn<double>("sy");
        QTest::addColumn<QRectF>("expected");
        // Arial 9 balloon, 705 twips high, in a window 9600 twips wide.
        const QRectF control(2000, 3000, 1000, 400);
        // The width is characters times twips per point times font size: 60 * 4 * 9 = 2160. The
        // top is 760 above the control, which leaves 55 between the 705 high balloon and the
        // control.
        QTest::newRow("60 characters: 4 twips per point")
            << 60 << 1000.0 << control << 1.0 << 1.0 << QRectF(1000, 2240, 60 * 4 * 9, 705);
        // One character more switches to the smaller factor, so the balloon gets narrower: 61 *
        // 3.4 * 9 = 1866.6 against 2160.
        QTest::newRow("61 characters: 3.4 twips per point")
            << 61 << 1000.0 << control << 1.0 << 1.0 << QRectF(1000, 2240, 61 * 3.4 * 9, 705);
        // 500 - 760 would be -260, above the window, so the top becomes 100.
        QTest::newRow("top kept 100 from the window's top")
            << 10 << 1000.0 << QRectF(2000, 500, 1000, 400) << 1.0 << 1.0
            << QRectF(1000, 100, 360, 705);
        // The 50 is scaled by the horizontal factor 2, which gives 100.
        QTest::newRow("negative left moves to 50")
            << 10 << -300.0 << control << 2.0 << 2.0 << QRectF(100, 3000 - 1520, 360, 705);
        // 8000 + 2160 passes 9600, so the balloon moves left and keeps a margin of a fifth of its
        // height: 9600 - 2160 - 141 = 7299.
        QTest::newRow("pulled back from the right edge")
            << 60 << 8000.0 << control << 1.0 << 1.0
            << QRectF(9600 - 2160 - 0.2 * 705, 2240, 2160, 705);
        // 7440 + 2160 is exactly 9600, which still counts as fitting, so neither shift nor margin
        // is applied.
        QTest::newRow("just fits at the right edge")
            << 60 << 9600.0 - 2160 << control << 1.0 << 1.0 << QRectF(9600 - 2160, 2240, 2160, 705);
        // The top is the control's top plus half its height: 3000 + 1500 = 4500.
        QTest::newRow("tall control: balloon at its middle")
            << 10 << 1000.0 << QRectF(2000, 3000, 1000, 3000) << 1.0 << 1.0
            << QRectF(1000, 4500, 360, 705);
        QTest::newRow("vertical distances use the vertical factor")
            << 10 << 1000.0 << control << 2.0 << 2.5 << QRectF(1000, 3000 - 760 * 2.5, 360, 705);
        // The same control as in the tall row, but with a vertical factor of 1.25 it no longer
        // counts as tall. The balloon goes above it again, at 3000 - 760 * 1.25 = 2050.
        QTest::newRow("tallness judged by the vertical factor")
            << 10 << 1000.0 << QRectF(2000, 3000, 1000, 3000) << 1.0 << 1.25
            << QRectF(1000, 3000 - 950, 360, 705);
    }

    void balloonRect() {
        QFETCH(int, characters);
        QFETCH(double, left);
        QFETCH(QRectF, control);
        QFETCH(double, sx);
        QFETCH(double, sy);
        QFETCH(QRectF, expected);
        const QRectF r = popupBalloonRect(characters, 9, left, 705, control, 9600, sx, sy);
        // qFuzzyCompare works relative to the size of its values and is of no use near zero, so 1
        // is added to the positions, which may be zero; the sizes here never are.
        QVERIFY2(qFuzzyCompare(r.left() + 1, expected.left() + 1) &&
                     qFuzzyCompare(r.top() + 1, expected.top() + 1) &&
                     qFuzzyCompare(r.width(), expected.width()) &&
                     qFuzzyCompare(r.height(), expected.height()),
                 qPrintable(QStringLiteral("got %1,%2 %3x%4")
                                .arg(r.left())
                                .arg(r.top())
                                .arg(r.width())
                                .arg(r.height())));
    }

    void pointerShowsAndHidesTheBalloon() {
        TestEnv env;
        Form form(QStringLiteral("mspell"), 9600, 7200, Form::Style{});
        auto* label = form.place(new Label(QStringLiteral("Begin")), QStringLiteral("Label1"), 2400,
                                 3000, 1200, 300);
        // The spaces at both ends count towards the length, which makes 30 characters in all.
        label->setTag(QStringLiteral(" Start the spelling activity. "));
        auto* bare = form.place(new Label(QStringLiteral("x")), QStringLiteral("Label2"), 4000,
                                3000, 600, 300);
        PictureBox* balloon = placePopupBalloon(form, 0, 0);
        QCOMPARE(balloon->objectName(), QStringLiteral("Picture9"));
        QVERIFY(balloon->isHidden());
        PopupHelp help(form, *balloon, env.state);
        QSignalSpy overScreen(&help, &PopupHelp::pointerOverScreen);

        // Pop-up help off: nothing.
        emit form.pointerMoved(label, QPoint(10, 5));
        QVERIFY(balloon->isHidden());

        env.state.popupHelpOn = true;
        emit form.pointerMoved(bare, QPoint(10, 5)); // a control without help
        QVERIFY(balloon->isHidden());

        emit form.pointerMoved(label, QPoint(10, 5));
        QVERIFY(!balloon->isHidden());
        QCOMPARE(env.state.popupText, QStringLiteral(" Start the spelling activity. "));
        // Left: the control's left - a third of the balloon's width + the pointer's x.
        QCOMPARE(balloon->x(), qRound(160 - 82 / 3.0 + 10));
        // 2240 / 15 = 149.33, so the top is pixel 149.
        QCOMPARE(balloon->y(), qRound((3000 - 760) / 15.0));
        QCOMPARE(balloon->width(), qRound(30 * 4 * 9 / 15.0));
        QCOMPARE(balloon->height(), 47);
        bool blue = false;
        const QImage& text = balloon->surface();
        // One pure blue pixel is enough to show that text was painted, whatever the font; both
        // loops stop at the first.
        for (int y = 0; y < text.height() && !blue; ++y)
            for (int x = 0; x < text.width() && !blue; ++x)
                blue = text.pixelColor(x, y) == QColor(0, 0, 255);
        QVERIFY(blue);

        // Already showing: a move over another helped control changes nothing.
        label->setTag(QStringLiteral("other"));
        emit form.pointerMoved(label, QPoint(40, 5));
        QCOMPARE(env.state.popupText, QStringLiteral(" Start the spelling activity. "));

        // With no control under the pointer the balloon hides and the position is passed on. The
        // count of 1 below also shows that none of the moves over labels sent this signal.
        emit form.pointerMoved(nullptr, QPoint(300, 400));
        QVERIFY(balloon->isHidden());
        QCOMPARE(overScreen.size(), 1);
        QCOMPARE(overScreen.first().first().toPoint(), QPoint(300, 400));

        // Shown again, then hidden when the screen loses activation.
        emit form.pointerMoved(label, QPoint(10, 5));
        QVERIFY(!balloon->isHidden());
        // Sent straight to the form, so the result does not depend on how a window manager hands
        // out activation.
        QEvent deactivate(QEvent::WindowDeactivate);
        QCoreApplication::sendEvent(&form, &deactivate);
        QVERIFY(balloon->isHidden());
    }
};

QTEST_MAIN(TestPopupHelp)
#include "TestPopupHelp.moc"
