// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FullDisk.h"
#include "ScriptedServices.h"
#include "SettingsFile.h"

#include <QDir>
#include <QTest>

// Saves and loads the settings through spelopt.dat in a test folder and compares both the exact
// bytes and the resulting state. The file has six lines in fixed order: spelling preference, sound
// quality, password, protection flag, foreign characters and certificate. SettingsFile works on
// the AppState it is given, so the tests fill that state before saving and inspect it after
// loading. Damaged files and failed writes are covered as well.
class TestSettingsFile : public QObject {
    Q_OBJECT
  private slots:
    // With no file yet, loading leaves the preference at 0 and firstRun holds until a save
    // succeeds. The third and fourth lines, the password and its flag, are written blank here, and
    // saving also clears passwordAccepted.
    void firstSaveWritesEmptyPasswordLines() {
        TestEnv env;
        SettingsFile settings(env.state);
        QVERIFY(settings.firstRun());
        settings.loadSettings();
        QCOMPARE(env.state.spellingPreference, 0);
        env.state.spellingPreference = 1;
        env.state.passwordAccepted = true;
        QVERIFY(settings.saveSettings());
        QCOMPARE(env.read("spelopt.dat"), QByteArray(" 1 \r\n 0 \r\n\r\n\r\n 0 \r\n 0 \r\n"));
        QVERIFY(!env.state.passwordAccepted);
        QVERIFY(!settings.firstRun());
    }

    void fullDiskKeepsTheSettings() {
        TestEnv env;
        const QByteArray stored(" 1 \r\n 0 \r\n\r\n\r\n 0 \r\n 0 \r\n");
        env.write("spelopt.dat", stored);
        // Starts as true so that only the result of saveSettings can turn it false.
        bool saved = true;
        {
            // The inner block ends the full-disk condition's lifetime before the file is read
            // back. The old bytes must still be there, so a failed save may not truncate the file
            // first.
            FullDisk full;
            saved = SettingsFile(env.state).saveSettings();
        }
        QVERIFY(!saved);
        QCOMPARE(env.read("spelopt.dat"), stored);
    }

    void roundTrip() {
        TestEnv env;
        SettingsFile settings(env.state);
        env.state.spellingPreference = 1;
        env.state.soundQuality = 1;
        env.state.storedPassword = "XyZ9";
        env.state.passwordProtected = true;
        env.state.passwordProtectedSet = true;
        env.state.foreignCharacters = true;
        env.state.printCertificate = true;
        QVERIFY(settings.saveSettings());
        QCOMPARE(env.read("spelopt.dat"),
                 QByteArray(" 1 \r\n 1 \r\nXyZ9\r\n 1 \r\n 1 \r\n 1 \r\n"));
        // Shares only the folder with the first state, so every value checked below must have come
        // from the file.
        AppState fresh;
        fresh.programFolder = env.state.programFolder;
        SettingsFile(fresh).loadSettings();
        QCOMPARE(fresh.spellingPreference, 1);
        QCOMPARE(fresh.soundQuality, 1);
        QCOMPARE(fresh.storedPassword, QString("XyZ9"));
        QVERIFY(fresh.passwordProtected);
        QVERIFY(fresh.passwordProtectedSet);
        QVERIFY(fresh.foreignCharacters);
        QVERIFY(fresh.printCertificate);
    }

    void badFiles_data() {
        QTest::addColumn<QByteArray>("bytes");
        // preference, quality, protected, foreign, cert; a field left alone keeps its 9
        // (the numbers) or its true (the flags)
        QTest::addColumn<QList<int>>("values");
        QTest::addColumn<bool>("firstRun");
        QTest::newRow("bare numbers")
            << QByteArray("1\r\n1\r\n\r\n1\r\n1\r\n1\r\n") << QList<int>{1, 1, 1, 1, 1} << false;
        QTest::newRow("empty") << QByteArray() << QList<int>{9, 9, 1, 1, 1} << true;
        // A single byte still counts as a first run although its 1 is loaded as the preference;
        // the ten-byte "short" row no longer does.
        QTest::newRow("one byte") << QByteArray("1") << QList<int>{1, 9, 1, 1, 1} << true;
        // The file ends after two lines, so the three flags keep their earlier true instead of
        // being reset.
        QTest::newRow("short") << QByteArray(" 1 \r\n 1 \r\n") << QList<int>{1, 1, 1, 1, 1}
                               << false;
        // A line that is present but holds no number loads as 0, unlike a missing line, which
        // leaves its field alone.
        QTest::newRow("text") << QByteArray("hello\r\nworld\r\n") << QList<int>{0, 0, 1, 1, 1}
                              << false;
        // The length is given because the data begins with a zero byte, which would otherwise end
        // the string at once.
        QTest::newRow("binary") << QByteArray("\x00\xff\x01\x80\r\n\x02", 7)
                                << QList<int>{0, 0, 1, 1, 1} << false;
        QTest::newRow("unix ends")
            << QByteArray("1\n0\npw\n1\n0\n1\n") << QList<int>{1, 0, 1, 0, 1} << false;
        // Only 1 means on, as the program writes it.
        QTest::newRow("other numbers") << QByteArray(" 1 \r\n 0 \r\n\r\n-1 \r\n 2 \r\n 0 \r\n")
                                       << QList<int>{1, 0, 0, 0, 0} << false;
    }
    void badFiles() {
        QFETCH(QByteArray, bytes);
        QFETCH(QList<int>, values);
        QFETCH(bool, firstRun);
        TestEnv env;
        env.write("spelopt.dat", bytes);
        // No row stores a 9, so a 9 afterwards means the line was never read. The flags start true
        // for the same reason: a 0 in the result must have come from the file.
        env.state.spellingPreference = env.state.soundQuality = 9;
        env.state.passwordProtected = env.state.foreignCharacters = env.state.printCertificate =
            true;
        SettingsFile settings(env.state);
        settings.loadSettings();
        QCOMPARE((QList<int>{env.state.spellingPreference, env.state.soundQuality,
                             int(env.state.passwordProtected), int(env.state.foreignCharacters),
                             int(env.state.printCertificate)}),
                 values);
        QCOMPARE(settings.firstRun(), firstRun);
    }

    void megabytesOfJunkAreHarmless() {
        TestEnv env;
        // The second line is eight megabytes without a line end or a digit; it has to load as
        // quality 0 without disturbing the 1 read before it.
        env.write("spelopt.dat", " 1 \r\n" + QByteArray(8 * 1024 * 1024, 'x'));
        SettingsFile settings(env.state);
        settings.loadSettings();
        QCOMPARE(env.state.spellingPreference, 1);
        QCOMPARE(env.state.soundQuality, 0);
    }

    void unwritableFolderKeepsTheValues() {
        TestEnv env;
        // A folder in the file's place makes the write fail even for root.
        QVERIFY(QDir(env.folder.path()).mkdir("SPELOPT.DAT"));
        env.state.foreignCharacters = true;
        env.state.passwordAccepted = true;
        SettingsFile settings(env.state);
        QVERIFY(!settings.saveSettings());
        // SettingsFile is given only the state, so it reports failure by its return value and the
        // caller shows the message. The failed save still clears passwordAccepted but keeps the
        // other setting.
        env.dialogs.expect("Error writing data to disc.", msg::Icon::Exclamation, msg::OkOnly,
                           msg::Button::Ok);
        showSettingsUnwritten(env.dialogs);
        QVERIFY(env.dialogs.allShown());
        QVERIFY(env.state.foreignCharacters);
        QVERIFY(!env.state.passwordAccepted);
    }
};

QTEST_GUILESS_MAIN(TestSettingsFile)
#include "TestSettingsFile.moc"
