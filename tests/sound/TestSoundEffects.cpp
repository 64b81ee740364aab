// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WaveFile.h"

#include <QDir>
#include <QTest>

#include <cmath>

/// The sound effects installed with the program.
class TestSoundEffects : public QObject {
    Q_OBJECT
  private slots:
    void eachEffectIsAShortLoudWave_data() {
        QTest::addColumn<QString>("name");
        const QStringList names{"2",     "3",     "4a",    "4b",    "5",     "6",
                                "7",     "8",     "9",     "b",     "b1",    "beat1",
                                "beat2", "beat3", "beat4", "beat5", "beat6", "beat7",
                                "beat8", "beat9", "r",     "s",     "v",     "w"};
        // Each file name is also the row name, so a failure names the effect and one effect can be
        // run alone.
        for (const QString& n : names)
            QTest::newRow(qPrintable(n)) << n;
    }
    void eachEffectIsAShortLoudWave() {
        QFETCH(QString, name);
        const QString folder = qEnvironmentVariable("TW_PROGRAM_FOLDER");
        // Checked first, so that a missing setting is reported as such and not as 24 unreadable
        // files.
        QVERIFY2(!folder.isEmpty(), "TW_PROGRAM_FOLDER is not set");
        const std::optional<WaveSound> sound = readWaveFile(QDir(folder).filePath(name + ".wav"));
        QVERIFY2(sound, qPrintable(name + ".wav cannot be read"));
        QCOMPARE(sound->samplesPerSec, 22050);
        QCOMPARE(sound->channels, 1);
        QCOMPARE(sound->bitsPerSample, 16);
        // At 22050 samples a second this means at least 441 samples, so the division by the sample
        // count below is never by zero.
        QVERIFY(sound->seconds() >= 0.02);
        QVERIFY(sound->seconds() < 2.5); // waited effects hold the screen
        // A peak of -1 dBFS is 32768 * 10^(-1/20), about 29204. The 0.1 dB tolerance accepts
        // roughly 28870 to 29540.
        int peak = 0;
        // A double, because the square of one loud sample is already near the limit of an int.
        double energy = 0;
        for (qint16 v : sound->samples) {
            peak = std::max(peak, std::abs(int(v)));
            energy += double(v) * v;
        }
        const double rms = std::sqrt(energy / sound->samples.size()) / 32768.0;
        // Peak-normalised to -1 dBFS, like every other effect.
        QVERIFY2(std::abs(20 * std::log10(peak / 32768.0) + 1) < 0.1,
                 qPrintable(QString::number(peak)));
        // Rejects an effect that has one loud peak but is otherwise almost silent: the average
        // level must exceed about 1638 of 32768.
        QVERIFY(rms > 0.05);
    }
};

QTEST_GUILESS_MAIN(TestSoundEffects)
#include "TestSoundEffects.moc"
