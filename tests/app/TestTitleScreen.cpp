// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppServices.h"
#include "DataFile.h"
#include "InstanceLock.h"
#include "ScriptedServices.h"
#include "SoundPlayer.h"
#include "TitleScreen.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QSet>
#include <QTest>

// Covers the program's start: the painted title background, the timed title screen, the lock that
// admits one running copy, and the preparation of state and program folder. Time moves only when a
// test advances the scripted clock, so tick boundaries can be checked to the millisecond. Sounds
// and messages are recorded by the scripted services and compared afterwards.
class TestTitleScreen : public QObject {
    Q_OBJECT
  private slots:
    void gradientRunsFromRedToBlackInBands() {
        QImage image(100, 512, QImage::Format_RGB32);
        image.fill(Qt::white);
        paintTitleGradient(image);
        QSet<QRgb> colours;
        for (int y = 0; y < 512; ++y)
            colours.insert(image.pixel(50, y));
        // Bands of 6 rows lose 3 of red each: 85 bands fill rows 0 to 509, from 255 down to 3, and
        // the last two rows are black, which makes the 86th colour.
        QCOMPARE(colours.size(), 86);
        for (int band = 0; band < 85; ++band)
            for (int y = band * 6; y < band * 6 + 6; ++y)
                QCOMPARE(QColor(image.pixel(0, y)), QColor(255 - 3 * band, 0, 0));
        QCOMPARE(QColor(image.pixel(99, 511)), QColor(0, 0, 0));
    }

    // Ticks come every 800 ms. The jingle starts with the second, at 1600 ms, without waiting for
    // it to end; 1600 + 3199 = 4799 is still one short of the hand-over. The long advance at the
    // end proves that ticking stops at six and the callback isn't repeated.
    void ticksPlayTheJingleThenHandOver() {
        TestEnv env;
        SoundPlayer sound(env.state, env.services);
        int handOvers = 0;
        TitleScreen title(env.state, env.services, sound, [&] { ++handOvers; });
        title.show();
        QCOMPARE(title.objectName(), QString("wintro"));
        env.clock.advance(800);
        QVERIFY(env.audio.plays.isEmpty());
        env.clock.advance(800);
        QCOMPARE(env.audio.names(), QStringList{"6"});
        QVERIFY(!env.audio.plays[0].wait);
        env.clock.advance(3199);
        QCOMPARE(handOvers, 0);
        env.clock.advance(1); // the sixth tick, 4.8 s after load
        QCOMPARE(handOvers, 1);
        QVERIFY(!title.isVisible());
        env.clock.advance(10000);
        QCOMPARE(title.ticks(), 6);
        QCOMPARE(handOvers, 1);
    }

    void soundOffKeepsTheTitleSilent() {
        TestEnv env;
        env.state.soundOff = true;
        SoundPlayer sound(env.state, env.services);
        TitleScreen title(env.state, env.services, sound, {});
        // This runs well past 1600 ms, when the jingle would otherwise have started.
        env.clock.advance(5000);
        QVERIFY(env.audio.plays.isEmpty());
    }

    void secondCopyIsRefusedWithTheExactMessage() {
        TestEnv env;
        InstanceLock first(env.state.programFolder);
        // A false result means this copy now holds the lock. It must stay in scope, since the
        // later checks depend on the folder being taken.
        QVERIFY(!refuseSecondCopy(first, env.dialogs));
        InstanceLock second(env.state.programFolder);
        env.dialogs.expect("Tarnwick's Spelling and Word Games is already running. ");
        QVERIFY(refuseSecondCopy(second, env.dialogs));
        QCOMPARE(env.dialogs.messages.value(0).icon, msg::Icon::Exclamation);
        QCOMPARE(env.dialogs.messages.value(0).buttons, msg::OkOnly);
        QVERIFY(env.dialogs.messages.value(0).title.isEmpty());
        // The first copy still holds its lock.
        InstanceLock third(env.state.programFolder);
        QVERIFY(!third.acquire());
        // A running copy that cannot be reached is named the same way; one that is reached
        // comes to the front and this start ends without a word.
        int asked = 0;
        env.dialogs.expect("Tarnwick's Spelling and Word Games is already running. ");
        // The comma counts the call, then returns whether the running copy was reached. Both calls
        // refuse the start, but only the false one shows a message, so the total is two with the
        // earlier refusal.
        QVERIFY(refuseSecondCopy(third, env.dialogs, [&] { return ++asked, false; }));
        QVERIFY(refuseSecondCopy(third, env.dialogs, [&] { return ++asked, true; }));
        QCOMPARE(asked, 2);
        QCOMPARE(env.dialogs.messages.size(), 2);
    }

    void startResetsTheRunOptionsAndLoadsSettings() {
        TestEnv env;
        env.write("spelopt.dat", " 1 \r\n 1 \r\n\r\n\r\n 0 \r\n 1 \r\n");
        env.state.soundOff = true;
        env.state.foreignCharacters = true;
        startProgramState(env.state);
        QVERIFY(!env.state.soundOff);
        QVERIFY(!env.state.foreignCharacters);
        QCOMPARE(env.state.spellingPreference, 1);
        QVERIFY(env.state.printCertificate);
        // Start-up moves the whole process into the program folder; the canonical path allows for
        // a temporary folder reached through a symbolic link.
        QCOMPARE(QDir::currentPath(), QDir(env.state.programFolder).canonicalPath());
    }

    void startRemovesTheTemporaryFilesOfCutSaves() {
        TestEnv env;
        // What a save cut short leaves: its staged file, before or after it was complete.
        const QStringList stale{".tarnwick-save-names_.dat.aB3xY9", ".tarnwick-save-Tom.spl",
                                ".tarnwick-save-Hiscore.lst.k9K9k9"};
        // A person's own copies look like a plain save's temporary file, and stay.
        const QStringList kept{
            "names_.dat",         "Tom.spl",        "names_.dat.backup", "Pat.spl.backup",
            "Hiscore.lst.before", "Pat.old.copy01", "names_.dat.aB3xY9", "Tom.OLD.zzzzzz",
            "notes.txt"};
        for (const QString& name : stale + kept)
            env.write(name, "x");
        // A folder bearing the staged prefix must survive, as only files are cleared.
        QDir(env.state.programFolder).mkdir(".tarnwick-save-Sam.spl");
        startProgramState(env.state);
        for (const QString& name : stale)
            QVERIFY2(!QFile::exists(env.path(name)), qPrintable(name));
        for (const QString& name : kept)
            QVERIFY2(QFile::exists(env.path(name)), qPrintable(name));
        QVERIFY(QFileInfo(env.path(".tarnwick-save-Sam.spl")).isDir());
        // A save leaves nothing of its own behind.
        QVERIFY(datafile::writeFile(env.state.programFolder, "Tom.spl", "y"));
        // Hidden is needed because names starting with a dot are left out of listings on Unix,
        // which would make the list empty regardless. Files leaves out the folder made above,
        // which is still there.
        QVERIFY(QDir(env.state.programFolder)
                    .entryList({".tarnwick-save-*"}, QDir::Files | QDir::Hidden)
                    .isEmpty());
    }
};

QTEST_MAIN(TestTitleScreen)
#include "TestTitleScreen.moc"
