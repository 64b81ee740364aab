// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CertificateScreen.h"
#include "ExerciseScreen.h"
#include "ResultsScreen.h"
#include "ScriptedHome.h"
#include "ScriptedServices.h"
#include "ScriptedShell.h"
#include "SoundPlayer.h"
#include "SpellingExercise.h"
#include "SpellingFixtures.h"
#include "WhenShown.h"

#include <QApplication>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Plays spelling exercises through the real ExerciseScreen, from opening to the results list, the
// certificate or the menu's way back, and checks what the spelling screen and shell are left with.
// Begin holds the state, scripted services and home screen for one run; open() starts the
// exercise, which hides the home window. The tests then advance the scripted clock before using
// the controls, type answers into Text1 and register callbacks with whenShown before the step that
// brings up the next screen.
template <class Screen> Screen* shown() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* s = qobject_cast<Screen*>(w); s && s->isVisible())
            return s;
    return nullptr;
}

// Members are built in the order declared, and later ones use earlier ones: sound needs env, and
// spellingScreen refers to home's window. Reordering them would use objects before they exist.
struct Begin {
    TestEnv env;
    SoundPlayer sound{env.state, env.services};
    ScriptedShell shell;
    ScriptedHome home;
    QWidget& spellingScreen = home.window;
    ExerciseMode mode;
    // A QPointer becomes null when the screen is deleted. The tests keep one too and wait for that
    // with QTRY_VERIFY(!screen).
    QPointer<ExerciseScreen> screen;

    // Inside the initialiser mode means the parameter, so the plain number is turned into the
    // member's ExerciseMode.
    Begin(int mode, const QStringList& words) : mode(ExerciseMode(mode)) {
        env.state.currentName = QStringLiteral("tom");
        env.state.sayWords = true;
        env.state.spellings = words;
        spellingScreen.show();
    }
    ExerciseScreen* open() {
        // The request is made here and not in the constructor, so a test can still change
        // env.state, such as childLetters, between the two.
        screen = openSpellingExercise(requestForLoadedList(env.state, mode, true), env.state,
                                      env.services, sound, shell, &home);
        return screen;
    }
    // Needs open() first and a screen that is still alive. The tests ask for the word instead of
    // assuming an order.
    QString word() const { return screen->exercise().currentWord(); }
};

} // namespace

class TestExerciseScreen : public QObject {
    Q_OBJECT
  private slots:
    void practiceRunFromBeginToResultsAndBack() {
        Begin begin(1, {QStringLiteral("cat"), QStringLiteral("dog")});
        QPointer<ExerciseScreen> screen = begin.open();
        QCOMPARE(screen->objectName(), QStringLiteral("prizspel"));
        QCOMPARE(screen->windowTitle(), QStringLiteral("Current Spellings for tom"));
        QVERIFY(!begin.spellingScreen.isVisible());
        begin.env.clock.advance(200);

        auto* answer = screen->findChild<QLineEdit*>("Text1");
        QVERIFY(answer->isVisible() && answer->isEnabled());
        QCOMPARE(screen->findChild<QLabel*>("Label2")->text(), QStringLiteral("Just a Practice!"));
        QVERIFY(screen->findChild<QLabel*>("Number2")->isVisible());
        QVERIFY(screen->findChild<QWidget*>("giveup(0)")->isVisible());
        QVERIFY(screen->findChild<QMenu*>("filmnu")->isEnabled());

        const QString first = begin.word();
        // The wrong answer must leave the same word up. Nothing here empties the box afterwards,
        // so typing the right word next works just because the screen makes way for a new answer.
        QTest::keyClicks(answer, QStringLiteral("zzz"));
        QTest::keyClick(answer, Qt::Key_Return);
        QCOMPARE(begin.word(), first); // tried again
        QTest::keyClicks(answer, first);
        QTest::keyClick(answer, Qt::Key_Return);
        const QString second = begin.word();
        QVERIFY(second != first);
        QTest::keyClicks(answer, second);

        QTest::keyClick(answer, Qt::Key_Return);
        QStringList listed;
        bool pressesRefused = false;
        // The clock step of 300 brings up the results, so the callback has to be in place before
        // it. Its findings are checked afterwards: had it not run, listed would be empty and
        // pressesRefused false.
        whenShown<ResultsScreen>([&](ResultsScreen* results) {
            pressesRefused = begin.home.resultsOpen;
            listed << results->findChild<QListWidget*>("List1")->item(0)->text();
            QTest::mouseClick(results->findChild<QPushButton*>("Command3"), Qt::LeftButton);
        });
        begin.env.clock.advance(300);
        QCOMPARE(listed, QStringList{first + QStringLiteral("  (zzz)")});
        QVERIFY(begin.spellingScreen.isVisible());
        // The spelling screen took no presses while the results showed; now it does again,
        // with its buttons drawn anew.
        QVERIFY(pressesRefused);
        QVERIFY(!begin.home.resultsOpen);
        QVERIFY(begin.home.redrawDue);
        QTRY_VERIFY(!screen);
        QCOMPARE(begin.env.desktop.programEnds, 0);
    }

    void perfectTestEndsOnTheCertificateAndTheChooser() {
        Begin begin(2, {QStringLiteral("cat"), QStringLiteral("dog"), QStringLiteral("sun")});
        QPointer<ExerciseScreen> screen = begin.open();
        begin.env.clock.advance(200);
        QVERIFY(!screen->findChild<QMenu*>("filmnu")->menuAction()->isVisible());
        auto* answer = screen->findChild<QLineEdit*>("Text1");
        auto* ok = screen->findChild<QWidget*>("Picture5(2)");
        // Two of the three words are answered here; the third finishes the test, so the
        // certificate callback is registered before it. Label4 must be empty, since showing the
        // word would give the answer away.
        for (int i = 0; i < 2; ++i) {
            QVERIFY(screen->findChild<QLabel*>("Label4")->text().isEmpty());
            QTest::keyClicks(answer, begin.word());
            QTest::mouseClick(ok, Qt::LeftButton);
        }
        QString heading;
        whenShown<CertificateScreen>([&](CertificateScreen* certificate) {
            heading = certificate->findChild<QLabel*>("Label1")->text();
            QTest::mouseClick(certificate->findChild<QWidget*>("Picture5(3)"), Qt::LeftButton);
        });
        QTest::keyClicks(answer, begin.word());
        QTest::mouseClick(ok, Qt::LeftButton);
        QCOMPARE(heading, QStringLiteral("Tom!"));
        QCOMPARE(begin.shell.chooserShown, 1);
        QCOMPARE(begin.home.closedForGood, 1);
        QVERIFY(!begin.spellingScreen.isVisible());
        QVERIFY(begin.env.state.currentName.isEmpty());
        QTRY_VERIFY(!screen);
        QCOMPARE(begin.env.desktop.programEnds, 0);
    }

    // With "Letters as children write them" on, the word and the answer are in Andika.
    void childLettersShowTheWordInAndika() {
        for (const int on : {0, 1}) {
            Begin begin(0, {QStringLiteral("cat")});
            begin.env.state.childLetters = on;
            QPointer<ExerciseScreen> screen = begin.open();
            begin.env.clock.advance(200);
            for (const char* control : {"Label4", "Text1"}) {
                // QFontInfo tells which font is really used, not the one asked for, so this also
                // fails if Andika cannot be loaded. Comparing with on == 1 checks both directions.
                const QFontInfo shown(screen->findChild<QWidget*>(control)->font());
                QCOMPARE(shown.family() == QStringLiteral("Andika"), on == 1);
            }
            screen->close();
        }
    }

    void spellingMenuDropsTheRun() {
        Begin begin(0, {QStringLiteral("cat")});
        QPointer<ExerciseScreen> screen = begin.open();
        begin.env.clock.advance(200);
        QVERIFY(screen->findChild<QWidget*>("Command1")->isVisible());
        QCOMPARE(screen->findChild<QLabel*>("Label4")->text(), QStringLiteral("cat"));
        screen->findChild<QAction*>("spelmu")->trigger();
        QVERIFY(begin.spellingScreen.isVisible());
        QVERIFY(begin.home.redrawDue);
        QVERIFY(!begin.home.resultsOpen);
        QCOMPARE(begin.env.desktop.programEnds, 0);
        QTRY_VERIFY(!screen);
    }
};

QTEST_MAIN(TestExerciseScreen)
#include "TestExerciseScreen.moc"
