// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppState.h"
#include "ChildFont.h"
#include "ScriptedServices.h"

#include <QFontDatabase>
#include <QTest>

class TestChildFont : public QObject {
    Q_OBJECT
  private slots:
    void readsItsOwnFile_data() {
        QTest::addColumn<QByteArray>("file"); // empty: no file
        QTest::addColumn<int>("on");
        QTest::newRow("none") << QByteArray() << 0;
        QTest::newRow("on") << QByteArray(" 1 \r\n") << 1;
        QTest::newRow("off") << QByteArray(" 0 \r\n") << 0;
        QTest::newRow("other number") << QByteArray(" 2 \r\n") << 0;
        QTest::newRow("garbage") << QByteArray("Andika\r\n") << 0;
    }
    void readsItsOwnFile() {
        QFETCH(QByteArray, file);
        QFETCH(int, on);
        TestEnv env;
        env.state.childLetters = 1;
        if (!file.isEmpty())
            env.write("font.dat", file);
        loadFontSetting(env.state);
        QCOMPARE(env.state.childLetters, on);
    }

    void writesOneLine() {
        TestEnv env;
        env.state.childLetters = 1;
        QVERIFY(saveFontSetting(env.state, env.dialogs));
        QCOMPARE(env.read("font.dat"), QByteArray(" 1 \r\n"));
        env.state.childLetters = 0;
        QVERIFY(saveFontSetting(env.state, env.dialogs));
        QCOMPARE(env.read("font.dat"), QByteArray(" 0 \r\n"));

        env.state.programFolder = env.path("missing/folder");
        env.dialogs.expect("Error writing data to disc.", msg::Icon::Exclamation, msg::OkOnly,
                           msg::Button::Ok);
        QVERIFY(!saveFontSetting(env.state, env.dialogs));
        QVERIFY(env.dialogs.allShown());
    }

    void choosesAndikaOnlyWhenOn() {
        QVERIFY2(QFontDatabase::hasFamily("Andika"), "fonts-sil-andika is not installed");
        AppState state;
        QCOMPARE(childFont(state), QString("Arial"));
        QCOMPARE(childFont(state, "Times New Roman"), QString("Times New Roman"));
        state.childLetters = 1;
        QCOMPARE(childFont(state), QString("Andika"));
    }
};

QTEST_MAIN(TestChildFont)
#include "TestChildFont.moc"
