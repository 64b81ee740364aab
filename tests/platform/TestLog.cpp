// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
// Each kind of failure reaches the log under its own category, as a warning a technician
// sees without turning anything on.
#include "DataFile.h"
#include "EspeakSynthesizer.h"
#include "QtPrinter.h"
#include "RunningCopy.h"
#include "ScriptedServices.h"
#include "WaveFile.h"

#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {
// Provokes failures one at a time and checks what reaches Qt's message handler. While a failure
// runs, keep() is installed as the handler and appends to the list logged, which both tests clear
// beforehand and look through afterwards. The earlier handler goes back before the list is judged,
// so the test's own output takes its usual way.
struct Logged {
    QtMsgType type;
    QString category;
    QString text;
};
QList<Logged> logged;

// Qt takes a plain function pointer here, which can't capture anything, so the messages go to a
// list outside the test. The category is copied into a QString because the context is only good
// during the call.
void keep(QtMsgType type, const QMessageLogContext& context, const QString& text) {
    logged.append({type, QString::fromLatin1(context.category), text});
}
} // namespace

class TestLog : public QObject {
    Q_OBJECT
  private slots:
    void eachFailureIsLoggedInItsCategory() {
        QTemporaryDir tmp;
        QFile notASound(tmp.filePath("beat1.wav"));
        QVERIFY(notASound.open(QIODevice::WriteOnly));
        notASound.write("not a wave file");
        notASound.close();
        ScriptedAudio audio;
        QTemporaryDir noVoices; // voice data that is missing

        // The lambdas hold references to the locals above and run only in the loop below, while
        // those still exist. A QVERIFY that fails inside one returns from that lambda alone, so
        // the loop still puts the handler back.
        const struct {
            const char* category;
            QtMsgType type;
            std::function<void()> fail;
        } cases[] = {
            {"tarnwick.data", QtWarningMsg,
             [&] { QVERIFY(!datafile::writeFile(tmp.filePath("missing"), "names_.dat", "x")); }},
            {"tarnwick.data", QtWarningMsg,
             [&] { QVERIFY(!datafile::readWholeFile(tmp.path(), "beat1.wav", 4)); }},
            {"tarnwick.sound", QtWarningMsg, [&] { QVERIFY(!readWaveFile(notASound.fileName())); }},
            {"tarnwick.speech", QtWarningMsg,
             [&] { QVERIFY(!EspeakSynthesizer(audio, noVoices.path()).available()); }},
            {"tarnwick.print", QtWarningMsg,
             [&] { QVERIFY(!QtPrinter(tmp.filePath("missing/out.pdf")).begin()); }},
            {"tarnwick.start", QtInfoMsg,
             [&] { QVERIFY(!runningcopy::askToShow(tmp.path(), 200)); }},
        };
        for (const auto& c : cases) {
            logged.clear();
            const QtMessageHandler before = qInstallMessageHandler(keep);
            c.fail();
            qInstallMessageHandler(before);
            // One message with the right category, the exact type and some text is enough; others
            // logged along the way do no harm.
            const bool found = std::any_of(logged.begin(), logged.end(), [&](const Logged& l) {
                return l.category == QLatin1String(c.category) && l.type == c.type &&
                       !l.text.isEmpty();
            });
            QVERIFY2(found, c.category);
        }
    }

    // A file that is simply not there is no failure: nothing reaches the log by default.
    void aMissingOptionalFileIsNotWarnedAbout() {
        QTemporaryDir tmp;
        logged.clear();
        const QtMessageHandler before = qInstallMessageHandler(keep);
        // The outcome is stored rather than checked here, since a failing QVERIFY would return
        // with keep() still installed.
        const bool read = datafile::readFile(tmp.path(), "speech.dat").has_value();
        qInstallMessageHandler(before);
        QVERIFY(!read);
        QVERIFY(logged.isEmpty());
    }
};

QTEST_MAIN(TestLog)
#include "TestLog.moc"
