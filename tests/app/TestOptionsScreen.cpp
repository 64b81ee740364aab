// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Controls.h"
#include "OptionsScreen.h"
#include "ScriptedServices.h"

#include <QPushButton>
#include <QTest>

// Clicks through the options screen and compares the spelling preference and sound quality in the
// state with the radio pictures shown and the bytes written to spelopt.dat. Each test builds its
// own TestEnv, so choices don't carry over from one test to the next. Messages go to scripted
// dialogs, which are told the exact text before the click that shows it.
class TestOptionsScreen : public QObject {
    Q_OBJECT
    static QString picture(OptionsScreen& s, const char* name) {
        // findChild gives null for a name no Image has, so a caller must pass the name of an
        // existing Image.
        return s.findChild<Image*>(name)->picture();
    }
  private slots:
    void firstRunThenLaterOpenings() {
        TestEnv env;
        {
            // The block destroys this screen before the file is read; the later one shares env, so
            // it meets the state and file left here.
            OptionsScreen screen(env.state, env.services);
            QCOMPARE(screen.objectName(), QString("optionn"));
            QVERIFY(!screen.findChild<Label*>("Label8")->isHidden());
            QCOMPARE(picture(screen, "image3"), QString(":/pictures/radio-on.svg"));
            QCOMPARE(picture(screen, "Picture1"), QString(":/pictures/radio-on.svg"));
            QCOMPARE(picture(screen, "image4"), QString(":/pictures/radio-off.svg"));
            QTest::mouseClick(screen.findChild<Image*>("image4"), Qt::LeftButton);
            QCOMPARE(env.state.spellingPreference, 1);
            QCOMPARE(picture(screen, "image3"), QString(":/pictures/radio-off.svg"));
            QTest::mouseClick(screen.findChild<QPushButton*>("Command1"), Qt::LeftButton);
        }
        // The leading 1 agrees with the choice made through image4, the 0 after it with the low
        // quality left alone.
        QCOMPARE(env.read("spelopt.dat"), QByteArray(" 1 \r\n 0 \r\n\r\n\r\n 0 \r\n 0 \r\n"));
        OptionsScreen again(env.state, env.services);
        QVERIFY(again.findChild<Label*>("Label8")->isHidden());
        QCOMPARE(picture(again, "image4"), QString(":/pictures/radio-on.svg"));
        QCOMPARE(picture(again, "Picture1"), QString(":/pictures/radio-on.svg"));
    }

    void choicesSetTheirFields_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("preference");
        QTest::addColumn<int>("quality");
        QTest::newRow("US") << "image3" << 0 << 1;
        QTest::newRow("UK label") << "Label2" << 1 << 1;
        QTest::newRow("Low") << "Picture1" << 1 << 0;
        QTest::newRow("High label") << "Label3" << 1 << 1;
    }
    // Both fields start at 1, so US must turn only the preference to 0 and Low only the quality.
    // The rows expecting 1 and 1 check that picking the current choice changes nothing.
    void choicesSetTheirFields() {
        QFETCH(QString, control);
        QFETCH(int, preference);
        QFETCH(int, quality);
        TestEnv env;
        env.state.spellingPreference = 1;
        env.state.soundQuality = 1;
        OptionsScreen screen(env.state, env.services);
        QTest::mouseClick(screen.findChild<QWidget*>(control), Qt::LeftButton);
        QCOMPARE(env.state.spellingPreference, preference);
        QCOMPARE(env.state.soundQuality, quality);
    }

    void helpExplainsTheTradeOff() {
        TestEnv env;
        OptionsScreen screen(env.state, env.services);
        env.dialogs.expect(
            "There is a trade off  between sound quality and disc space used to store sounds for "
            "weekly spellings. High quality uses 4 times the disc space of low quality (60Kb each "
            "vs 15Kb). Schools should probably use low quality to save disc space. This setting "
            "does not affect sound effects provided with the program.");
        QTest::mouseClick(screen.findChild<QPushButton*>("Command2"), Qt::LeftButton);
        QCOMPARE(env.dialogs.messages.value(0).icon, msg::Icon::Information);
        QVERIFY(env.dialogs.allShown());
    }

    void okIsTheOnlyWayOut() {
        TestEnv env;
        OptionsScreen screen(env.state, env.services);
        screen.show();
        // Escape closes an ordinary QDialog; this screen must stay up.
        QTest::keyClick(&screen, Qt::Key_Escape);
        QVERIFY(screen.isVisible());
    }
};

QTEST_MAIN(TestOptionsScreen)
#include "TestOptionsScreen.moc"
