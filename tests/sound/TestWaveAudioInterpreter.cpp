// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScriptedWaveDevice.h"
#include "WaveAudioInterpreter.h"
#include "WaveFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using E = WaveAudioInterpreter;

// Drives the interpreter through text commands and checks both ends: the error code and text of
// each reply, and what reached the scripted device and the folder. Each test function, or row of
// one, builds its own temporary folder, device and interpreter, so no open alias, format or
// recording carries over. Inside a test the order of commands matters, because the expected errors
// depend on whether the alias is open and something has been recorded.
class TestWaveAudioInterpreter : public QObject {
    Q_OBJECT
  private slots:
    // The limit counts bytes, so the time it allows depends on the format: 15000 bytes at 11025
    // bytes a second and 60000 at 22050 x 2 both last about 1.36 seconds, while 96000 gives about
    // 2.18.
    void recordsPlaysAndSavesAtEachQuality_data() {
        QTest::addColumn<QString>("set");
        QTest::addColumn<QString>("bits");
        QTest::addColumn<int>("limit");
        QTest::addColumn<int>("rate");
        // The doubled spaces in this command are deliberate: a run of spaces has to separate words
        // just as one does.
        QTest::newRow("low")
            << "set mysound  bitspersample 8  samplespersec 11025 time format bytes"
            << "8" << 15000 << 11025;
        QTest::newRow("high")
            << "set mysound bitspersample 16 samplespersec 22050 time format bytes"
            << "16" << 60000 << 22050;
        QTest::newRow("high, long word")
            << "set mysound bitspersample 16 samplespersec 22050 time format bytes"
            << "16" << 96000 << 22050;
    }
    void recordsPlaysAndSavesAtEachQuality() {
        QFETCH(QString, set);
        QFETCH(QString, bits);
        QFETCH(int, limit);
        QFETCH(int, rate);
        QTemporaryDir folder;
        ScriptedWaveDevice device;
        WaveAudioInterpreter mci(device, folder.path());
        // Closing an alias that was never opened is an error, yet it must not stop the open that
        // follows from succeeding.
        QCOMPARE(mci.send("close mysound").error, int(E::NotOpen));
        QCOMPARE(mci.send("open new type waveaudio alias mysound").error, 0);
        QCOMPARE(mci.send(set).error, 0);
        const MediaReply status = mci.send("status mysound bitspersample");
        QCOMPARE(status.error, 0);
        QCOMPARE(status.text, bits);
        QCOMPARE(mci.send(QString("record mysound to %1").arg(limit)).error, 0);
        QCOMPARE(device.starts.size(), 1);
        const WaveFormat format{bits.toInt(), rate, 1};
        QCOMPARE(device.starts.at(0).format, format); // mono, as the byte limits assume
        QCOMPARE(device.starts.at(0).limit, qint64(limit));
        QCOMPARE(mci.send("stop mysound").error, 0);
        // Byte 1 is the second sample at 8 bits, so 15000 recorded bytes play as 14999. At 16 bits
        // it is the upper half of the first sample, so the start falls back to byte 0 and all
        // 60000 play.
        QCOMPARE(mci.send("play mysound from 1 wait").error, 0);
        // Playing starts at the sample that holds byte 1.
        QCOMPARE(device.played.value(0).size(), bits == "8" ? limit - 1 : limit);
        QCOMPARE(device.playedFormats.value(0), format);
        QCOMPARE(mci.send("save mysound tmpsnd.wav").error, 0);
        QCOMPARE(mci.send("close mysound").error, 0);

        const std::optional<WaveSound> saved = readWaveFile(folder.filePath("tmpsnd.wav"));
        // Ends the test here if the file could not be read, so the lines below have a value to
        // look into.
        QVERIFY(saved);
        QCOMPARE(saved->samplesPerSec, rate);
        QCOMPARE(saved->channels, 1);
        QCOMPARE(saved->bitsPerSample, bits.toInt());
        // A frame is one byte at 8 bits mono and two at 16, so 15000 bytes give 15000 frames and
        // 60000 give 30000.
        QCOMPARE(saved->frames(), qint64(limit / format.blockAlign()));
        QFile file(folder.filePath("tmpsnd.wav"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        // In a RIFF file the tag and a four-byte size come first, which puts the WAVE tag at
        // offset 8.
        QVERIFY(bytes.startsWith("RIFF") && bytes.mid(8, 4) == "WAVE");
        QVERIFY(bytes.contains("data"));
        // The sound bytes are those recorded, unchanged.
        QVERIFY(bytes.endsWith(ScriptedWaveDevice::tone(format, limit)));
    }

    // Each command meets an interpreter with mysound open and nothing recorded. That state is why
    // a second open gives AliasInUse and a well-formed play or save gives NothingRecorded.
    void refusesWhatItDoesNotKnow_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<int>("error");
        QTest::newRow("empty") << "" << int(E::UnknownCommand);
        QTest::newRow("unknown verb") << "eject mysound" << int(E::UnknownCommand);
        QTest::newRow("open another type")
            << "open new type cdaudio alias cd" << int(E::UnknownCommand);
        QTest::newRow("open twice")
            << "open new type waveaudio alias mysound" << int(E::AliasInUse);
        QTest::newRow("other alias") << "status other bitspersample" << int(E::NotOpen);
        QTest::newRow("odd bits") << "set mysound bitspersample 12" << int(E::BadParameter);
        QTest::newRow("rate too high")
            << "set mysound samplespersec 500000" << int(E::BadParameter);
        QTest::newRow("time in ms")
            << "set mysound time format milliseconds" << int(E::BadParameter);
        QTest::newRow("unknown status") << "status mysound volume" << int(E::BadParameter);
        QTest::newRow("negative limit") << "record mysound to -5" << int(E::BadParameter);
        QTest::newRow("limit not a number") << "record mysound to lots" << int(E::BadParameter);
        // BadParameter is expected although nothing is recorded either: the form of the command is
        // judged before the state of the sound. The save rows with a bad name rely on the same
        // order.
        QTest::newRow("play without wait") << "play mysound from 1" << int(E::BadParameter);
        QTest::newRow("play before recording")
            << "play mysound from 1 wait" << int(E::NothingRecorded);
        QTest::newRow("save before recording")
            << "save mysound tmpsnd.wav" << int(E::NothingRecorded);
        // The file name must be a plain name inside the interpreter's folder, so both climbing out
        // with ".." and an absolute path are refused.
        QTest::newRow("save to a path") << "save mysound ../x.wav" << int(E::BadParameter);
        QTest::newRow("save to an absolute path")
            << "save mysound /tmp/x.wav" << int(E::BadParameter);
        QTest::newRow("save without a name") << "save mysound" << int(E::BadParameter);
    }
    void refusesWhatItDoesNotKnow() {
        QFETCH(QString, command);
        QFETCH(int, error);
        QTemporaryDir folder;
        ScriptedWaveDevice device;
        WaveAudioInterpreter mci(device, folder.path());
        // Mixed case and a double space are used on purpose. The rows and the last check say
        // mysound in lower case and must still reach this alias.
        QCOMPARE(mci.send("OPEN  new TYPE waveaudio alias MySound").error, 0);
        const MediaReply reply = mci.send(command);
        QCOMPARE(reply.error, error);
        QVERIFY(reply.text.isEmpty());
        // A refusal must have no side effects: no recording was started, and no file was left in
        // the folder.
        QVERIFY(device.starts.isEmpty());
        QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList());
        // The format is untouched by a refused "set".
        QCOMPARE(mci.send("status mysound bitspersample").text, QString("8"));
    }

    void failuresOfTheDeviceAreReported() {
        QTemporaryDir folder;
        ScriptedWaveDevice device;
        // The flags are changed on the device while the interpreter is using it, so one test can
        // cover both failures.
        device.recordingWorks = false;
        WaveAudioInterpreter mci(device, folder.path());
        mci.send("open new type waveaudio alias mysound");
        QCOMPARE(mci.send("record mysound to 15000").error, int(E::DeviceFailed));
        // A recording that failed to start leaves nothing to save, and the refused save must not
        // leave an empty file behind.
        QCOMPARE(mci.send("save mysound tmpsnd.wav").error, int(E::NothingRecorded));
        QVERIFY(!QFile::exists(folder.filePath("tmpsnd.wav")));

        device.recordingWorks = true;
        device.playingWorks = false;
        // The alias stays open after a device failure, so recording can be tried again without
        // another open.
        QCOMPARE(mci.send("record mysound to 15000").error, 0);
        QCOMPARE(mci.send("play mysound from 1 wait").error, int(E::DeviceFailed));

        // A folder that cannot take the file.
        WaveAudioInterpreter nowhere(device, folder.filePath("missing"));
        // The first interpreter still has mysound open on the same device, so this also shows that
        // aliases belong to one interpreter.
        nowhere.send("open new type waveaudio alias mysound");
        // This recording has to succeed, or the save would stop at NothingRecorded and never try
        // the folder.
        nowhere.send("record mysound to 100");
        QCOMPARE(nowhere.send("save mysound tmpsnd.wav").error, int(E::FileFailed));
    }

    void closingEndsTheRecordingAndAStartAgainIsFresh() {
        QTemporaryDir folder;
        ScriptedWaveDevice device;
        WaveAudioInterpreter mci(device, folder.path());
        mci.send("open new type waveaudio alias mysound");
        mci.send("set mysound bitspersample 16 samplespersec 22050 time format bytes");
        mci.send("record mysound to 60000");
        QCOMPARE(mci.send("status mysound length").text, QString("60000"));
        // Only the increase is checked, since the device may have been stopped before this point.
        const int stopsBefore = device.stops;
        QCOMPARE(mci.send("close mysound").error, 0);
        QVERIFY(device.stops > stopsBefore);
        QCOMPARE(mci.send("status mysound length").error, int(E::NotOpen));
        mci.send("open new type waveaudio alias mysound");
        // The 16 bits set earlier must not survive the close: a new open starts at 8 bits with a
        // length of 0.
        QCOMPARE(mci.send("status mysound bitspersample").text, QString("8"));
        QCOMPARE(mci.send("status mysound length").text, QString("0"));
    }
};

// No widgets are used here, so the test runs with a core application and needs no display.
QTEST_GUILESS_MAIN(TestWaveAudioInterpreter)
#include "TestWaveAudioInterpreter.moc"
