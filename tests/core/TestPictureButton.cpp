// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppState.h"
#include "Controls.h"
#include "Form.h"
#include "PictureButton.h"
#include "ScriptedServices.h"

#include <QAccessible>
#include <QFontMetrics>
#include <QTest>

namespace {

// The hexadecimal form holds blue, green and red from high to low, so 80, FF, FF gives red 255,
// green 255, blue 128.
const QColor kBack(255, 255, 128); // &H0080FFFF, the chooser's OK button
const QColor kText(0, 0, 255);

// Sized in pixels, not points, so the metrics do not depend on the screen's resolution. The layout
// tests measure with this same font that setUpBox gives the boxes.
QFont buttonFont() {
    QFont font(QStringLiteral("Arial"));
    font.setPixelSize(12);
    font.setBold(true);
    return font;
}

// The background has to be exactly kBack, because picture() and inkIn() recognise it by an exact
// colour match.
void setUpBox(PictureBox& box, int width, int height) {
    box.resize(width, height);
    box.setFont(buttonFont());
    box.setBackColour(kBack);
    box.setForeColour(kText);
}

// One character per pixel: '.' background, 'W' white, 'g' bevel grey, 'K' black.
QStringList picture(const QImage& image) {
    QStringList rows;
    for (int y = 0; y < image.height(); ++y) {
        QString row;
        for (int x = 0; x < image.width(); ++x) {
            // Matches are exact, so any other colour, such as red left over from before the
            // drawing, becomes '?' and makes the comparison fail.
            const QColor c = image.pixelColor(x, y);
            if (c == kBack)
                row += '.';
            else if (c == Qt::white)
                row += 'W';
            else if (c == QColor(92, 92, 92))
                row += 'g';
            else if (c == Qt::black)
                row += 'K';
            else
                row += '?';
        }
        rows << row;
    }
    return rows;
}

// The bounding box of every pixel of rect that is neither background nor bevel.
QRect inkIn(const QImage& image, const QRect& rect) {
    // Starts null, and uniting a null rectangle with a pixel gives that pixel; with nothing drawn
    // the result stays null. Only kBack is ruled out by colour, so the caller keeps the bevel out
    // by passing a rectangle that lies inside it.
    QRect ink;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (image.pixelColor(x, y) != kBack)
                ink |= QRect(x, y, 1, 1);
    return ink;
}

} // namespace

// Follows a button through its stages: setupButton fills a numbered slot in AppState, captionLines
// and layoutCaption break and place the text, drawButton paints the slot into a PictureBox, and
// connectPictureButton ties mouse signals to slot and command. The text tests compute expected
// positions from font metrics instead of fixed numbers, so they hold for whichever font stands in
// for Arial.
class TestPictureButton : public QObject {
    Q_OBJECT
  private slots:
    void setupFillsSlot() {
        AppState state;
        // Left pressed on purpose, to show that setting a slot up again also releases the button.
        state.buttonStates[5].up = false;
        setupButton(state, 5, QStringLiteral("Look~Again"), 2, QStringLiteral("center"),
                    QStringLiteral("right"));
        const ButtonState& b = state.buttonStates[5];
        QVERIFY(b.up);
        QCOMPARE(b.caption, QStringLiteral("Look~Again"));
        // The vertical placement is passed before the horizontal one, so "right" is the last
        // argument.
        QCOMPARE(b.horizontal, QStringLiteral("right"));
        QVERIFY(b.wrap);
        // Wrapping goes with the slot number, not the caption: "A" has nothing to break, yet slot
        // 7 wraps while slot 3 does not.
        setupButton(state, 7, QStringLiteral("A"), 2, QStringLiteral("center"),
                    QStringLiteral("center"));
        QVERIFY(state.buttonStates[7].wrap);
        setupButton(state, 3, QStringLiteral("OK"), 2, QStringLiteral("center"),
                    QStringLiteral("center"));
        QVERIFY(!state.buttonStates[3].wrap);
        // Slots beyond the table grow it.
        setupButton(state, 40, QStringLiteral("Z"), 1, QStringLiteral("center"),
                    QStringLiteral("center"));
        QCOMPARE(state.buttonStates[40].bevel, 1);
    }

    // A box is a picture to a screen reader until a caption makes it a button; the name reads
    // the caption without its forced breaks, and follows it when it changes.
    void screenReadersHearTheCaption() {
        AppState state;
        PictureBox box;
        setUpBox(box, 120, 40);
        // Fetched once, before there is a caption, and used for all the checks below, so role and
        // name have to be worked out at each query.
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(&box);
        QCOMPARE(face->role(), QAccessible::Graphic);
        QVERIFY(face->text(QAccessible::Name).isEmpty());
        setupButton(state, 5, QStringLiteral("Listen~again"), 2, "center", "center");
        // setupButton only changes the state; it is the drawing that hands the caption on to the
        // box.
        drawButton(state, 5, box);
        QCOMPARE(face->role(), QAccessible::Button);
        QCOMPARE(face->text(QAccessible::Name), QString("Listen again"));
        setupButton(state, 1, QStringLiteral("a~b"), 2, "center", "center"); // no wrap: as written
        drawButton(state, 1, box);
        QCOMPARE(face->text(QAccessible::Name), QString("a~b"));
    }

    void bevelPixels_data() {
        QTest::addColumn<int>("bevel");
        QTest::addColumn<bool>("up");
        QTest::addColumn<QStringList>("expected");
        // clang-format off
        QTest::newRow("bevel 1 up") << 1 << true << QStringList{
            "...........K",
            ".WWWWWWWWWgK",
            ".W........gK",
            ".W........gK",
            ".W........gK",
            ".W........gK",
            ".ggggggggggK",
            "KKKKKKKKKKKK"};
        // Grey owns the top right and bottom left corners: the second row ends in one grey pixel
        // and the third in two, while the last bevel row is grey from column 1. Column 0 and row 0
        // stay background, and the black edge takes the last column and row.
        QTest::newRow("bevel 2 up") << 2 << true << QStringList{
            "...........K",
            ".WWWWWWWWWgK",
            ".WWWWWWWWggK",
            ".WW......ggK",
            ".WW......ggK",
            ".WgggggggggK",
            ".ggggggggggK",
            "KKKKKKKKKKKK"};
        // Shared by both bevel widths: a pressed button loses its whole bevel and keeps only the
        // black right and bottom edges.
        const QStringList pressed{
            "...........K",
            "...........K",
            "...........K",
            "...........K",
            "...........K",
            "...........K",
            "...........K",
            "KKKKKKKKKKKK"};
        // clang-format on
        QTest::newRow("bevel 1 pressed") << 1 << false << pressed;
        QTest::newRow("bevel 2 pressed") << 2 << false << pressed;
    }

    void bevelPixels() {
        QFETCH(int, bevel);
        QFETCH(bool, up);
        QFETCH(QStringList, expected);
        AppState state;
        // The caption is empty so that no letter pixels get into the picture.
        setupButton(state, 2, QString(), bevel, QStringLiteral("center"), QStringLiteral("center"));
        // Comes after setupButton, which sets the slot back to up.
        state.buttonStates[2].up = up;
        PictureBox box;
        setUpBox(box, 12, 8);
        box.surface().fill(Qt::red); // whatever was there is cleared first
        drawButton(state, 2, box);
        QCOMPARE(picture(box.surface()), expected);
    }

    void captionLines_data() {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("widthOf"); // the rectangle is 1 pixel wider than this text
        QTest::addColumn<bool>("wrap");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("no wrap keeps one line") << "Listen~Again"
                                                << "L" << false << QStringList{"Listen~Again"};
        // Wide enough for both words, so only the tilde causes the break. The tilde goes, but the
        // spaces before it and at the end stay, which right alignment relies on.
        QTest::newRow("tilde breaks")
            << "Look ~Again "
            << "Look ~Again Look ~Again" << true << QStringList{"Look ", "Again "};
        QTest::newRow("fits on one line")
            << "Print Certificate"
            << "Print Certificate!" << true << QStringList{"Print Certificate"};
        // The space at which the line is broken belongs to neither line.
        QTest::newRow("break at last space")
            << "Print Certificate"
            << "Certificate" << true << QStringList{"Print", "Certificate"};
        // With no space to go back to, the line is cut after as many letters as fit, here six.
        QTest::newRow("no space breaks mid-word")
            << "Certificate"
            << "Certif" << true << QStringList{"Certif", "icate"};
        QTest::newRow("space that does not fit is dropped")
            << "Look Look"
            << "Look" << true << QStringList{"Look", "Look"};
        // An empty text gives a width of 1 pixel, less than any letter here. Each line must still
        // take one character, or the breaking would never get to the end.
        QTest::newRow("wide character stands alone") << "WW"
                                                     << "" << true << QStringList{"W", "W"};
        // "Look" fills the width and the space after it is dropped, which leaves the tilde at the
        // start of the rest. It must be swallowed there, not counted as a second break.
        QTest::newRow("tilde after a width break adds no empty line")
            << "Look ~Look"
            << "Look" << true << QStringList{"Look", "Look"};
    }

    void captionLines() {
        QFETCH(QString, caption);
        QFETCH(QString, widthOf);
        QFETCH(bool, wrap);
        QFETCH(QStringList, lines);
        const QFontMetrics fm(buttonFont());
        // The leading :: is needed because this test has the same name as the function and would
        // hide it.
        QCOMPARE(::captionLines(fm, fm.horizontalAdvance(widthOf) + 1, caption, wrap), lines);
    }

    void listenAgainBreaksAtAnyWidth() {
        const QFontMetrics fm(buttonFont());
        // Starts where "Listen" just fits and runs on to widths that hold both words side by side,
        // where the tilde must still break them.
        for (int width = fm.horizontalAdvance(QStringLiteral("Listen")) + 1; width < 600; ++width)
            QCOMPARE(::captionLines(fm, width, QStringLiteral("Listen~Again"), true),
                     (QStringList{"Listen", "Again"}));
    }

    void rightAlignedLinesEndOneSpaceFromTheEdge() {
        const QFontMetrics fm(buttonFont());
        const int right = 140;
        // The numbers are the left, top, right and bottom edges, so the text has x from 7 to 140
        // and y from 3 to 40.
        const auto lines = layoutCaption(fm, 7, 3, right, 40, QStringLiteral("Look ~Again "),
                                         QStringLiteral("right"), QStringLiteral("center"), true);
        QCOMPARE(lines.size(), 2);
        const int space = fm.horizontalAdvance(QLatin1Char(' '));
        QCOMPARE(lines[0].text, QStringLiteral("Look "));
        QCOMPARE(lines[1].text, QStringLiteral("Again "));
        for (const CaptionLine& line : lines) {
            // The line is placed by its full advance, trailing space included. The space therefore
            // touches the edge and the word stops short of it.
            QCOMPARE(line.topLeft.x() + fm.horizontalAdvance(line.text), right);
            // The visible word ends a space-width short of the edge (advances are rounded).
            const int wordEnd = line.topLeft.x() + fm.horizontalAdvance(line.text.trimmed());
            QVERIFY(qAbs(wordEnd - (right - space)) <= 1);
        }
        // Lines follow each other at the full font height, with no extra gap.
        QCOMPARE(lines[1].topLeft.y() - lines[0].topLeft.y(), fm.height());
    }

    void verticalPlacement_data() {
        QTest::addColumn<QString>("vertical");
        QTest::addColumn<int>("bottom");
        QTest::addColumn<double>("factor");
        QTest::newRow("centre is 55 % down") << "center" << 40 << 0.55;
        QTest::newRow("anything else too") << "middle" << 40 << 0.55;
        // The odd letter case here and in the next row shows that the placement words are compared
        // without regard to case.
        QTest::newRow("top") << "TOP" << 40 << 0.0;
        QTest::newRow("bottom") << "Bottom" << 40 << 1.0;
        // The box runs only from 3 to 5, so true bottom alignment would put the text above its
        // top. The factor -1 is just a mark for that case.
        QTest::newRow("taller than the box stays at the top") << "bottom" << 5 << -1.0;
    }

    void verticalPlacement() {
        QFETCH(QString, vertical);
        QFETCH(int, bottom);
        QFETCH(double, factor);
        const QFontMetrics fm(buttonFont());
        const int top = 3;
        const auto lines = layoutCaption(fm, 4, top, 100, bottom, QStringLiteral("OK"),
                                         QStringLiteral("center"), vertical, true);
        QCOMPARE(lines.size(), 1);
        // The point at factor of the box's height meets the point at factor of the text's height.
        // For "center" and a font height of 14 this is 3 + 37 * 0.55 - 14 * 0.55 = 15.65, so y is
        // 16.
        const int expected =
            factor < 0 ? top : qRound(top + (bottom - top) * factor - fm.height() * factor);
        QCOMPARE(lines[0].topLeft.y(), expected);
        // The box spans x from 4 to 100, so its middle is 4 + 48 = 52, and half the text's advance
        // lies to the left of that.
        QCOMPARE(lines[0].topLeft.x(), qRound(4 + 96 / 2.0 - fm.horizontalAdvance("OK") / 2.0));
    }

    void captionDrawnInItsRectangle() {
        AppState state;
        setupButton(state, 3, QStringLiteral("OK"), 2, QStringLiteral("center"),
                    QStringLiteral("center"));
        PictureBox box;
        setUpBox(box, 71, 23);
        drawButton(state, 3, box);
        // Kept as a separate copy because the pressed button is later drawn into the same box.
        const QImage up = box.surface().copy();

        // The text cell's top sits where the layout puts it.
        const QFontMetrics fm(box.font());
        // The caption rectangle is 5 in from the left, right and bottom but only 3 from the top: x
        // from 5 to 66, y from 3 to 18.
        const auto line = layoutCaption(fm, 5, 3, 71 - 5, 23 - 5, QStringLiteral("OK"),
                                        QStringLiteral("center"), QStringLiteral("center"), false)
                              .first();
        // Leaves out three pixels on every side: background and two white ones at the left and
        // top, two grey and the black edge at the right and bottom. That gives x from 3 to 67 and
        // y from 3 to 19.
        const QRect interior(3, 3, 71 - 6, 23 - 6);
        const QRect ink = inkIn(up, interior);
        // tightBoundingRect measures from the baseline, while the layout gives the top of the text
        // cell; adding the ascent gets from one to the other.
        const QRect expected = fm.tightBoundingRect(QStringLiteral("OK"))
                                   .translated(line.topLeft + QPoint(0, fm.ascent()));
        QVERIFY2(qAbs(ink.left() - expected.left()) <= 1 && qAbs(ink.top() - expected.top()) <= 1 &&
                     qAbs(ink.right() - expected.right()) <= 1 &&
                     qAbs(ink.bottom() - expected.bottom()) <= 1,
                 qPrintable(QStringLiteral("ink %1,%2 %3x%4, expected %5,%6 %7x%8")
                                .arg(ink.x())
                                .arg(ink.y())
                                .arg(ink.width())
                                .arg(ink.height())
                                .arg(expected.x())
                                .arg(expected.y())
                                .arg(expected.width())
                                .arg(expected.height())));
        QVERIFY(up.pixelColor(ink.center()) != kBack);

        // Pressed, the same caption moves exactly 2 right and 1 down.
        state.buttonStates[3].up = false;
        drawButton(state, 3, box);
        const QImage pressed = box.surface();
        // The search area grows by the same 2 and 1 so that the moved text is not cut off. It ends
        // at x 69 and y 20, short of the black edges at 70 and 22, and a pressed button has no
        // bevel to get in the way.
        QCOMPARE(inkIn(pressed, interior.adjusted(0, 0, 2, 1)), ink.translated(2, 1));
        for (int y = ink.top(); y <= ink.bottom(); ++y)
            for (int x = ink.left(); x <= ink.right(); ++x)
                QCOMPARE(pressed.pixelColor(x + 2, y + 1), up.pixelColor(x, y));
    }

    void pressProtocol() {
        TestEnv env;
        PictureBox box;
        setUpBox(box, 71, 23);
        setupButton(env.state, 3, QStringLiteral("OK"), 2, QStringLiteral("center"),
                    QStringLiteral("center"));
        // The -1 can be told from any real count, so it would show that the command never ran.
        int commands = 0, presses = 0, eventRunsAtCommand = -1;
        connectPictureButton(
            env.state, env.desktop, 3, &box,
            [&] {
                ++commands;
                eventRunsAtCommand = env.desktop.eventRuns;
                // By the time the command runs the button has to be up again.
                QVERIFY(env.state.buttonStates[3].up);
            },
            [&] { ++presses; });

        // Only the left button counts; the right one must neither call the press handler nor
        // change the slot.
        QTest::mousePress(&box, Qt::RightButton);
        QCOMPARE(presses, 0);
        QVERIFY(env.state.buttonStates[3].up);

        QTest::mousePress(&box, Qt::LeftButton);
        QCOMPARE(presses, 1);
        QVERIFY(!env.state.buttonStates[3].up);
        // Pixel (1, 1) is the bevel's top left corner: white while the button is up, background
        // while it is pressed.
        QCOMPARE(box.surface().pixelColor(1, 1), kBack); // drawn pressed: no bevel
        QCOMPARE(commands, 0);

        QTest::mouseRelease(&box, Qt::LeftButton);
        QCOMPARE(commands, 1);
        QCOMPARE(eventRunsAtCommand, 1); // pending events ran before the command
        QCOMPARE(box.surface().pixelColor(1, 1), QColor(Qt::white));

        // A release whose press began elsewhere runs nothing.
        QTest::mouseRelease(&box, Qt::LeftButton);
        QCOMPARE(commands, 1);
        // The stray release does not run pending events either, so the count stays at 1.
        QCOMPARE(env.desktop.eventRuns, 1);
    }

    void noCommandOnceTheScreenHasGone() {
        TestEnv env;
        Form form(QStringLiteral("test"), 3000, 2000, Form::Style{});
        // At 15 twips to the pixel, 1065 by 345 is the 71 by 23 pixel box of the tests above.
        auto* box = form.place(new PictureBox, QStringLiteral("Picture2(3)"), 100, 100, 1065, 345);
        setupButton(env.state, 3, QStringLiteral("OK"), 2, QStringLiteral("center"),
                    QStringLiteral("center"));
        int commands = 0;
        connectPictureButton(env.state, env.desktop, 3, box, [&] { ++commands; });

        // The form closes while the release is being handled, after the press was accepted but
        // before the command would run. The handler has to look again after the events.
        env.desktop.onProcessEvents = [&] { form.close(); };
        QTest::mousePress(box, Qt::LeftButton);
        QTest::mouseRelease(box, Qt::LeftButton);
        QCOMPARE(commands, 0);

        // The box itself deleted while events run.
        Form other(QStringLiteral("other"), 3000, 2000, Form::Style{});
        auto* gone =
            other.place(new PictureBox, QStringLiteral("Picture2(2)"), 100, 100, 1065, 345);
        connectPictureButton(env.state, env.desktop, 2, gone, [&] { ++commands; });
        env.desktop.onProcessEvents = [&] { delete gone; };
        // The signals are emitted directly, not through simulated mouse events, so that the box is
        // not deleted inside its own event handler.
        emit gone->mousePressed(Qt::LeftButton, QPoint(5, 5));
        emit gone->mouseReleased(Qt::LeftButton, QPoint(5, 5));
        QCOMPARE(commands, 0);
    }
};

QTEST_MAIN(TestPictureButton)
#include "TestPictureButton.moc"
