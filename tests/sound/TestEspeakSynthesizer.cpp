// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataFile.h"
#include "EspeakSynthesizer.h"
#include "PulseAudioOut.h"
#include "SoundServerGuard.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <pulse/simple.h>

#include <cmath>
#include <thread>

namespace {

// A stop flag that is never set, for render() calls that should run to the end.
// theVoicesDifferAndNothingIsMadeOnceStopped() passes one that is already true to get the
// opposite.
const std::atomic_bool kGoOn{false};

// The loudest sample.
int peakOf(const QVector<qint16>& samples) {
    // Starting at 0 means an empty vector has a peak of 0, the same as pure silence.
    int peak = 0;
    // Each sample is widened to int before abs(), because the magnitude of -32768 does not fit in
    // a qint16.
    for (qint16 s : samples)
        peak = std::max(peak, std::abs(int(s)));
    return peak;
}

// What the test server's loudspeaker plays, taken from its monitor for ms milliseconds.
QVector<qint16> listen(int ms, const std::function<void()>& meanwhile) {
    const pa_sample_spec format{PA_SAMPLE_S16LE, 22050, 1};
    int error = 0;
    pa_simple* in = pa_simple_new(nullptr, "Tarnwick test", PA_STREAM_RECORD, "speaker.monitor",
                                  "listening", &format, nullptr, nullptr, &error);
    if (!in)
        return {};
    // Multiplying before dividing keeps the precision: 2500 ms gives 22050 * 2500 / 1000 = 55125
    // samples, while 22050 / 1000 alone would round down to 22. The vector gets its full size here
    // because the read fills it in place.
    QVector<qint16> heard(22050 * ms / 1000);
    // pa_simple_read blocks until the whole buffer is full, so it needs a thread of its own for
    // the monitor to be read while meanwhile() makes the sound.
    std::thread taking([&] {
        pa_simple_read(in, heard.data(), std::size_t(heard.size()) * sizeof(qint16), &error);
    });
    meanwhile();
    // The thread uses in, heard and error by reference, so it must end before the stream is freed
    // and the samples are returned. The call therefore lasts for the whole window even when
    // meanwhile() finishes early.
    taking.join();
    pa_simple_free(in);
    return heard;
}

} // namespace

/// Speech from the real library and its voice data, played through a real sound server.
class TestEspeakSynthesizer : public QObject {
    Q_OBJECT
  private slots:
    // First: the library loads once per process, and only a load that fails can be tried again.
    void missingOrBrokenVoiceDataIsReported_data() {
        QTest::addColumn<QByteArray>("garbage"); // written as every data file; empty: none
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("broken") << QByteArray(4000, '\x5a');
    }
    void missingOrBrokenVoiceDataIsReported() {
        QFETCH(QByteArray, garbage);
        QTemporaryDir data;
        // The "missing" row leaves the folder empty. The "broken" row writes five files of 4000
        // equal bytes, each closed when its QFile goes out of scope and so complete on disk before
        // the synthesizer looks.
        if (!garbage.isEmpty())
            for (const char* name :
                 {"phontab", "phonindex", "phondata", "intonations", "en_dict"}) {
                QFile f(data.filePath(name));
                QVERIFY(f.open(QIODevice::WriteOnly));
                f.write(garbage);
            }
        SilentAudioOut out;
        EspeakSynthesizer speech(out, data.path());
        QVERIFY(!speech.available());
        QVERIFY2(speech.problem().contains("espeak-ng-data"), qPrintable(speech.problem()));
        // Without voice data even a sound that is not waited for is refused. That differs from a
        // missing server, where the unwaited call in noSoundServerMeansSilenceWithoutWaiting() is
        // accepted.
        QVERIFY(!speech.say("cat", "en-gb", true));
        QVERIFY(!speech.say("cat", "en-us", false));
        QVERIFY(!speech.render("cat", "en-gb", kGoOn));
    }

    void wordsAndPhrasesAreSpoken_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("voice");
        QTest::newRow("ten letters, UK") << "strawberry"
                                         << "en-gb";
        QTest::newRow("ten letters, US") << "strawberry"
                                         << "en-us";
        // Words come from the files' code page: é is byte E9 there.
        QTest::newRow("accented") << datafile::decode1252("caf\xe9 na\xefve") << "en-gb";
        QTest::newRow("phrase") << "ice cream"
                                << "en-us";
        QTest::newRow("24 letters") << "antidisestablishmentaris"
                                    << "en-gb";
    }
    void wordsAndPhrasesAreSpoken() {
        QFETCH(QString, text);
        QFETCH(QString, voice);
        SilentAudioOut out;
        EspeakSynthesizer speech(out);
        QVERIFY2(speech.available(), qPrintable(speech.problem()));
        const std::optional<WaveSound> sound = speech.render(text, voice, kGoOn);
        QVERIFY(sound);
        QCOMPARE(sound->channels, 1);
        // The bounds are wide enough for every row, from a single word to the 24 letters, and
        // still catch an empty or runaway result.
        QVERIFY(sound->seconds() > 0.2 && sound->seconds() < 6);
        QVERIFY(peakOf(sound->samples) > 2000);
    }

    void theVoicesDifferAndNothingIsMadeOnceStopped() {
        SilentAudioOut out;
        EspeakSynthesizer speech(out);
        QVERIFY(speech.available());
        const auto uk = speech.render("tomato", "en-gb", kGoOn);
        const auto us = speech.render("tomato", "en-us", kGoOn);
        QVERIFY(uk && us);
        QVERIFY(uk->samples != us->samples);
        // Text of nothing but spaces yields no sound at all, not an empty one.
        QVERIFY(!speech.render("   ", "en-gb", kGoOn));
        // The flag is set before the call, so the same word and voice that succeeded above now
        // give nothing.
        const std::atomic_bool stopped{true};
        QVERIFY(!speech.render("tomato", "en-gb", stopped));
    }

    void noSoundServerMeansSilenceWithoutWaiting() {
        // Declared first and so destroyed last: the output and the synthesizer are gone before the
        // old server address comes back.
        NoSoundServer none;
        PulseAudioOut out;
        EspeakSynthesizer speech(out);
        QElapsedTimer clock;
        clock.start();
        QVERIFY(!speech.say("strawberry", "en-gb", true));
        QVERIFY(speech.say("strawberry", "en-gb", false)); // the worker finds no server
        QVERIFY2(clock.elapsed() < 1500, qPrintable(QString::number(clock.elapsed())));
    }

    void theLoudspeakerPlaysASpokenWord() {
        SKIP_WITHOUT_SOUND_SERVER();
        PulseAudioOut out;
        EspeakSynthesizer speech(out);
        QVERIFY(speech.available());
        // Waited: returns once heard, so everything lands inside the listening window.
        qint64 took = -1;
        // A QVERIFY that fails inside the lambda leaves only the lambda, so took stays -1 and the
        // range check after listen() fails the test as well.
        const QVector<qint16> heard = listen(2500, [&] {
            QElapsedTimer clock;
            clock.start();
            QVERIFY(speech.say("strawberry", "en-gb", true));
            took = clock.elapsed();
        });
        // More than 300 ms shows that say() waited for the word, and less than 2500 ms that it
        // ended within the time listen() records.
        QVERIFY2(took > 300 && took < 2500, qPrintable(QString::number(took)));
        QVERIFY2(peakOf(heard) > 1000, qPrintable(QString::number(peakOf(heard))));

        // Not waited: returns at once, and the next sound cuts it off.
        QElapsedTimer clock;
        clock.start();
        QVERIFY(speech.say("a much longer phrase than any spelling word", "en-us", false));
        QVERIFY2(clock.elapsed() < 50, qPrintable(QString::number(clock.elapsed())));
        // Gives the phrase time to start, so that stop() has a playing sound to cut off.
        QTest::qWait(300);
        out.stop();
        // Lets sound already handed to the server run out before the monitor is read again.
        QTest::qWait(300);
        const QVector<qint16> after = listen(500, [] {});
        QVERIFY2(peakOf(after) < 100, qPrintable(QString::number(peakOf(after))));
    }
};

QTEST_GUILESS_MAIN(TestEspeakSynthesizer)
#include "TestEspeakSynthesizer.moc"
