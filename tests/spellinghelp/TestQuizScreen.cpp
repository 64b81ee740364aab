// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Controls.h"
#include "MessageCard.h"
#include "QuizScreen.h"
#include "ScriptedServices.h"
#include "WhenShown.h"

#include <QApplication>
#include <QFile>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// Plays a whole quiz on the real screen with mouse clicks, finding the controls by their object
// names. The shipped words are written before begin(), and the quiz object behind the screen tells
// which label is right. The first question gets one wrong click to check the greyed look and the
// count of tries. After the tenth answer the exit button refuses to close the screen until the
// clock has moved on and the result card has been answered.
class TestQuizScreen : public QObject {
    Q_OBJECT
  private slots:
    void playsTenQuestionsAndShowsTheResult() {
        TestEnv env;
        QFile f(qEnvironmentVariable("TW_SOURCE_DIR") + "/data/q.dat");
        QVERIFY(f.open(QIODevice::ReadOnly));
        env.write("q.dat", f.readAll());
        QuizScreen screen(env.state, env.services);
        QCOMPARE(screen.objectName(), QString("quiz1"));
        QVERIFY(screen.begin());
        screen.show();
        auto label = [&screen](int i) {
            return screen.findChild<Label*>(QStringLiteral("Command1(%1)").arg(i));
        };
        auto* tries = screen.findChild<Label*>("Label4");
        auto* correct = screen.findChild<Label*>("Label5");
        auto* exit = screen.findChild<QPushButton*>("Command2");
        QCOMPARE(screen.findChild<Label*>("Label1")->text(),
                 QString("Click on the correct spelling."));
        QCOMPARE(tries->text(), QString("0"));
        QCOMPARE(exit->text(), QString("Exit Quiz"));
        for (int n = 0; n < 10; ++n) {
            int right = 0;
            // The right answer is one of the four labels, so the search ends at index 3 at the
            // latest.
            while (label(right)->text() != screen.quiz().correctAnswer())
                ++right;
            if (n == 0) { // one wrong click first
                // The next label along, wrapping from 3 to 0, is never the right one.
                const int wrong = (right + 1) % 4;
                QTest::mouseClick(label(wrong), Qt::LeftButton);
                QVERIFY(!label(wrong)->isEnabled());
                QVERIFY(label(right)->isEnabled());
                // A tried answer looks greyed, not yellow like the ones still open.
                const QRgb tried = label(wrong)->grab().toImage().pixel(4, 4);
                const QRgb open = label(right)->grab().toImage().pixel(4, 4);
                QCOMPARE(QColor(open), QColor(255, 255, 128));
                // Equal red, green and blue mean some shade of grey, so the test does not depend
                // on the exact shade.
                QCOMPARE(qRed(tried), qGreen(tried));
                QCOMPARE(qGreen(tried), qBlue(tried));
            }
            QTest::mouseClick(label(right), Qt::LeftButton);
        }
        // Ten right clicks and the single wrong one.
        QCOMPARE(tries->text(), QString("11"));
        QCOMPARE(correct->text(), QString("10"));
        for (int i = 0; i < 4; ++i)
            QVERIFY(!label(i)->isEnabled());
        // Leaving is refused until the result has been shown.
        QTest::mouseClick(exit, Qt::LeftButton);
        QVERIFY(screen.isVisible());
        QString heading, text;
        // Set up before the clock moves, because the card opens during advance() and the checks
        // after it need what the callback has read.
        whenShown<MessageCard>([&](MessageCard* card) {
            heading = card->findChild<Label*>("Label2")->text();
            text = card->findChild<Label*>("Label1")->text();
            QTest::mouseClick(card->findChild<QPushButton*>("Command1"), Qt::LeftButton);
        });
        env.clock.advance(1500);
        QCOMPARE(heading, QString("Quiz Result"));
        // Eleven tries earn the second verdict. The line end comes from the screen, as the quiz
        // itself reports the text without one.
        QCOMPARE(text, QString("Good.  You got nearly all the spellings correct!\r\n"));
        QCOMPARE(exit->text(), QString("End Quiz"));
        QTest::mouseClick(exit, Qt::LeftButton);
        QVERIFY(!screen.isVisible());
    }
};

QTEST_MAIN(TestQuizScreen)
#include "TestQuizScreen.moc"
