// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FullDisk.h"
#include "ScriptedServices.h"
#include "SettingsFile.h"

#include <QDir>
#include <QTest>

class TestSettingsFile : public QObject {
    Q_OBJECT
  private slots:
    void firstSaveWritesEmptyPasswordLines() {
        TestEnv env;
        SettingsFile settings(env.state, env.dialogs);
        QVERIFY(settings.firstRun());
        settings.loadSettings();
        QCOMPARE(env.state.spellingPreference, 0);
        env.state.spellingPreference = 1;
        env.state.passwordAccepted = 1;
        QVERIFY(settings.saveSettings());
        QCOMPARE(env.read("spelopt.dat"), QByteArray(" 1 \r\n 0 \r\n\r\n\r\n 0 \r\n 0 \r\n"));
        QCOMPARE(env.state.passwordAccepted, 0);
        QVERIFY(!settings.firstRun());
    }

    void fullDiskKeepsTheSettings() {
        TestEnv env;
        const QByteArray stored(" 1 \r\n 0 \r\n\r\n\r\n 0 \r\n 0 \r\n");
        env.write("spelopt.dat", stored);
        env.dialogs.expect(QStringLiteral("Error writing data to disc."));
        bool saved = true;
        {
            FullDisk full;
            saved = SettingsFile(env.state, env.dialogs).saveSettings();
        }
        QVERIFY(!saved);
        QVERIFY(env.dialogs.allShown());
        QCOMPARE(env.read("spelopt.dat"), stored);
    }

    void roundTrip() {
        TestEnv env;
        SettingsFile settings(env.state, env.dialogs);
        env.state.spellingPreference = 1;
        env.state.soundQuality = 1;
        env.state.storedPassword = "XyZ9";
        env.state.passwordProtected = 1;
        env.state.passwordProtectedSet = true;
        env.state.foreignCharacters = 1;
        env.state.printCertificate = 1;
        QVERIFY(settings.saveSettings());
        QCOMPARE(env.read("spelopt.dat"),
                 QByteArray(" 1 \r\n 1 \r\nXyZ9\r\n 1 \r\n 1 \r\n 1 \r\n"));
        AppState fresh;
        fresh.programFolder = env.state.programFolder;
        SettingsFile(fresh, env.dialogs).loadSettings();
        QCOMPARE(fresh.spellingPreference, 1);
        QCOMPARE(fresh.soundQuality, 1);
        QCOMPARE(fresh.storedPassword, QString("XyZ9"));
        QCOMPARE(fresh.passwordProtected, 1);
        QVERIFY(fresh.passwordProtectedSet);
        QCOMPARE(fresh.foreignCharacters, 1);
        QCOMPARE(fresh.printCertificate, 1);
    }

    void badFiles_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QList<int>>("values"); // preference, quality, protected, foreign, cert
        QTest::addColumn<bool>("firstRun");
        QTest::newRow("bare numbers")
            << QByteArray("1\r\n1\r\n\r\n1\r\n1\r\n1\r\n") << QList<int>{1, 1, 1, 1, 1} << false;
        QTest::newRow("empty") << QByteArray() << QList<int>{9, 9, 9, 9, 9} << true;
        QTest::newRow("one byte") << QByteArray("1") << QList<int>{1, 9, 9, 9, 9} << true;
        QTest::newRow("short") << QByteArray(" 1 \r\n 1 \r\n") << QList<int>{1, 1, 9, 9, 9}
                               << false;
        QTest::newRow("text") << QByteArray("hello\r\nworld\r\n") << QList<int>{0, 0, 9, 9, 9}
                              << false;
        QTest::newRow("binary") << QByteArray("\x00\xff\x01\x80\r\n\x02", 7)
                                << QList<int>{0, 0, 9, 9, 9} << false;
        QTest::newRow("unix ends")
            << QByteArray("1\n0\npw\n1\n0\n1\n") << QList<int>{1, 0, 1, 0, 1} << false;
    }
    void badFiles() {
        QFETCH(QByteArray, bytes);
        QFETCH(QList<int>, values);
        QFETCH(bool, firstRun);
        TestEnv env;
        env.write("spelopt.dat", bytes);
        env.state.spellingPreference = env.state.soundQuality = env.state.passwordProtected = 9;
        env.state.foreignCharacters = env.state.printCertificate = 9;
        SettingsFile settings(env.state, env.dialogs);
        settings.loadSettings();
        QCOMPARE((QList<int>{env.state.spellingPreference, env.state.soundQuality,
                             env.state.passwordProtected, env.state.foreignCharacters,
                             env.state.printCertificate}),
                 values);
        QCOMPARE(settings.firstRun(), firstRun);
    }

    void megabytesOfJunkAreHarmless() {
        TestEnv env;
        env.write("spelopt.dat", " 1 \r\n" + QByteArray(8 * 1024 * 1024, 'x'));
        SettingsFile settings(env.state, env.dialogs);
        settings.loadSettings();
        QCOMPARE(env.state.spellingPreference, 1);
        QCOMPARE(env.state.soundQuality, 0);
    }

    void unwritableFolderReportsOnce() {
        TestEnv env;
        // A folder in the file's place makes the write fail even for root.
        QVERIFY(QDir(env.folder.path()).mkdir("SPELOPT.DAT"));
        env.state.foreignCharacters = 1;
        env.state.passwordAccepted = 1;
        SettingsFile settings(env.state, env.dialogs);
        env.dialogs.expect("Error writing data to disc.");
        QVERIFY(!settings.saveSettings());
        QCOMPARE(env.dialogs.messages.size(), 1);
        QCOMPARE(env.dialogs.messages[0].icon, msg::Icon::Exclamation);
        QCOMPARE(env.state.foreignCharacters, 1);
        QCOMPARE(env.state.passwordAccepted, 0);
    }
};

QTEST_GUILESS_MAIN(TestSettingsFile)
#include "TestSettingsFile.moc"
