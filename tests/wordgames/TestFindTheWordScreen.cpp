// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FindTheWordGame.h"
#include "FindTheWordScreen.h"
#include "GameOverCloser.h"
#include "HighScoreScreen.h"
#include "MessageCard.h"
#include "ScriptedServices.h"
#include "ScriptedShell.h"
#include "SoundPlayer.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <array>
#include <cmath>
#include <functional>
#include <utility>

#include "Controls.h"

namespace {

// Calls seen with each widget that is painted while it lives.
class PaintCounter : public QObject {
  public:
    explicit PaintCounter(std::function<void(QObject*)> seen) : seen_(std::move(seen)) {
        qApp->installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint)
            seen_(watched);
        return false;
    }

  private:
    std::function<void(QObject*)> seen_;
};

} // namespace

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
        // Screen readers hear each letter box as a button named by its letter, and a letter
        // place not found yet as blank.
        QCOMPARE(QAccessible::queryAccessibleInterface(place1)->text(QAccessible::Name),
                 QString("blank"));
        for (const auto& [control, letter] :
             {std::pair{"Picture5(0)", "A"}, {"Picture5(25)", "Z"}}) {
            QAccessibleInterface* face =
                QAccessible::queryAccessibleInterface(screen->findChild<QWidget*>(control));
            QCOMPARE(face->role(), QAccessible::Button);
            QCOMPARE(face->text(QAccessible::Name), QString(letter));
        }

        // The face speaks when pressed, with pop-up help off.
        QTest::mousePress(screen->findChild<QWidget*>("Image1(6)"), Qt::LeftButton);
        QVERIFY(screen->findChild<QWidget*>("Picture9")->isVisible());
        QCOMPARE(env.state.popupText, QStringLiteral(" I'm feeling happy. "));

        auto* boxC = screen->findChild<PictureBox*>("Picture5(2)");
        QTest::mouseClick(boxC, Qt::LeftButton);
        QCOMPARE(place1->text(), QStringLiteral("C"));
        QCOMPARE(QAccessible::queryAccessibleInterface(place1)->text(QAccessible::Name),
                 QString("C"));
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

    void lettersTypedBackToBackAreAllTaken() {
        TestEnv env;
        SoundPlayer sound(env.state, env.services);
        ScriptedShell shell;
        env.state.activity = Activity::FindTheWord;
        env.state.currentWordList.append(QStringLiteral("FROG"), QString());
        env.state.livesWordCount = 1;
        env.state.upperCase = true;
        // Where the program lets events run, they run, as on the desktop.
        env.desktop.onProcessEvents = [] { QCoreApplication::processEvents(); };
        QPointer<FindTheWordScreen> screen =
            openFindTheWord(env.state, env.services, sound, shell, nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(screen));
        env.clock.advance(960);
        QCoreApplication::processEvents();

        // Each letter place is on screen before the sound of its letter holds the thread.
        std::array<int, 5> placePaints{};
        PaintCounter counter([&](QObject* o) {
            for (int i = 1; i <= 4; ++i)
                if (o->objectName() == QStringLiteral("Label1(%1)").arg(i))
                    ++placePaints[i];
        });
        int soundsDue = 0, unseen = 0;
        connect(&screen->game(), &FindTheWordGame::repaintWanted, this, [&] {
            ++soundsDue;
            for (int i = 1; i <= 4; ++i)
                if (screen->game().place(i) != QLatin1String("__") && placePaints[i] == 0)
                    ++unseen;
        });

        // All four keys are waiting before the first is handled, in one clock second.
        QWidget* box = screen->findChild<QWidget*>("Picture5(0)");
        for (char letter : {'f', 'r', 'o', 'g'})
            QCoreApplication::postEvent(
                box, new QKeyEvent(QEvent::KeyPress, Qt::Key_A + (letter - 'a'), Qt::NoModifier,
                                   QString(QLatin1Char(letter))));
        QCoreApplication::processEvents();
        QStringList places;
        for (int i = 1; i <= 4; ++i)
            places << screen->findChild<QLabel*>(QStringLiteral("Label1(%1)").arg(i))->text();
        QCOMPARE(places, (QStringList{"F", "R", "O", "G"}));
        QCOMPARE(screen->findChild<QLabel*>("Label4")->text(), QStringLiteral("good!"));
        QCOMPARE(screen->findChild<QLabel*>("Label2")->text(), QStringLiteral("12"));
        QCOMPARE(unseen, 0);
        QCOMPARE(soundsDue, 5); // four letters and the cheer
        screen->findChild<QAction*>("begingain")->trigger();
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

        // A burst word shows the letters not found, in a colour of their own.
        FindTheWordGame& game = screen->game();
        game.guessLetter(u'D');
        for (QChar c : QStringLiteral("ZYXWVUTSRQP"))
            if (game.livesLost() == 0)
                game.guessLetter(c);
        QCOMPARE(game.livesLost(), 1);
        auto* found = screen->findChild<QLabel*>("Label1(1)");
        auto* shown = screen->findChild<QLabel*>("Label1(2)");
        QCOMPARE(shown->text(), QStringLiteral("o"));
        QVERIFY(shown->palette().color(QPalette::WindowText) !=
                found->palette().color(QPalette::WindowText));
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
