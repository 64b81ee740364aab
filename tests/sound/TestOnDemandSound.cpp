// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's sound services: stand-ins that load the sound module when first used. This
// test links no sound library; the real services come from the module the build made.
#include "OnDemandSound.h"
#include "SoundServerGuard.h"

#include <QCoreApplication>
#include <QDir>
#include <QTest>

#include <memory>
#include <optional>

namespace {

QString effect(const QString& name) {
    return QDir(qEnvironmentVariable("TW_PROGRAM_FOLDER")).filePath(name + ".wav");
}

// The modules as built, found where the program finds them, or ones that are not there.
std::unique_ptr<OnDemandSound> make(bool withModule) {
    if (!withModule)
        return std::make_unique<OnDemandSound>(QStringLiteral("tarnwick_test_missing"),
                                               QStringLiteral("tarnwick_test_missing"));
    return std::make_unique<OnDemandSound>();
}

} // namespace

class TestOnDemandSound : public QObject {
    Q_OBJECT
  private slots:
    // Without a sound server, or without the module, sound takes the same no-sound path as
    // the real output and device: a waited sound fails, one not waited for is handed over.
    void noServerAndNoModuleBothGiveNoSound_data() {
        QTest::addColumn<bool>("withModule");
        QTest::newRow("module, no server") << true;
        QTest::newRow("no module") << false;
    }
    void noServerAndNoModuleBothGiveNoSound() {
        QFETCH(bool, withModule);
        NoSoundServer none;
        const auto sound = make(withModule);

        // Stopping and asking what plays or records need nothing loaded.
        sound->audio().stop();
        QVERIFY(!sound->audio().playing());
        sound->waveDevice().stopRecording();
        QVERIFY(!sound->waveDevice().isRecording());
        QVERIFY(sound->waveDevice().recording().isEmpty());
        QVERIFY(!sound->loaded());

        QVERIFY(!sound->audio().play(effect("missing"), false));
        QVERIFY(sound->loaded());
        QVERIFY(!sound->audio().play(effect("missing"), true));
        QVERIFY(!sound->audio().play(effect("3"), true));
        QVERIFY(sound->audio().play(effect("3"), false));
        sound->audio().stop();
        QTRY_VERIFY(!sound->audio().playing());

        QCOMPARE(sound->waveDevice().countDevices(), DeviceCounts{});
        bool counted = false;
        sound->waveDevice().countDevicesLater([&](DeviceCounts counts) {
            QCOMPARE(counts, DeviceCounts{});
            counted = true;
        });
        QTRY_VERIFY(counted);
        QVERIFY(!sound->waveDevice().startRecording(WaveFormat{}, 1000));
        QVERIFY(!sound->waveDevice().playRecording(QByteArray(1000, '\x80'), WaveFormat{}));
    }

    // Speech comes from the module's speech library; without the module there is none, and
    // the adult is told so in the words the program uses for that.
    void speechNeedsTheModule() {
        NoSoundServer none;
        const auto spoken = make(true);
        QVERIFY2(spoken->speech().available(), qPrintable(spoken->speech().problem()));
        QVERIFY(spoken->speech().problem().isEmpty());
        QVERIFY(!spoken->speech().say(QStringLiteral("cat"), QStringLiteral("en-us"), true));

        const auto silent = make(false);
        QVERIFY(!silent->speech().available());
        QCOMPARE(silent->speech().problem(), NoSpeech().problem());
        QVERIFY(!silent->speech().say(QStringLiteral("cat"), QStringLiteral("en-us"), false));
    }

    // A screen asking whether there is a voice is answered on the main thread once the voice
    // data has loaded, with what available() says, and not at all if it has gone by then.
    void speechIsAnsweredLater_data() {
        QTest::addColumn<bool>("withModule");
        QTest::newRow("module") << true;
        QTest::newRow("no module") << false;
    }
    void speechIsAnsweredLater() {
        QFETCH(bool, withModule);
        NoSoundServer none;
        const auto sound = make(withModule);
        std::optional<bool> answer;
        QObject screen;
        QVERIFY(!sound->speech().availabilityKnown());
        sound->speech().availableLater(&screen, [&](bool available) { answer = available; });
        QVERIFY(!answer);
        QTRY_VERIFY(answer);
        QCOMPARE(*answer, withModule);
        QVERIFY(sound->speech().availabilityKnown());
        QCOMPARE(sound->speech().available(), withModule);

        // A screen gone before the answer gets none.
        auto other = make(withModule);
        auto gone = std::make_unique<QObject>();
        bool goneAnswered = false;
        other->speech().availableLater(gone.get(), [&](bool) { goneAnswered = true; });
        gone.reset();
        other.reset(); // waits for its worker, whose answer is then waiting to be delivered
        QCoreApplication::sendPostedEvents();
        QVERIFY(!goneAnswered);

        // Once loaded, the answer comes at once.
        answer.reset();
        sound->speech().availableLater(&screen, [&](bool available) { answer = available; });
        QCOMPARE(answer, std::optional<bool>(withModule));
    }

    // With a server, the module's output plays for real.
    void playsThroughTheModule() {
        const auto sound = make(true);
        if (sound->waveDevice().countDevices().outputs == 0)
            QSKIP("No sound server is reachable; run the tests through "
                  "scripts/with-test-sound-server.sh to play for real.");
        QVERIFY(sound->audio().play(effect("r"), true));
        QVERIFY(sound->speech().say(QStringLiteral("cat"), QStringLiteral("en-us"), true));
    }
};

QTEST_GUILESS_MAIN(TestOnDemandSound)
#include "TestOnDemandSound.moc"
