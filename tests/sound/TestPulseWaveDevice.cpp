// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DeviceCheck.h"
#include "ScriptedServices.h"
#include "SoundRecorder.h"
#include "SoundServerGuard.h"
#include "WaveAudioInterpreter.h"
#include "WaveFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QPushButton>
#include <QTest>

#include <cmath>
#include <memory>

/// Records and counts devices through a real sound server, from the command strings down.
class TestPulseWaveDevice : public QObject {
    Q_OBJECT
  private slots:
    void withoutAServerThereAreNoDevices() {
        // Declared before the device so that it outlives it: the server address is restored only
        // after the device has been destroyed.
        NoSoundServer none;
        PulseWaveDevice device;
        TestEnv env;
        Services services{env.dialogs, env.clock,  env.desktop, env.keyboard,
                          env.audio,   env.random, device};
        // Both flags start as true, so finding them false afterwards proves that checkDevices()
        // cleared them.
        env.state.canRecord = env.state.canPlay = true;
        QElapsedTimer clock;
        clock.start();
        checkDevices(env.state, services);
        QVERIFY(!env.state.canRecord);
        QVERIFY(!env.state.canPlay);
        QVERIFY(!device.startRecording(WaveFormat{}, 15000));
        QVERIFY(!device.playRecording(QByteArray(100, char(128)), WaveFormat{}));
        // One limit covers the count, the recording attempt and the playing attempt together, so
        // none of them may sit waiting for a server.
        QVERIFY(clock.elapsed() < 1500);
    }

    void theTestServerHasAMicrophoneAndALoudspeaker() {
        SKIP_WITHOUT_SOUND_SERVER();
        PulseWaveDevice device;
        const DeviceCounts counts = device.countDevices();
        QVERIFY(counts.inputs >= 1); // the sine source; the sink's monitor does not count
        QVERIFY(counts.outputs >= 1);
        TestEnv env;
        Services services{env.dialogs, env.clock,  env.desktop, env.keyboard,
                          env.audio,   env.random, device};
        checkDevices(env.state, services);
        QVERIFY(env.state.canRecord);
        QVERIFY(env.state.canPlay);
    }

    void countsWithoutHoldingTheThread() {
        SKIP_WITHOUT_SOUND_SERVER();
        PulseWaveDevice device;
        TestEnv env;
        Services services{env.dialogs, env.clock,  env.desktop, env.keyboard,
                          env.audio,   env.random, device};
        int answers = 0;
        QObject screen;
        checkDevicesLater(env.state, services, &screen, [&] { ++answers; });
        // The first answer arrives through the event loop, which this macro keeps running until
        // the count reaches 1.
        QTRY_COMPARE(answers, 1);
        QVERIFY(env.state.canRecord);
        QVERIFY(env.state.canPlay);
        // Asked again, the known answer comes at once, and the fresh one only if it differs.
        checkDevicesLater(env.state, services, &screen, [&] { ++answers; });
        // No events are processed between the call and this line, so the second answer must have
        // been given inside checkDevicesLater() itself.
        QCOMPARE(answers, 2);
        // Leaves time for a fresh count to come in. The devices have not changed, so it must not
        // produce a third answer.
        QTest::qWait(500);
        QCOMPARE(answers, 2);
        // A screen that has gone before the answer hears nothing.
        PulseWaveDevice other;
        Services otherServices{env.dialogs, env.clock,  env.desktop, env.keyboard,
                               env.audio,   env.random, other};
        auto gone = std::make_unique<QObject>();
        checkDevicesLater(env.state, otherServices, gone.get(), [&] { ++answers; });
        // Read after the request and before the screen is destroyed, so only an answer delivered
        // later would change the count.
        const int before = answers;
        // The screen goes before the event loop runs again, so an answer still on its way finds
        // its receiver gone.
        gone.reset();
        QTest::qWait(500);
        QCOMPARE(answers, before);
    }

    void recordsAToneToAWaveFile_data() {
        QTest::addColumn<QString>("set");
        QTest::addColumn<int>("bits");
        QTest::addColumn<int>("rate");
        QTest::addColumn<int>("limit");
        QTest::newRow("low")
            << "set mysound  bitspersample 8  samplespersec 11025 time format bytes" << 8 << 11025
            << 15000;
        QTest::newRow("high, long word")
            << "set mysound bitspersample 16 samplespersec 22050 time format bytes" << 16 << 22050
            << 96000;
    }
    void recordsAToneToAWaveFile() {
        SKIP_WITHOUT_SOUND_SERVER();
        QFETCH(QString, set);
        QFETCH(int, bits);
        QFETCH(int, rate);
        QFETCH(int, limit);
        QTemporaryDir folder;
        PulseWaveDevice device;
        // The commands sent below drive the real device, and the interpreter's folder is where the
        // save command puts its file.
        WaveAudioInterpreter mci(device, folder.path());
        QCOMPARE(mci.send("open new type waveaudio alias mysound").error, 0);
        QCOMPARE(mci.send(set).error, 0);
        QElapsedTimer clock;
        clock.start();
        QCOMPARE(mci.send(QString("record mysound to %1").arg(limit)).error, 0);
        // Bytes become seconds through the sample size and the rate, for one channel: 15000 / 1 /
        // 11025 is about 1.36 s, and 96000 / 2 / 22050 about 2.18 s.
        const double seconds = double(limit) / (bits / 8) / rate;
        // Recording goes on by itself: the command does not wait for the recording to fill.
        QVERIFY2(clock.elapsed() < seconds * 1000 / 2,
                 qPrintable(QString::number(clock.elapsed())));
        // The device stops by itself at the byte limit.
        // (The test microphone hands its sound over in large blocks, so the time this takes
        // says little.)
        QTRY_VERIFY_WITH_TIMEOUT(mci.send("status mysound mode").text == "stopped",
                                 int(seconds * 1000) + 5000);
        // The length is in bytes because the set command chose that time format, and it must match
        // the limit exactly, with no surplus from the last block.
        QCOMPARE(mci.send("status mysound length").text, QString::number(limit));

        clock.restart();
        QCOMPARE(mci.send("play mysound from 1 wait").error, 0);
        // With "wait" the command returns only after the sound has played. The 100 ms of slack
        // allows for a slightly early return: the low row must take at least about 1260 ms.
        QVERIFY(clock.elapsed() >= seconds * 1000 - 100);

        // Saving comes before closing, while the alias still stands for the recording.
        QCOMPARE(mci.send("save mysound tmpsnd.wav").error, 0);
        QCOMPARE(mci.send("close mysound").error, 0);
        const std::optional<WaveSound> saved = readWaveFile(folder.filePath("tmpsnd.wav"));
        QVERIFY(saved);
        QCOMPARE(saved->bitsPerSample, bits);
        QCOMPARE(saved->samplesPerSec, rate);
        QCOMPARE(saved->channels, 1);
        // One channel makes a frame one sample: 96000 bytes at 16 bits are 48000 frames, and 15000
        // bytes at 8 bits are 15000.
        QCOMPARE(saved->frames(), qint64(limit / (bits / 8)));
        // A plain PCM wave file has 44 bytes of headers before the samples, so the low row's file
        // is 15044 bytes long.
        QCOMPARE(QFileInfo(folder.filePath("tmpsnd.wav")).size(), qint64(44 + limit));

        // The test microphone plays 440 Hz: count the rising zero crossings of the last second.
        const QVector<qint16>& s = saved->samples;
        // Starts one second before the end, at 15000 - 11025 = 3975 for the low row. The lower
        // bound of 1 keeps s[i - 1] inside the vector if the recording is shorter than a second.
        const qsizetype from = std::max<qsizetype>(1, s.size() - rate);
        int crossings = 0;
        double energy = 0;
        for (qsizetype i = from; i < s.size(); ++i) {
            // A step from below zero to zero or above happens once in each cycle, so the number of
            // steps divided by the time is the frequency.
            if (s[i - 1] < 0 && s[i] >= 0)
                ++crossings;
            energy += double(s[i]) * s[i];
        }
        // Comes to exactly one second in both rows, so 440 crossings mean 440 Hz. The check allows
        // 15 Hz either way.
        const double span = double(s.size() - from) / rate;
        const double frequency = crossings / span;
        QVERIFY2(std::abs(frequency - 440) < 15, qPrintable(QString::number(frequency)));
        // The root mean square must show a clear tone, since faint noise could also cross zero
        // often. Both sample sizes are held to the same threshold.
        QVERIFY(std::sqrt(energy / double(s.size() - from)) > 1000);
    }

    void theRecorderSavesARecordingOfEachQuality_data() {
        QTest::addColumn<int>("quality");
        QTest::addColumn<bool>("pending");
        QTest::newRow("low") << 0 << false;
        QTest::newRow("high, weekly list entry open") << 1 << true;
    }
    void theRecorderSavesARecordingOfEachQuality() {
        SKIP_WITHOUT_SOUND_SERVER();
        QFETCH(int, quality);
        QFETCH(bool, pending);
        PulseWaveDevice device;
        TestEnv env;
        Services services{env.dialogs, env.clock,  env.desktop, env.keyboard,
                          env.audio,   env.random, device};
        env.state.currentName = "Anna";
        // The recording is looked for in the folder named after the current player, so that folder
        // is made before the recorder opens.
        QDir(env.folder.path()).mkpath("Anna");
        env.state.soundQuality = quality;
        SoundRecorder recorder(env.state, services, SoundRecorder::Mode::Word, "le café",
                               pending ? SoundKeeping::Pending : SoundKeeping::Kept);
        recorder.show();
        QCoreApplication::processEvents();
        QVERIFY(env.state.canRecord);
        QTest::mouseClick(recorder.findChild<QPushButton*>("btnRecord"), Qt::LeftButton);
        // Advances the scripted clock by 1280 ms, which makes the 8 ticks checked below. The
        // device records in real time, so the next line waits for it separately.
        env.clock.advance(8 * 160);
        QTRY_VERIFY_WITH_TIMEOUT(!device.isRecording(), 8000);
        QTest::mouseClick(recorder.findChild<QPushButton*>("Command1"), Qt::LeftButton);
        QVERIFY(recorder.isClosing());
        QCOMPARE(recorder.ticks(), 8);

        // A pending recording is kept under a .tmp name, while one that is kept at once gets its
        // .wav name straight away.
        const QString file = env.path(pending ? "Anna/le café.tmp" : "Anna/le café.wav");
        const std::optional<WaveSound> saved = readWaveFile(file);
        QVERIFY(saved);
        QCOMPARE(saved->bitsPerSample, quality ? 16 : 8);
        QCOMPARE(saved->samplesPerSec, quality ? 22050 : 11025);
        QCOMPARE(saved->channels, 1);
        // Low quality is 15000 frames of one byte, about 1.36 s. High quality is 30000 frames of
        // two bytes, so 60000 bytes and the same length of time.
        QCOMPARE(saved->frames(), qint64(quality ? 30000 : 15000));
        // One file in the folder and no tmpsnd.wav left behind show that the working file does not
        // outlast the save.
        QCOMPARE(QDir(env.path("Anna")).entryList(QDir::Files).size(), 1);
        QVERIFY(!QFile::exists(env.path("tmpsnd.wav")));
    }

    void stoppingEndsARecordingEarly() {
        SKIP_WITHOUT_SOUND_SERVER();
        PulseWaveDevice device;
        QVERIFY(device.startRecording(WaveFormat{16, 22050, 1}, 96000)); // over two seconds
        QTest::qWait(400);
        QElapsedTimer clock;
        clock.start();
        device.stopRecording();
        // It did not wait for the rest of the recording (more than a second and a half).
        QVERIFY2(clock.elapsed() < 1000, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(!device.isRecording());
        const qsizetype got = device.recording().size();
        // What was recorded before the stop is kept, and it is less than the limit. At full speed
        // 400 ms would be about 22050 * 2 * 0.4 = 17640 bytes.
        QVERIFY2(got > 0 && got < 96000, qPrintable(QString::number(got)));
        // A 16-bit mono frame takes two bytes, so an odd size would mean that the stop had split a
        // sample.
        QCOMPARE(got % 2, 0);
    }
};

// The recorder is a window with buttons to click, so this test needs the full application object
// and not the guiless one.
QTEST_MAIN(TestPulseWaveDevice)
#include "TestPulseWaveDevice.moc"
