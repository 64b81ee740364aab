// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Controls.h"
#include "GameOverCloser.h"
#include "HighScoreScreen.h"
#include "MessageCard.h"
#include "ScriptedServices.h"
#include "ScriptedShell.h"
#include "SoundPlayer.h"
#include "WordJumbleGame.h"
#include "WordJumbleScreen.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPaintEvent>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <array>
#include <functional>
#include <utility>

namespace {

// Calls seen with each widget painted while it lives, and the part painted.
class PaintCounter : public QObject {
  public:
    explicit PaintCounter(std::function<void(QObject*, const QRect&)> seen)
        : seen_(std::move(seen)) {
        // A filter on the application object sees the events of every widget in the main thread,
        // so single tiles need no filter of their own. Qt drops the filter when this object is
        // destroyed.
        qApp->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            seen_(watched, static_cast<QPaintEvent*>(event)->rect());
        // Returning false passes the event on, so the widget still paints and the counting changes
        // nothing on screen.
        return false;
    }

  private:
    std::function<void(QObject*, const QRect&)> seen_;
};

} // namespace

class TestWordJumbleScreen : public QObject {
    Q_OBJECT
  private slots:
    // Plays one word from the opening of the screen to its own deletion. The steps build on each
    // other: the bar is measured before the first tick, and the answer is cleared before the word
    // is typed.
    void aWholeGameWithMouseAndKeyboard() {
        TestEnv env;
        SoundPlayer sound(env.state, env.services);
        ScriptedShell shell;
        env.state.activity = Activity::WordJumble;
        env.state.currentName = QStringLiteral("easy");
        env.state.currentWordList.append(QStringLiteral("CAT"), QStringLiteral("It purrs"));
        // One word and one life keep the game short: finding CAT ends it with all words found.
        env.state.livesWordCount = 1;
        env.state.upperCase = true;
        env.desktop.display = QSize(1280, 1024); // taller than the design's proportions

        // The pointer turns null when the screen is deleted, which the end of the test relies on.
        QPointer<WordJumbleScreen> screen =
            openWordJumble(env.state, env.services, sound, shell, nullptr);
        QCOMPARE(screen->objectName(), QStringLiteral("jumbprizspel"));
        QCOMPARE(screen->windowTitle(), QStringLiteral("Word Jumble :  easy"));
        QCOMPARE(screen->size(), QSize(1280 - 6, 1024 - 25)); // maximised, less the frame
        auto* begin = screen->findChild<PictureBox*>("Command2(2)");
        auto* clear = screen->findChild<PictureBox*>("Command2(8)");
        auto* answer = screen->findChild<QLabel*>("Text1");
        auto* highScores = screen->findChild<QMenu*>("hs");
        QVERIFY(begin->isVisible() && !clear->isVisible());
        QVERIFY(highScores->menuAction()->isEnabled());
        QVERIFY(!screen->findChild<QWidget*>("label1(1)")->isVisible());

        QTest::mouseClick(begin, Qt::LeftButton);
        QVERIFY(!begin->isVisible() && clear->isVisible());
        QVERIFY(!highScores->menuAction()->isEnabled());
        // CAT needs three tiles, so the fourth must stay hidden.
        for (int t = 1; t <= 4; ++t)
            QCOMPARE(screen->findChild<QWidget*>(QStringLiteral("label1(%1)").arg(t))->isVisible(),
                     t <= 3);
        QCOMPARE(answer->text(), QStringLiteral(" "));
        // The position in the caption list serves directly as the tile number. The first letter is
        // kept off tile 1, so C can only be on tile 2 or 3.
        const int c = int(env.state.letterTileCaptions.indexOf(QStringLiteral("C")));
        QVERIFY(c >= 2 && c <= 3);
        auto* tileC = screen->findChild<PictureBox*>(QStringLiteral("label1(%1)").arg(c));
        QTest::mouseClick(tileC, Qt::LeftButton);
        QCOMPARE(answer->text(), QStringLiteral(" C"));
        QVERIFY(!tileC->isEnabled());
        // A used tile keeps an edge of its own on the sides its neighbours do not cover.
        const QImage used = tileC->grab().toImage();
        const QColor grey(192, 192, 192);
        QVERIFY(used.pixelColor(0, used.height() / 2) != grey);
        QVERIFY(used.pixelColor(used.width() / 2, 0) != grey);

        // A tick takes a tenth off the bar's own height, in the vertical factor.
        auto* bar = screen->findChild<QWidget*>("label12");
        // The full height is noted before any tick, because the last check needs it to work out
        // where the bottom edge was.
        const int full = bar->height();
        QVERIFY(std::abs(full - screen->toPixelsY(3180)) <= 1);
        env.clock.advance(6000);
        QCOMPARE(screen->findChild<QLabel*>("Label2")->text(), QStringLiteral("90 %"));
        // One tick leaves 3180 * 9 / 10 = 2862 design units. One pixel of slack allows for
        // rounding.
        QVERIFY(std::abs(bar->height() - screen->toPixelsY(3180 * 9 / 10)) <= 1);
        // The bottom edge has to stay where it was, so the bar shrinks from the top: its y grows
        // by what its height loses.
        QVERIFY(std::abs(bar->y() + bar->height() - (screen->toPixelsY(860) + full)) <= 1);

        // The key goes to the Clear button and not to a tile, so it clears the answer at once.
        QTest::keyClick(clear, Qt::Key_Backspace);
        QCOMPARE(answer->text(), QStringLiteral(" "));
        QVERIFY(tileC->isEnabled());

        // Typed to the end: the card, the name for the Word Jumble table, the table, the chooser.
        env.dialogs.expectInput(QStringLiteral("Type in your first name"), QStringLiteral("Ann"));
        GameOverCloser closer;
        for (char key : {'c', 'a', 't'}) {
            QTest::keyClick(clear, key);
            env.clock.advance(250);
        }
        QCOMPARE(closer.card,
                 QStringLiteral("Game Over|\r\nWell done. You have got all the words in the "
                                "list and scored 3 points. There are no more points "
                                "available."));
        QCOMPARE(closer.table.value(0), QStringLiteral("Ann"));
        // The score with its blanks takes 3 characters and 11 more blanks follow, so the name
        // starts after 14.
        QVERIFY(env.read("Hiscore.lst").startsWith(" 3 " + QByteArray(11, ' ') + "Ann\r\n"));
        QVERIFY(env.read("Hiscore2.lst").isEmpty());
        QCOMPARE(shell.chooserShown, 1);
        // A deferred deletion waits for the event loop, which does not run here, so the pending
        // ones are delivered by hand before the pointer is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(screen.isNull());
        QVERIFY(env.dialogs.allShown());
    }

    void aKeyPaintsOnlyWhatChangedAndTheTileBeforeItsClick() {
        TestEnv env;
        SoundPlayer sound(env.state, env.services);
        ScriptedShell shell;
        env.state.activity = Activity::WordJumble;
        env.state.currentName = QStringLiteral("easy");
        env.state.currentWordList.append(QStringLiteral("FROG"), QString());
        env.state.livesWordCount = 1;
        env.state.upperCase = true;
        // When the game asks for events to be processed, real Qt events have to run, or no paint
        // would arrive in the middle of a key press.
        env.desktop.onProcessEvents = [] { QCoreApplication::processEvents(); };
        QPointer<WordJumbleScreen> screen =
            openWordJumble(env.state, env.services, sound, shell, nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(screen));
        QTest::mouseClick(screen->findChild<PictureBox*>("Command2(2)"), Qt::LeftButton);
        // Paints left over from dealing the tiles are flushed before the counter exists, so that
        // they are not counted against the keys.
        QCoreApplication::processEvents();

        // The index is the tile number. Slot 0 and the slots above 4 stay null or zero because
        // FROG uses tiles 1 to 4.
        std::array<PictureBox*, 13> tiles{};
        for (int t = 1; t <= 4; ++t)
            tiles[t] = screen->findChild<PictureBox*>(QStringLiteral("label1(%1)").arg(t));
        std::array<int, 13> paints{}, paintsAtSound{};
        std::array<bool, 13> usedAtSound{};
        int wholeWindow = 0;
        PaintCounter counter([&](QObject* o, const QRect& rect) {
            for (int t = 1; t <= 4; ++t)
                paints[t] += o == tiles[t];
            wholeWindow += o == screen->client() && rect == screen->client()->rect();
        });
        // A used tile is on screen before the click's sound holds the thread.
        int clicks = 0, unseen = 0;
        // Direct connections run in the order they were made, so this one comes after any the
        // screen made while opening and sees the paints those caused.
        connect(&screen->game(), &WordJumbleGame::repaintWanted, this, [&] {
            ++clicks;
            for (int t = 1; t <= 4; ++t) {
                const bool used = screen->game().tileUsed(t);
                // Counts a tile that has become used since the last signal but whose paint count
                // has not moved. If F's tile goes from 0 paints to 1 before the signal, it adds
                // nothing.
                unseen += used && !usedAtSound[t] && paints[t] == paintsAtSound[t];
                usedAtSound[t] = used;
            }
            paintsAtSound = paints;
        });
        // G is left out on purpose: a finished word would end the game and bring up its closing
        // windows.
        for (char key : {'f', 'r', 'o'}) {
            env.clock.advance(250);
            QTest::keyClick(screen, key);
            QCoreApplication::processEvents();
        }
        QCOMPARE(screen->findChild<QLabel*>("Text1")->text(), QStringLiteral(" FRO"));
        QCOMPARE(clicks, 3);
        QCOMPARE(unseen, 0);
        QCOMPARE(wholeWindow, 0);
        screen->findChild<QAction*>("begingain")->trigger();
    }
};

// Widgets need a QApplication, so this test cannot use the main function without a GUI that the
// other tests use.
QTEST_MAIN(TestWordJumbleScreen)
#include "TestWordJumbleScreen.moc"
