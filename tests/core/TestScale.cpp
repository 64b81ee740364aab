// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Controls.h"
#include "Form.h"
#include "Scale.h"
#include "ScriptedServices.h"

#include <QLineEdit>
#include <QPointer>
#include <QTest>

// Checks how a form laid out in design units is scaled to a display, given its fonts, centred and
// deleted after closing. The scaling and centring tests put a made-up display size into a TestEnv,
// so results do not depend on the real screen. Qt Test runs each slot once per row of its matching
// _data slot, and QFETCH must name a column with the same type. Forms are built first, then filled
// with place and setDesignFont, and only then scaled or shown.
class TestScale : public QObject {
    Q_OBJECT
  private slots:
    void scalesWindowControlsAndFonts_data() {
        QTest::addColumn<QSize>("display");
        QTest::addColumn<double>("sx");
        QTest::addColumn<double>("sy");
        QTest::newRow("design display") << QSize(640, 480) << 1.0 << 1.0;
        QTest::newRow("800 x 600") << QSize(800, 600) << 1.25 << 1.25;
        // The only row whose factors differ: 1024 / 480 is about 2.13, so the form becomes 640 x
        // 512 while its 16-pixel font grows only to 32.
        QTest::newRow("1280 x 1024") << QSize(1280, 1024) << 2.0 << 1024.0 / 480.0;
    }
    void scalesWindowControlsAndFonts() {
        QFETCH(QSize, display);
        QFETCH(double, sx);
        QFETCH(double, sy);
        TestEnv env;
        env.desktop.display = display;
        // Sizes and positions are in units of 1/15 pixel: 4800 x 3600 is 320 x 240, and the
        // label's left edge of 1500 is 100.
        Form form("test", 4800, 3600, Form::Style{.frameless = true});
        auto* label = form.place(new Label("x"), "Label1", 1500, 750, 3000, 600);
        form.setDesignFont(label, "Arial", 12);
        scaleForm(form, env.state, env.desktop);
        QCOMPARE(env.state.screenScale, float(sx));
        QCOMPARE(env.state.screenScaleY, float(sy));
        QCOMPARE(form.size(), QSize(qRound(320 * sx), qRound(240 * sy)));
        QCOMPARE(label->geometry(),
                 QRect(qRound(100 * sx), qRound(50 * sy), qRound(200 * sx), qRound(40 * sy)));
        // 12 points on the 96-dpi design display are 16 pixels; fonts follow the smaller factor.
        QCOMPARE(label->font().pixelSize(), qRound(16 * std::min(sx, sy)));
        QCOMPARE(label->font().family(), QString("Arial"));
    }

    // A text box loads each font it is given: it gets only the one it is shown in.
    void textBoxTakesOnlyItsShownFont_data() {
        QTest::addColumn<QSize>("display");
        QTest::addColumn<bool>("scaled");
        QTest::addColumn<int>("pixels");
        QTest::newRow("scaled") << QSize(1280, 960) << true << 32;
        QTest::newRow("design display") << QSize(640, 480) << true << 16;
        QTest::newRow("shown unscaled") << QSize(640, 480) << false << 16;
    }
    void textBoxTakesOnlyItsShownFont() {
        QFETCH(QSize, display);
        QFETCH(bool, scaled);
        QFETCH(int, pixels);
        struct FontChanges : QObject {
            int count = 0;
            bool eventFilter(QObject*, QEvent* e) override {
                count += e->type() == QEvent::FontChange;
                // Returning false lets the event go on to the text box, so counting does not stop
                // the font change.
                return false;
            }
        } changes;
        TestEnv env;
        env.desktop.display = display;
        Form form("test", 4800, 3600, Form::Style{.frameless = true});
        auto* box = new QLineEdit;
        // Installed before the box is placed, so a font set too early is counted as well.
        box->installEventFilter(&changes);
        form.place(box, "Text1", 300, 300, 3000, 600);
        form.setDesignFont(box, "Arial", 12);
        QCOMPARE(changes.count, 0);
        if (scaled)
            scaleForm(form, env.state, env.desktop);
        else
            form.show();
        QCOMPARE(changes.count, 1);
        QCOMPARE(box->font().pixelSize(), pixels);
        // 9 points are 12 design pixels, so the doubled form expects 24 and the others 12.
        form.setDesignFont(box, "Arial", 9); // once placed, at once
        QCOMPARE(box->font().pixelSize(), qRound(12 * pixels / 16.0));
    }

    // The screen opened in its place paints first; the closed one goes soon after.
    void aClosedWindowGoesOnlyAfterAWhile() {
        QPointer<Form> form = new Form("test", 4800, 3600, Form::Style{});
        form->deleteAfterClosing();
        form->show();
        QVERIFY(form->close());
        // Runs any deletion already posted by close(), which a plain deleteLater() would not
        // survive.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(form);
        QTRY_VERIFY(!form);
    }

    void centresOnlyNormalWindows() {
        TestEnv env;
        env.desktop.display = QSize(800, 600);
        Form form("test", 4800, 3600, Form::Style{.frameless = true});
        scaleForm(form, env.state, env.desktop);
        // Centring has to follow scaling: the form is 400 x 300 by now, which puts it at 200,150.
        centreForm(form, env.desktop);
        QCOMPARE(form.pos(), QPoint((800 - 400) / 2, (600 - 300) / 2));
        // A position well away from the centre, so that centring the maximized form by mistake
        // would show.
        form.move(5, 5);
        form.setWindowState(Qt::WindowMaximized);
        centreForm(form, env.desktop);
        QCOMPARE(form.pos(), QPoint(5, 5));
    }
};

QTEST_MAIN(TestScale)
#include "TestScale.moc"
