// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CertificateScreen.h"
#include "ScriptedServices.h"
#include "SoundPlayer.h"

#include <QLabel>
#include <QTest>

#include <optional>

namespace {
// Looks the label up by object name. The label must exist, as the pointer found is used directly.
QString label(const QWidget& screen, const char* name) {
    return screen.findChild<QLabel*>(name)->text();
}

// A perfect test of person, shown to the child as displayName.
ExerciseResults perfectTest(const QString& person, const QString& displayName) {
    // Fields not set here keep the defaults of ExerciseResults.
    ExerciseResults results;
    results.person = person;
    results.displayName = displayName;
    results.mode = ExerciseMode::Test;
    results.runSize = 3;
    return results;
}
} // namespace

// Notes the sounds played by the time the window first painted.
class PaintWatch : public QObject {
  public:
    // Keeps a reference to the audio, which must therefore outlive the watch.
    explicit PaintWatch(const ScriptedAudio& audio) : audio_(audio) {}
    // Empty until a paint arrives, which tells "never painted" apart from "painted before any
    // sound", where it holds an empty list.
    std::optional<QStringList> soundsAtFirstPaint;
    bool eventFilter(QObject*, QEvent* event) override {
        // A filter sees the event before the window does, so this is what had been played as the
        // first paint began. Later paints leave it alone.
        if (event->type() == QEvent::Paint && !soundsAtFirstPaint)
            soundsAtFirstPaint = audio_.names();
        // Returning true would swallow the event, and the window would never paint.
        return false;
    }

  private:
    const ScriptedAudio& audio_;
};

// Builds a certificate from made-up results and checks its wording, its sounds, what OK does to
// the program state, and what goes to the printer. Each run has a fresh TestEnv, whose scripted
// clock, audio, dialogs and printer stand behind the screen. The state must be filled in before
// the screen is built and shown, as it decides what appears.
class TestCertificateScreen : public QObject {
    Q_OBJECT
  private slots:
    // The name line appears only for a person. Group names in either case and a word list's name
    // get the general "Well done!" and an empty line, even when a display name was given.
    void texts_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("displayName");
        QTest::addColumn<QString>("welldone");
        QTest::addColumn<QString>("nameLine");
        QTest::newRow("Tom") << "tom"
                             << "Tom"
                             << "Well Done"
                             << "Tom!";
        QTest::newRow("group") << "group1"
                               << ""
                               << "Well done!"
                               << "";
        QTest::newRow("Group in capitals") << "GroupB"
                                           << "GroupB"
                                           << "Well done!"
                                           << "";
        QTest::newRow("word list name") << "Easy"
                                        << "Easy"
                                        << "Well done!"
                                        << "";
        QTest::newRow("no name shown") << "(x)"
                                       << ""
                                       << "Well done!"
                                       << "";
    }
    void texts() {
        QFETCH(QString, name);
        QFETCH(QString, displayName);
        QFETCH(QString, welldone);
        QFETCH(QString, nameLine);
        TestEnv env;
        SoundPlayer sound(env.state, env.services);
        // The label carries the date, so the clock is fixed: 5 March 2027 must read "5 March",
        // without a leading zero or the year.
        env.clock.setWallClock(QDateTime(QDate(2027, 3, 5), QTime(10, 0)));
        env.state.currentName = name;
        CertificateScreen screen(perfectTest(name, displayName), env.state, env.services, sound);
        QCOMPARE(screen.objectName(), QStringLiteral("wingrat"));
        QCOMPARE(label(screen, "Label2"), QStringLiteral("Test Result"));
        QCOMPARE(label(screen, "Label3"), welldone);
        QCOMPARE(label(screen, "Label1"), nameLine);
        QCOMPARE(label(screen, "Label4"),
                 QStringLiteral("You got all your spellings right on 5 March"));
    }

    void fanfareAndOk() {
        TestEnv env;
        SoundPlayer sound(env.state, env.services);
        // A chosen name is set up so that the checks after the OK click can see it being cleared.
        env.state.currentName = QStringLiteral("tom");
        env.state.nameSelected = true;
        CertificateScreen screen(perfectTest(QStringLiteral("tom"), QStringLiteral("Tom")),
                                 env.state, env.services, sound);
        // The waited fanfare holds the thread, so the certificate must be on screen before it.
        PaintWatch watch(env.audio);
        // The filter must be in place before show, or the first paint could be missed.
        screen.installEventFilter(&watch);
        screen.show();
        // Keeps the event loop running until both sounds have been played in this order, which
        // also gives the window its chance to paint.
        QTRY_COMPARE(env.audio.names(), (QStringList{"v", "7"}));
        QVERIFY(watch.soundsAtFirstPaint.has_value());
        // Only "7" is barred before the first paint; "v" may come on either side of it.
        QVERIFY(!watch.soundsAtFirstPaint->contains(QStringLiteral("7")));
        auto* ok = screen.findChild<QWidget*>("Picture5(3)");
        QVERIFY(ok->isVisible());
        // This button exists but stays hidden, since printCertificate is not set in this test.
        QVERIFY(!screen.findChild<QWidget*>("Picture5(6)")->isVisible());
        // Alone, OK stands in the middle.
        QVERIFY(std::abs(ok->geometry().center().x() - screen.width() / 2) < 10);
        // OK closes the certificate and also clears the chosen name, so both are checked after the
        // click.
        QTest::mouseClick(ok, Qt::LeftButton);
        QVERIFY(!screen.isVisible());
        QVERIFY(env.state.currentName.isEmpty());
        QVERIFY(!env.state.nameSelected);
    }

    void printsItsPicture() {
        TestEnv env;
        SoundPlayer sound(env.state, env.services);
        env.state.currentName = QStringLiteral("tom");
        // This switch makes the print button appear to the left of OK.
        env.state.printCertificate = true;
        CertificateScreen screen(perfectTest(QStringLiteral("tom"), QStringLiteral("Tom")),
                                 env.state, env.services, sound);
        screen.show();
        auto* print = screen.findChild<QWidget*>("Picture5(6)");
        auto* ok = screen.findChild<QWidget*>("Picture5(3)");
        QVERIFY(print->isVisible());
        QVERIFY(print->x() < ok->x());
        // The dialog comes up during the click itself, so it has to be expected beforehand.
        env.dialogs.expect(QStringLiteral("Please check that your printer is ready."));
        QTest::mouseClick(print, Qt::LeftButton);
        QVERIFY(env.dialogs.allShown());
        // A 19 cm wide page: the picture fills the width, its top 1/40 of the page down.
        const double height = std::round(4020.0 / 7425.0 * 19.0 * 567) / 567;
        // The height works out as 4020 / 7425 x 19 x 567 = 5832.65, rounded to 5833 and divided by
        // 567, about 10.29 cm. The top is 27.7 / 40 = 0.6925 cm. The picture's pixel size is that
        // of the whole screen.
        QCOMPARE(env.printer.log, (QStringList{"begin", "line ",
                                               QStringLiteral("image %1x%2 at 0,%3 size 19x%4")
                                                   .arg(screen.width())
                                                   .arg(screen.height())
                                                   .arg(27.7 / 40)
                                                   .arg(height),
                                               "end"}));
        QVERIFY(print->isVisible() && ok->isVisible());
        QVERIFY(!screen.findChild<QWidget*>("Label22")->isVisible());

        // Starts the failing case with an empty log. With no printer available, the ready message
        // must still come first and the error after it.
        env.printer.log.clear();
        env.printer.available = false;
        env.dialogs.expect(QStringLiteral("Please check that your printer is ready."));
        env.dialogs.expect(QStringLiteral("Error - unable to print certificate."));
        screen.printClicked();
        QVERIFY(env.dialogs.allShown());
        // A failed print must leave both buttons showing, so the child can try again or press OK.
        QVERIFY(print->isVisible() && ok->isVisible());
    }
};

// The screen is made of widgets, so a full application is needed here.
QTEST_MAIN(TestCertificateScreen)
#include "TestCertificateScreen.moc"
