// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PulseAudioOut.h"
#include "SoundServerGuard.h"
#include "WaveFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

namespace {
QString effect(const QString& name) {
    return QDir(qEnvironmentVariable("TW_PROGRAM_FOLDER")).filePath(name + ".wav");
}
double lengthOf(const QString& name) {
    return readWaveFile(effect(name))->seconds();
}
// A call that returns sooner than this did not wait for the effect "3" (about two seconds).
// Half its length leaves room for a busy machine that is slow to start or stop a stream.
qint64 notWaitingFor3() {
    return qint64(lengthOf("3") * 1000 / 2);
}
// The effects playing on the server now, as its own tool lists them; -1 without the tool.
int effectStreams() {
    QProcess pactl;
    pactl.start("pactl", {"list", "sink-inputs"});
    if (!pactl.waitForFinished(3000) || pactl.exitCode() != 0)
        return -1;
    return int(
        QString::fromUtf8(pactl.readAllStandardOutput()).count("media.name = \"sound effect\""));
}
} // namespace

/// Plays the shipped effects through a real sound server.
class TestPulseAudioOut : public QObject {
    Q_OBJECT
  private slots:
    void nothingHangsWithoutAServerOrFile() {
        PulseAudioOut out;
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!out.play(effect("missing"), true));
        QVERIFY(!out.play(effect("missing"), false));
        {
            NoSoundServer none;
            // Its worker has ended before the server address comes back.
            PulseAudioOut serverless;
            QVERIFY(!serverless.play(effect("3"), true));
            QVERIFY(serverless.play(effect("3"), false)); // the file is fine; the worker gives up
            serverless.stop();
        }
        QVERIFY2(clock.elapsed() < 1500, qPrintable(QString::number(clock.elapsed())));
    }

    void aWaitedSoundReturnsWhenHeard() {
        SKIP_WITHOUT_SOUND_SERVER();
        PulseAudioOut out;
        const double length = lengthOf("3");
        QElapsedTimer clock;
        clock.start();
        QVERIFY(out.play(effect("3"), true));
        const double took = clock.elapsed() / 1000.0;
        // The sound's length plus the server's latency (short buffers: well under a second).
        QVERIFY2(took >= length - 0.05 && took < length + 1.0, qPrintable(QString::number(took)));
    }

    void theNextSoundCutsOffOneStillPlaying() {
        SKIP_WITHOUT_SOUND_SERVER();
        PulseAudioOut out;
        QElapsedTimer clock;
        clock.start();
        QVERIFY(out.play(effect("3"), false));
        QVERIFY2(clock.elapsed() < notWaitingFor3(), qPrintable(QString::number(clock.elapsed())));
        QTest::qWait(300);
        // "3" has well over a second to go: starting the click must not wait for it.
        clock.restart();
        QVERIFY(out.play(effect("2"), false));
        QVERIFY2(clock.elapsed() < notWaitingFor3(), qPrintable(QString::number(clock.elapsed())));
        clock.restart();
        QVERIFY(out.play(effect("r"), true));
        const double took = clock.elapsed() / 1000.0;
        QVERIFY2(took >= lengthOf("r") - 0.05 && took < lengthOf("r") + 1.0,
                 qPrintable(QString::number(took)));
        clock.restart();
        QVERIFY(out.play(effect("3"), false));
        out.stop();
        QVERIFY2(clock.elapsed() < notWaitingFor3(), qPrintable(QString::number(clock.elapsed())));
    }

    void aSoundCutOffIsNoLongerHeard() {
        SKIP_WITHOUT_SOUND_SERVER();
        if (effectStreams() < 0)
            QSKIP("pactl is not available to list what the server plays.");
        PulseAudioOut out;
        QVERIFY(out.play(effect("3"), false));
        QTRY_COMPARE(effectStreams(), 1);
        // "3" has well over a second to go; the short click cuts it off and ends too.
        QVERIFY(out.play(effect("2"), false));
        QTRY_COMPARE_WITH_TIMEOUT(effectStreams(), 0, 1000);

        // Leaving the program while a sound plays neither hangs nor leaves it playing.
        QElapsedTimer clock;
        {
            PulseAudioOut leaving;
            QVERIFY(leaving.play(effect("3"), false));
            QTRY_COMPARE(effectStreams(), 1);
            clock.start();
        }
        QVERIFY2(clock.elapsed() < notWaitingFor3(), qPrintable(QString::number(clock.elapsed())));
        QCOMPARE(effectStreams(), 0);
    }
};

QTEST_GUILESS_MAIN(TestPulseAudioOut)
#include "TestPulseAudioOut.moc"
