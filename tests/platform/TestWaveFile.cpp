// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WaveFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

namespace {

// A PCM wave header whose data chunk claims dataBytes, followed by present bytes of sound.
QByteArray waveHeader(quint32 rate, quint16 channels, quint32 dataBytes, int present) {
    auto u32 = [](quint32 v) {
        QByteArray b(4, 0);
        qToLittleEndian(v, b.data());
        return b;
    };
    auto u16 = [](quint16 v) {
        QByteArray b(2, 0);
        qToLittleEndian(v, b.data());
        return b;
    };
    const quint16 align = channels * 2;
    QByteArray fmt = u16(1) + u16(channels) + u32(rate) + u32(rate * align) + u16(align) + u16(16);
    QByteArray body = "WAVE" + QByteArray("fmt ") + u32(fmt.size()) + fmt + "data" +
                      u32(dataBytes) + QByteArray(present, '\x10');
    return "RIFF" + u32(body.size()) + body;
}

} // namespace

class TestWaveFile : public QObject {
    Q_OBJECT
  private slots:
    void readsWhatTheFileHolds() {
        QTemporaryDir dir;
        const QString path = dir.filePath("a.wav");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(waveHeader(8000, 2, 4000 * 4, 4000 * 4));
        f.close();
        const auto sound = readWaveFile(path);
        QVERIFY(sound);
        QCOMPARE(sound->channels, 2);
        QCOMPARE(sound->frames(), 4000);
        QCOMPARE(sound->bitsPerSample, 16);
    }

    void headerClaimingMoreThanTheFileHoldsIsBounded() {
        // A header that claims a gigabyte of sound at a high rate, followed by 100 bytes.
        QTemporaryDir dir;
        const QString path = dir.filePath("claim.wav");
        QFile f(path);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(waveHeader(20'000'000, 1, 0x7FFFFFF0u, 100));
        f.close();
        const auto sound = readWaveFile(path);
        if (sound) {
            QVERIFY(sound->frames() <= 50);
            // Memory follows what was read, not the claim.
            QVERIFY(sound->samples.capacity() < 1'000'000);
        }
    }
};

QTEST_GUILESS_MAIN(TestWaveFile)
#include "TestWaveFile.moc"
