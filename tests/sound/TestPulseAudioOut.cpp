// Tarnwick's Spelling and Word Games
#include "PulseAudioOut.h"
#include "SoundServerGuard.h"
#include "WaveFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTest>

namespace {
QString effect(const QString& name) {
    return QDir(qEnvironmentVariable("TW_PROGRAM_FOLDER")).filePath(name + ".wav");
}
double lengthOf(const QString& name) {
    return readWaveFile(effect(name))->seconds();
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
            QVERIFY(!out.play(effect("3"), true));
            QVERIFY(out.play(effect("3"), false)); // the file is fine; the worker gives up
            out.stop();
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
        QVERIFY(clock.elapsed() < 300); // returns at once
        QTest::qWait(300);
        // "3" has nearly two seconds to go: starting the click must not wait for them.
        clock.restart();
        QVERIFY(out.play(effect("2"), false));
        QVERIFY2(clock.elapsed() < 300, qPrintable(QString::number(clock.elapsed())));
        clock.restart();
        QVERIFY(out.play(effect("r"), true));
        const double took = clock.elapsed() / 1000.0;
        QVERIFY2(took >= lengthOf("r") - 0.05 && took < lengthOf("r") + 1.0,
                 qPrintable(QString::number(took)));
        clock.restart();
        QVERIFY(out.play(effect("6"), false));
        out.stop();
        QVERIFY(clock.elapsed() < 300);
    }
};

QTEST_GUILESS_MAIN(TestPulseAudioOut)
#include "TestPulseAudioOut.moc"
