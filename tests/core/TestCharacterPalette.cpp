// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CharacterPalette.h"
#include "Controls.h"
#include "ForeignCharsPanel.h"
#include "ScriptedServices.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

// Checks the stand-alone letter palette, a window that offers accented letters and emits
// characterChosen for the one picked. The palettes are built directly on a TestEnv and shown;
// simulated mouse events then drive the labels of the inner panel, while a signal spy records the
// letters and the label's background colour tells pressed from resting. One test uses the default
// options, the other the options under which a letter can be used once until resetLetters.
QColor face(const QWidget* w) {
    return w->palette().color(QPalette::Window);
}

} // namespace

class TestCharacterPalette : public QObject {
    Q_OBJECT
  private slots:
    void paletteHandsOutLetters() {
        TestEnv env;
        CharacterPalette palette(env.state, env.services);
        // A palette only hands letters out, so it must contain neither a text box nor an accept
        // button.
        QVERIFY(!palette.findChild<QLineEdit*>("Text1"));
        QVERIFY(!palette.findChild<QPushButton*>("Command1"));
        QCOMPARE(palette.findChild<QLabel*>("Label1")->text(),
                 QStringLiteral("Click on any Letter"));
        QCOMPARE(palette.findChild<QPushButton*>("Command2")->text(), QStringLiteral("Exit"));
        QVERIFY(palette.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        palette.show();
        QSignalSpy chosen(&palette, &CharacterPalette::characterChosen);
        Label* e = palette.panel().label(6);
        // Press and release are sent apart so that the yellow face can be seen while the button is
        // down.
        QTest::mousePress(e, Qt::LeftButton);
        QCOMPARE(face(e), QColor(255, 255, 192));
        QTest::mouseRelease(e, Qt::LeftButton);
        QCOMPARE(face(e), QColor(192, 192, 192));
        QTest::mouseClick(palette.findChild<QPushButton*>("Command3"), Qt::LeftButton);
        QTest::mouseClick(e, Qt::LeftButton);
        QCOMPARE(chosen.size(), 2);
        // The first letter was taken before the case button was clicked and the second after it,
        // hence é and then É from the same label.
        QCOMPARE(chosen.at(0).at(0).value<QChar>(), QChar(0xE9));
        QCOMPARE(chosen.at(1).at(0).value<QChar>(), QChar(0xC9));
        QTest::mouseClick(palette.findChild<QPushButton*>("Command2"), Qt::LeftButton);
        QVERIFY(!palette.isVisible());
    }

    void findTheWordPalette() {
        TestEnv env;
        // The null argument is the parent; the options follow it.
        CharacterPalette palette(
            env.state, env.services, nullptr,
            {.capitals = true, .caseButton = false, .holdPressed = true, .hideOnExit = true});
        QVERIFY(palette.findChild<QPushButton*>("Command3")->isHidden());
        palette.show();
        QSignalSpy chosen(&palette, &CharacterPalette::characterChosen);
        Label* a = palette.panel().label(0);
        QCOMPARE(a->text(), QString::fromUtf8("À"));
        QTest::mouseClick(a, Qt::LeftButton);
        QTest::mouseClick(a, Qt::LeftButton); // spent: stays yellow, ignored
        // Two clicks give one signal, because a held letter ignores clicks until it is reset.
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(face(a), QColor(255, 255, 192));
        palette.resetLetters();
        QCOMPARE(face(a), QColor(192, 192, 192));
        // Exit hides the palette for the next word.
        QTest::mouseClick(palette.findChild<QPushButton*>("Command2"), Qt::LeftButton);
        QVERIFY(palette.isHidden());
        // Hidden but not closing: the window object stays usable and can be shown again.
        QVERIFY(!palette.isClosing());
    }
};

QTEST_MAIN(TestCharacterPalette)
#include "TestCharacterPalette.moc"
