// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Controls.h"
#include "ForeignCharsPanel.h"
#include "ScriptedServices.h"
#include "WhenShown.h"
#include "WordEntryDialog.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// Drives the word entry dialog with simulated keys and clicks and checks what enterWord returns.
// The actions are registered with whenShown before enterWord is called, because they run while the
// dialog is open and their last click is what closes it. Accepting gives the trimmed word,
// cancelling gives no value.
class TestWordEntryDialog : public QObject {
    Q_OBJECT
  private slots:
    void entryAcceptsATestedWord() {
        TestEnv env;
        env.state.foreignCharacters = true;
        env.dialogs.expect("Words or phrases should contain between 2 and 24 characters and "
                           "must not begin with a number.");
        bool ran = false;
        whenShown<WordEntryDialog>([&](WordEntryDialog* d) {
            QCOMPARE(d->objectName(), QStringLiteral("addword"));
            auto* text = d->findChild<QLineEdit*>("Text1");
            auto* special = d->findChild<QPushButton*>("Command3");
            QVERIFY(!special->isHidden());
            // The leading space does not hide the digit: the text is judged as "7", which is too
            // short and begins with a number.
            QTest::keyClicks(text, " 7");
            QTest::keyClick(text, Qt::Key_Return); // refused; the dialog stays
            QVERIFY(d->isVisible());
            QVERIFY(d->word().isEmpty());

            // The letters, then their case; a letter goes into the box.
            QVERIFY(d->panel().label(5)->isHidden());
            // The first click opens the letter panel and the second switches it to capitals; the
            // caption names the case the next click would bring.
            QTest::mouseClick(special, Qt::LeftButton);
            QVERIFY(!d->panel().label(5)->isHidden());
            QCOMPARE(special->text(), QStringLiteral("Upper Case"));
            QTest::mouseClick(special, Qt::LeftButton);
            QCOMPARE(special->text(), QStringLiteral("Lower Case"));
            QCOMPARE(d->panel().label(4)->text(), QString::fromUtf8("ß"));
            text->setText(" gar");
            QTest::mouseClick(d->panel().label(5), Qt::LeftButton);
            // The box keeps its leading space; it is gone only from the word enterWord returns.
            QCOMPARE(text->text(), QString::fromUtf8(" garÇ"));
            ran = true;
            QTest::mouseClick(d->findChild<QPushButton*>("Command1"), Qt::LeftButton);
        });
        QCOMPARE(enterWord(env.state, env.services), std::optional(QString::fromUtf8("garÇ")));
        // Proves the callback reached its end, since a failed check inside it returns from the
        // callback alone.
        QVERIFY(ran);
        QVERIFY(env.dialogs.allShown());
    }

    // Foreign characters are not switched on here, so the special letters button stays hidden. The
    // typed "cat" must be dropped on cancel.
    void entryCancelled() {
        TestEnv env;
        whenShown<WordEntryDialog>([&](WordEntryDialog* d) {
            QVERIFY(d->findChild<QPushButton*>("Command3")->isHidden());
            QTest::keyClicks(d->findChild<QLineEdit*>("Text1"), "cat");
            QTest::mouseClick(d->findChild<QPushButton*>("Command2"), Qt::LeftButton);
        });
        QCOMPARE(enterWord(env.state, env.services), std::nullopt);
    }
};

QTEST_MAIN(TestWordEntryDialog)
#include "TestWordEntryDialog.moc"
