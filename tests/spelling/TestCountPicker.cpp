// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Controls.h"
#include "CountPicker.h"
#include "ScriptedServices.h"
#include "SoundPlayer.h"

#include <QAccessible>
#include <QPushButton>
#include <QTest>

// Opens the CountPicker dialog on scripted services and checks that the number of loaded words
// decides which counts it offers, and that a choice lands in env.state.previousToUse at once. The
// picker depends on env.state.spellings, so the tests fill that list before building it. Clicks
// and keys go to the named Image controls, where image3 stands for 10, Image4 for 20 and Image5
// for 40.
class TestCountPicker : public QObject {
    Q_OBJECT
  private slots:
    // The rows 39 and 40 sit on either side of the limit, so an off-by-one in the comparison shows
    // up.
    void offersFortyOnlyForFortyOrMore_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<bool>("forty");
        QTest::newRow("20") << 20 << false;
        QTest::newRow("39") << 39 << false;
        QTest::newRow("40") << 40 << true;
        QTest::newRow("120") << 120 << true;
    }
    void offersFortyOnlyForFortyOrMore() {
        QFETCH(int, count);
        QFETCH(bool, forty);
        TestEnv env;
        SoundPlayer sound(env.state, env.services);
        env.state.spellings = QStringList(count, QStringLiteral("cat"));
        // A value other than 20, so the check below proves that opening the picker sets the choice
        // to 20 rather than keeping the old one.
        env.state.previousToUse = 10;
        CountPicker picker(env.state, env.services, sound);
        picker.show();
        QCOMPARE(picker.objectName(), QString("Choosenumber"));
        QCOMPARE(picker.windowTitle(), QString("How Many Spellings?"));
        QCOMPARE(env.state.previousToUse, 20);
        QVERIFY(picker.findChild<Image*>("image3")->isVisible());
        QVERIFY(picker.findChild<Image*>("Image4")->isVisible());
        QCOMPARE(picker.findChild<Image*>("Image5")->isVisible(), forty);
        QCOMPARE(picker.findChild<Label*>("Label3")->isVisible(), forty);
    }

    void aClickChoosesAndTheCloseBoxKeepsIt() {
        TestEnv env;
        SoundPlayer sound(env.state, env.services);
        env.state.spellings = QStringList(40, QStringLiteral("cat"));
        CountPicker picker(env.state, env.services, sound);
        picker.show();
        QTest::mouseClick(picker.findChild<Image*>("Image4"), Qt::LeftButton); // already chosen
        // Image4 is the choice at opening, so clicking it again must stay silent.
        QVERIFY(env.audio.plays.isEmpty());
        QTest::mouseClick(picker.findChild<Image*>("Image5"), Qt::LeftButton);
        QCOMPARE(env.state.previousToUse, 40);
        QCOMPARE(env.audio.names(), QStringList{"2"});
        QCOMPARE(picker.findChild<Image*>("Image5")->picture(), QString(":/pictures/mode-on.svg"));
        QCOMPARE(picker.findChild<Image*>("Image4")->picture(), QString(":/pictures/mode-off.svg"));
        // This last choice needs no confirming button: closing the window leaves 10 in the state.
        QTest::mouseClick(picker.findChild<Image*>("image3"), Qt::LeftButton);
        picker.close();
        QCOMPARE(env.state.previousToUse, 10);
    }

    // The arrow keys move among the counts shown (40 only with 40 words), Enter closes.
    void keyboardChoosesAmongTheShownCounts_data() {
        QTest::addColumn<int>("words");
        QTest::addColumn<int>("highest");
        QTest::newRow("39 words") << 39 << 20;
        QTest::newRow("40 words") << 40 << 40;
    }
    void keyboardChoosesAmongTheShownCounts() {
        QFETCH(int, words);
        QFETCH(int, highest);
        TestEnv env;
        SoundPlayer sound(env.state, env.services);
        env.state.spellings = QStringList(words, QStringLiteral("cat"));
        CountPicker picker(env.state, env.services, sound);
        picker.show();
        QCOMPARE(picker.focusWidget(), picker.findChild<Image*>("Image4"));
        QAccessibleInterface* twenty =
            QAccessible::queryAccessibleInterface(picker.findChild<Image*>("Image4"));
        QCOMPARE(twenty->role(), QAccessible::RadioButton);
        QCOMPARE(twenty->text(QAccessible::Name), QString("20"));
        QVERIFY(twenty->state().checked);
        // Two presses try to go one step past the end. With 40 words the choice goes 20, 40, 40; a
        // wrap round to 10 would fail the check.
        QTest::keyClick(picker.focusWidget(), Qt::Key_Right);
        QTest::keyClick(picker.focusWidget(), Qt::Key_Right);
        QCOMPARE(env.state.previousToUse, highest);
        // With 39 words 20 is still the highest count and stays checked, so the unchecked test
        // matters in the 40-word row.
        QVERIFY(!twenty->state().checked || highest == 20);
        // From 40 the three presses give 20, 10, 10, and from 20 they give 10, 10, 10. Focus moves
        // with the choice, hence focusWidget() is asked anew for each key.
        QTest::keyClick(picker.focusWidget(), Qt::Key_Left);
        QTest::keyClick(picker.focusWidget(), Qt::Key_Up);
        QTest::keyClick(picker.focusWidget(), Qt::Key_Up);
        QCOMPARE(env.state.previousToUse, 10);
        QCOMPARE(picker.focusWidget(), picker.findChild<Image*>("image3"));
        QTest::keyClick(picker.focusWidget(), Qt::Key_Return);
        QVERIFY(!picker.isVisible());
        QCOMPARE(picker.result(), int(QDialog::Accepted));
    }
};

QTEST_MAIN(TestCountPicker)
#include "TestCountPicker.moc"
