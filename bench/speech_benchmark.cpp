// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
// Speech benchmark (run by bench/speech-benchmark.sh under a private sound server):
// 1. the time from the call to the first piece of sound handed to the server, for a spoken
//    10-letter word and for a recording of the same word;
// 2. how long the user-interface thread is held by speaking a word without waiting while a
//    game clock (a 16 ms timer) runs.
#include "EspeakSynthesizer.h"
#include "PulseAudioOut.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

using Steady = std::chrono::steady_clock;

double msSince(Steady::time_point start, Steady::time_point end) {
    return std::chrono::duration<double, std::milli>(end - start).count();
}

double quantile(std::vector<double> v, double q) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[std::size_t(q * double(v.size() - 1) + 0.5)];
}

void wait(int ms) {
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int reps = argc > 1 ? std::max(3, atoi(argv[1])) : 30;
    const QString word = QStringLiteral("strawberry");

    PulseAudioOut out;
    std::atomic<Steady::time_point> heard{};
    out.setFirstWriteProbe([&heard] { heard.store(Steady::now()); });
    EspeakSynthesizer speech(out);
    if (!speech.available()) {
        std::fprintf(stderr, "%s\n", qPrintable(speech.problem()));
        return 1;
    }
    // The recording of the same word: the voice's own rendering, saved as a wave file.
    QTemporaryDir dir;
    const std::atomic_bool goOn{false};
    const auto rendered = speech.render(word, QStringLiteral("en-gb"), goOn);
    const QString recording = dir.filePath(word + QStringLiteral(".wav"));
    const QByteArray pcm(reinterpret_cast<const char*>(rendered->samples.constData()),
                         rendered->samples.size() * qsizetype(sizeof(qint16)));
    writeWaveFile(recording, pcm, WaveFormat{16, rendered->samplesPerSec, 1});

    // 1. Call to first frame handed to the server.
    auto firstFrame = [&](const std::function<bool()>& start) {
        heard.store(Steady::time_point{});
        const auto t0 = Steady::now();
        if (!start())
            return -1.0;
        QElapsedTimer limit;
        limit.start();
        while (heard.load() == Steady::time_point{} && limit.elapsed() < 3000)
            QThread::usleep(100);
        const double ms = msSince(t0, heard.load());
        out.stop();
        wait(150);
        return heard.load() == Steady::time_point{} ? -1.0 : ms;
    };
    std::vector<double> spoken, played, synthesis;
    for (int i = 0; i < reps; ++i) {
        played.push_back(firstFrame([&] { return out.play(recording, false); }));
        spoken.push_back(firstFrame([&] { return speech.say(word, "en-gb", false); }));
        const auto t0 = Steady::now();
        speech.render(word, QStringLiteral("en-gb"), goOn);
        synthesis.push_back(msSince(t0, Steady::now()));
    }
    if (*std::min_element(spoken.begin(), spoken.end()) < 0 ||
        *std::min_element(played.begin(), played.end()) < 0) {
        std::fprintf(stderr, "no sound reached the server: is a sound server running?\n");
        return 1;
    }
    const double spokenMedian = quantile(spoken, 0.5), playedMedian = quantile(played, 0.5);
    std::printf("first frame to the server, %d runs, word \"%s\" (10 letters):\n", reps,
                qPrintable(word));
    std::printf("  spoken:   median %.1f ms, 90%% %.1f ms, max %.1f ms\n", spokenMedian,
                quantile(spoken, 0.9), quantile(spoken, 1));
    std::printf("  recorded: median %.1f ms, 90%% %.1f ms, max %.1f ms\n", playedMedian,
                quantile(played, 0.9), quantile(played, 1));
    std::printf("  ratio spoken / recorded (medians): %.2f\n", spokenMedian / playedMedian);
    std::printf("  synthesis alone: median %.2f ms, max %.2f ms\n", quantile(synthesis, 0.5),
                quantile(synthesis, 1));

    // 2. The user-interface thread while a game clock runs: how long each call holds it, and
    // the longest gap between two ticks of a 16 ms timer. The voice changes between words,
    // which loads the other voice's dictionary (the slowest thing the library does).
    std::vector<double> calls;
    double longestGap = 0;
    auto last = Steady::now();
    QTimer clock;
    clock.setTimerType(Qt::PreciseTimer);
    QObject::connect(&clock, &QTimer::timeout, [&] {
        const auto now = Steady::now();
        longestGap = std::max(longestGap, msSince(last, now));
        last = now;
    });
    clock.start(16);
    // The same loop without speech first: what the machine's load alone does to the clock.
    double quietGap = 0;
    for (bool speaking : {false, true}) {
        wait(100);
        longestGap = 0;
        last = Steady::now();
        for (int i = 0; i < reps; ++i) {
            const auto t0 = Steady::now();
            if (speaking)
                speech.say(word, i % 2 ? QStringLiteral("en-us") : QStringLiteral("en-gb"), false);
            calls.push_back(msSince(t0, Steady::now()));
            wait(400);
        }
        if (!speaking) {
            quietGap = longestGap;
            calls.clear();
        }
    }
    clock.stop();
    std::printf("user-interface thread while a 16 ms game clock runs, %d words, voices "
                "alternating:\n",
                reps);
    std::printf("  say without waiting holds it: median %.3f ms, max %.3f ms (limit 16 ms)\n",
                quantile(calls, 0.5), quantile(calls, 1));
    std::printf("  longest gap between clock ticks: %.1f ms speaking, %.1f ms without speech\n",
                longestGap, quietGap);
    out.stop();
    return 0;
}
