// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Controls.h"
#include "MatchingScreen.h"
#include "ScriptedServices.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <optional>

// Notes the sounds played by the time the watched widget first painted.
class SoundsAtPaint : public QObject {
  public:
    // Keeps a reference, so the audio log must outlive the filter.
    explicit SoundsAtPaint(const ScriptedAudio& audio) : audio_(audio) {}
    // Stays empty until the first paint, which tells "not painted yet" apart from "painted before
    // any sound".
    std::optional<QStringList> sounds;
    bool eventFilter(QObject*, QEvent* event) override {
        // The check on sounds keeps the first snapshot; a later repaint, after the cheer, would
        // otherwise overwrite it.
        if (event->type() == QEvent::Paint && !sounds)
            sounds = audio_.names();
        // Returning false passes the event on, so the watched widget still paints itself.
        return false;
    }

  private:
    const ScriptedAudio& audio_;
};

class TestMatchingScreen : public QObject {
    Q_OBJECT
  private slots:
    // Works the real window through its controls, found by object name, so renaming a control
    // breaks the lookups here even if the screen looks the same.
    void playsByControlNames() {
        TestEnv env;
        env.desktop.display = QSize(1024, 768);
        MatchingScreen screen(env.state, env.services);
        QCOMPARE(screen.objectName(), QStringLiteral("jig"));
        QCOMPARE(screen.windowTitle(), QStringLiteral("Match pairs of pictures"));
        QCOMPARE(screen.palette().color(QPalette::Window), QColor(128, 0, 0));
        QCOMPARE(screen.findChild<QLabel*>("Label4")->text(), QStringLiteral("Hangman Matching"));
        QCOMPARE(screen.findChild<QLabel*>("Label2")->text(), QStringLiteral("You Win !"));
        QCOMPARE(screen.findChild<QLabel*>("Label1")->text(), QStringLiteral("R  I  P"));
        auto* exit = screen.findChild<QPushButton*>("Command2");
        QCOMPARE(exit->text(), QStringLiteral("Exit"));
        screen.show();

        // Covers and pictures share the index k, as in "Command1(3)" over "Image1(3)".
        auto cover = [&](int k) {
            return screen.findChild<QPushButton*>(QString("Command1(%1)").arg(k));
        };
        auto picture = [&](int k) {
            return screen.findChild<Image*>(QString("Image1(%1)").arg(k));
        };
        QVERIFY(screen.findChild<QWidget*>("Picture1")->isVisible());
        // Focus can be checked only in an active window; where the desktop does not activate it,
        // this check lets the test go on.
        QVERIFY(screen.findChild<QPushButton*>("Command1(16)")->hasFocus() ||
                !screen.isActiveWindow());
        // Cover k lies over picture k, and the pictures come in pairs.
        QMap<QString, QList<int>> byPicture;
        for (int k = 0; k < 16; ++k) {
            QVERIFY(cover(k)->isVisible());
            // Both centres are mapped to the screen's coordinates, so the comparison holds even if
            // the two widgets have different parents.
            const QPoint off = picture(k)->mapTo(&screen, picture(k)->rect().center()) -
                               cover(k)->mapTo(&screen, cover(k)->rect().center());
            // Allows for rounding: an offset of (1, -1) has length 2 and passes, (2, 1) does not.
            QVERIFY2(off.manhattanLength() <= 2, qPrintable(QString::number(k)));
            byPicture[picture(k)->picture()] << k;
        }
        QCOMPARE(byPicture.size(), 8);
        // Each entry holds the cover numbers of one picture in ascending order, so [0] and [1] of
        // an entry match, and covers from two entries do not.
        const QList<QList<int>> pairs = byPicture.values();

        // A pair stays open, and its second picture is on screen before the waited cheer.
        QTest::mouseClick(cover(pairs[0][0]), Qt::LeftButton);
        QVERIFY(!cover(pairs[0][0])->isVisible());
        QVERIFY(!exit->isEnabled());
        // A window that is not exposed gets no paint events, so this wait comes before the paint
        // check.
        QVERIFY(QTest::qWaitForWindowExposed(&screen));
        SoundsAtPaint second(env.audio);
        picture(pairs[0][1])->installEventFilter(&second);
        // Marks the end of the log so far; mid(before) then leaves the sounds of this click alone.
        const qsizetype before = env.audio.plays.size();
        QTest::mouseClick(cover(pairs[0][1]), Qt::LeftButton);
        QVERIFY(!cover(pairs[0][1])->isVisible());
        // No events are processed between the click and this line, so the paint must have happened
        // inside the click's own handling.
        QVERIFY(second.sounds.has_value());
        // At the first paint the cheer was not yet logged, while after the click it is: the
        // picture came first.
        QVERIFY(!second.sounds->mid(before).contains(QStringLiteral("r")));
        QVERIFY(env.audio.names().mid(before).contains(QStringLiteral("r")));
        QVERIFY(exit->isEnabled());

        // A mismatch covers both again and draws the ground.
        QVERIFY(!screen.findChild<QWidget*>("Line2(0)")->isVisible());
        // Pair 0 is already open, so the mismatch is made from pairs 1 and 2.
        QTest::mouseClick(cover(pairs[1][0]), Qt::LeftButton);
        QTest::mouseClick(cover(pairs[2][0]), Qt::LeftButton);
        QVERIFY(cover(pairs[1][0])->isVisible() && cover(pairs[2][0])->isVisible());
        QVERIFY(screen.findChild<QWidget*>("Line2(0)")->isVisible());
        // One mistake shows the first part and leaves this one hidden.
        QVERIFY(!screen.findChild<QWidget*>("Shape1")->isVisible());
        QCOMPARE(screen.game().stage(), 1);

        env.dialogs.expect("The aim is to make all the boxes disappear before the hangman gets "
                           "you. You do this by clicking on pairs of identical pictures. The "
                           "problem is finding the pairs that are the same - and every time you "
                           "make a mistake the hangman gets one stage closer.");
        // Triggering the action directly runs the help without opening a menu. The message is
        // expected beforehand because it appears during this call.
        screen.findChild<QAction*>("hlpply")->trigger();
        QVERIFY(env.dialogs.allShown());
        QCOMPARE(env.dialogs.messages.last().icon, msg::Icon::Information);

        QTest::mouseClick(exit, Qt::LeftButton);
        QVERIFY(!screen.isVisible());
    }
};

QTEST_MAIN(TestMatchingScreen)
#include "TestMatchingScreen.moc"
