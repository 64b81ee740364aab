// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppState.h"
#include "ChildFont.h"
#include "ScriptedServices.h"

#include <QFontDatabase>
#include <QTest>

// Tests the switch for the child-friendly letter shapes: loading it from font.dat, saving it
// there, and the font name it leads to. Loading and saving go through the program folder held in
// the state, which TestEnv supplies.
class TestChildFont : public QObject {
    Q_OBJECT
  private slots:
    void readsItsOwnFile_data() {
        QTest::addColumn<QByteArray>("file"); // empty: no file
        QTest::addColumn<bool>("on");
        QTest::newRow("none") << QByteArray() << false;
        QTest::newRow("on") << QByteArray(" 1 \r\n") << true;
        QTest::newRow("off") << QByteArray(" 0 \r\n") << false;
        // Only the number 1 turns the setting on; other numbers and unreadable text count as off.
        QTest::newRow("other number") << QByteArray(" 2 \r\n") << false;
        QTest::newRow("garbage") << QByteArray("Andika\r\n") << false;
    }
    void readsItsOwnFile() {
        QFETCH(QByteArray, file);
        QFETCH(bool, on);
        TestEnv env;
        // Starting from on makes the off rows meaningful: loading has to clear the flag even when
        // there is no file.
        env.state.childLetters = true;
        if (!file.isEmpty())
            env.write("font.dat", file);
        loadFontSetting(env.state);
        QCOMPARE(env.state.childLetters, on);
    }

    void writesOneLine() {
        TestEnv env;
        env.state.childLetters = true;
        QVERIFY(saveFontSetting(env.state));
        QCOMPARE(env.read("font.dat"), QByteArray(" 1 \r\n"));
        env.state.childLetters = false;
        QVERIFY(saveFontSetting(env.state));
        QCOMPARE(env.read("font.dat"), QByteArray(" 0 \r\n"));

        // The folder does not exist, so the file cannot be created and saving must report failure.
        env.state.programFolder = env.path("missing/folder");
        QVERIFY(!saveFontSetting(env.state));
    }

    void choosesAndikaOnlyWhenOn() {
        // Checked first, so that a machine without the font fails with a clear reason.
        QVERIFY2(QFontDatabase::hasFamily("Andika"), "fonts-sil-andika is not installed");
        AppState state;
        QCOMPARE(childFont(state), QString("Arial"));
        // The second argument names the font to use while the setting is off.
        QCOMPARE(childFont(state, "Times New Roman"), QString("Times New Roman"));
        state.childLetters = true;
        QCOMPARE(childFont(state), QString("Andika"));
    }
};

QTEST_MAIN(TestChildFont)
#include "TestChildFont.moc"
