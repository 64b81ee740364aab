// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FindTheWordGame.h"
#include "FindTheWordScreen.h"
#include "GameOverCloser.h"
#include "HighScoreScreen.h"
#include "MessageCard.h"
#include "ScriptedServices.h"
#include "SoundPlayer.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <cmath>

#include "Controls.h"

class TestFindTheWordScreen : public QObject {
    Q_OBJECT
  private slots:
    void aWholeGameWithMouseAndKeyboard() {
        TestEnv env;
        SoundPlayer sound(env.state, env.services);
        ScriptedShell shell;
        env.state.activity = Activity::FindTheWord;
        env.state.currentName = QStringLiteral("easy");
        env.state.currentWordList.append(QStringLiteral("CAT"), QStringLiteral("It purrs"));
        env.state.livesWordCount = 1;
        env.state.upperCase = true;
        env.desktop.display = QSize(1024, 768);

        QPointer<FindTheWordScreen> screen =
            openFindTheWord(env.state, env.services, sound, shell, nullptr);
        QCOMPARE(screen->objectName(), QStringLiteral("wprizspel"));
        // Opened maximised: the whole display less the frame, like the word lists screen.
        QCOMPARE(screen->size(), QSize(1018, 743));
        QCOMPARE(screen->windowTitle(), QStringLiteral("Find the Word :  easy"));
        QVERIFY(!screen->findChild<QAction*>("specchar")->isVisible());
        env.clock.advance(960);
        auto* place1 = screen->findChild<QLabel*>("Label1(1)");
        QCOMPARE(place1->text(), QStringLiteral("__"));
        QCOMPARE(screen->findChild<QLabel*>("Label9")->text(), QStringLiteral("10"));

        // The face speaks when pressed, with pop-up help off.
        QTest::mousePress(screen->findChild<QWidget*>("Image1(6)"), Qt::LeftButton);
        QVERIFY(screen->findChild<QWidget*>("Picture9")->isVisible());
        QCOMPARE(env.state.popupText, QStringLiteral(" I'm feeling happy. "));

        auto* boxC = screen->findChild<PictureBox*>("Picture5(2)");
        QTest::mouseClick(boxC, Qt::LeftButton);
        QCOMPARE(place1->text(), QStringLiteral("C"));
        QVERIFY(!boxC->isEnabled());
        // A wrong letter by keyboard, then a second one in the same second is lost.
        QTest::keyClick(screen->findChild<PictureBox*>("Picture5(0)"), Qt::Key_Z);
        QTest::keyClick(screen->findChild<PictureBox*>("Picture5(0)"), Qt::Key_Y);
        QCOMPARE(screen->findChild<QLabel*>("Label9")->text(), QStringLiteral("9"));
        QVERIFY(screen->findChild<PictureBox*>("Picture5(24)")->isEnabled());
        env.clock.advance(1000);
        QTest::keyClick(screen->findChild<PictureBox*>("Picture5(0)"), Qt::Key_A);
        QTest::mouseClick(screen->findChild<PictureBox*>("Picture5(19)"), Qt::LeftButton);
        QCOMPARE(screen->findChild<QLabel*>("Label4")->text(), QStringLiteral("good!"));
        QCOMPARE(screen->findChild<QLabel*>("Label2")->text(), QStringLiteral("9"));
        QCOMPARE(screen->findChild<QLabel*>("Label7")->text(), QStringLiteral("1"));

        // The list is done: the card, the name for the table, the table, the chooser.
        env.dialogs.expectInput(QStringLiteral("Type in your first name"), QStringLiteral("Ann"));
        GameOverCloser closer;
        env.clock.advance(960);
        QCOMPARE(closer.card,
                 QStringLiteral("Game Over|\r\nWell done. You have got all the words in the "
                                "list and scored 9 points. There are no more points "
                                "available."));
        QCOMPARE(closer.table.value(0), QStringLiteral("Ann"));
        QVERIFY(env.read("Hiscore2.lst").startsWith(" 9 " + QByteArray(11, ' ') + "Ann\r\n"));
        QCOMPARE(shell.chooserShown, 1);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(screen.isNull());
        QVERIFY(env.dialogs.allShown());
    }

    void returnToMainMenuLeavesAtOnce() {
        TestEnv env;
        SoundPlayer sound(env.state, env.services);
        ScriptedShell shell;
        env.state.activity = Activity::FindTheWord;
        env.desktop.display = QSize(1280, 1024); // taller than the design's proportions
        // Opened straight from a request.
        GameRequest request;
        for (int i = 0; i < 3; ++i)
            request.list.append(QStringLiteral("DOG"), QString());
        request.livesWordCount = 3;
        QPointer<FindTheWordScreen> screen =
            new FindTheWordScreen(request, env.state, env.services, sound, shell);
        screen->show();
        env.clock.advance(960);
        QVERIFY(screen->game().wordInPlay());
        // Heights follow the vertical factor: the balloon in play starts 500 twips down.
        const double sy = 1024 * 15 / 7200.0;
        QCOMPARE(screen->findChild<QWidget*>("Image2(0)")->y(), int(std::lround(500 * sy / 15)));
        QCOMPARE(screen->findChild<QWidget*>("Image2(0)")->x(),
                 int(std::lround((2415 - 50) * 2.0 / 15)));
        screen->findChild<QAction*>("begingain")->trigger();
        QCOMPARE(shell.chooserShown, 1);
        QVERIFY(env.dialogs.messages.isEmpty());
        QVERIFY(!screen->isVisible());
        env.clock.advance(600000); // nothing of the game runs on
        QVERIFY(env.dialogs.messages.isEmpty());
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(screen.isNull());
    }
};

QTEST_MAIN(TestFindTheWordScreen)
#include "TestFindTheWordScreen.moc"
