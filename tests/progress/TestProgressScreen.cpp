// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "HistoryFixtures.h"
#include "HistoryStore.h"
#include "ProgressScreen.h"
#include "ScriptedServices.h"

#include <QChart>
#include <QChartView>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QXYSeries>
#include <QtTest>

namespace {

// Drives ProgressScreen as a user would, with scripted dialogs and a printer that only keeps a
// log. A filled HistoryStore in the environment's folder supplies the chart, the table and the due
// label; printing and export are then started by clicks. Each dialog has to be announced to
// env.dialogs before the action that opens it. The other tests cover a printer that fails and a
// history file that was damaged before the screen opened.
const QString kPrintQuestion = QStringLiteral(
    "This will print out Anna's progress.\n\n Please check that your printer is ready.");

/// A history of two practices, three tests and 25 words got wrong once or more.
void fillHistory(HistoryStore& store) {
    // Makes word00 to word24, each wrong once in the test of the 13th. With dog and fox that is 27
    // missed words, enough to need a second printed page.
    QString misses;
    for (int i = 0; i < 25; ++i)
        misses += QStringLiteral(" -word%1=wrd%1").arg(i, 2, 10, QLatin1Char('0'));
    const QString history = QStringLiteral("01-05 W cat -dog=dgo;01-06 T cat -dog=dgo -fox;"
                                           "01-08 L -dog;01-12 T cat dog fox;01-13 T") +
                            misses;
    for (const StoredRun& run : parseHistory(history))
        QVERIFY(store.record(recordOf(run)));
}

} // namespace

class TestProgressScreen : public QObject {
    Q_OBJECT
  private slots:
    void showsPrintsAndExports() {
        TestEnv env;
        env.clock.setWallClock(QDateTime(QDate(2026, 1, 14), QTime(18, 0)));
        HistoryStore store(env.folder.path(), QDate(2026, 1, 14));
        fillHistory(store);
        ProgressScreen screen(env.state, env.services, store, "Anna");
        screen.show();
        QCOMPARE(screen.objectName(), QStringLiteral("progress"));

        auto* chart = screen.findChild<QChartView*>("Chart1");
        QVERIFY(chart);
        QList<int> counts;
        // The cast is valid only while every series in the chart is a QXYSeries, and the counts
        // rely on the order in which the series were added.
        for (QAbstractSeries* s : chart->chart()->series())
            counts << int(static_cast<QXYSeries*>(s)->count());
        QCOMPARE(counts, (QList<int>{3, 1, 1})); // tests, practice, learning
        auto* table = screen.findChild<QTableWidget*>("Grid1");
        QCOMPARE(table->rowCount(), 27);
        QCOMPARE(table->item(0, 0)->text(), QStringLiteral("dog"));
        // Wrong on the 5th, 6th and 8th makes 3. The last miss had no typed text, so "dgo" is the
        // only spelling shown.
        QCOMPARE(table->item(0, 1)->text(), QStringLiteral("3"));
        QCOMPARE(table->item(0, 2)->text(), QStringLiteral("dgo"));
        QCOMPARE(table->item(0, 3)->text(), QStringLiteral("12 Jan 2026"));
        // The label gives the full number, 25 + 2 = 27, not the twenty that a single review is
        // limited to. Words missed on the 13th are due on the 14th, so all of them count.
        QCOMPARE(screen.findChild<QLabel*>("Label3")->text(),
                 QStringLiteral("27 words due for review"));

        // The question opens during the click, so its answer has to be ready beforehand.
        env.dialogs.expect(kPrintQuestion, msg::Button::Ok);
        QTest::mouseClick(screen.findChild<QPushButton*>("Command1"), Qt::LeftButton);
        QCOMPARE(env.printer.log.filter("image").size(), 1);
        // Twenty words on the first page, the other seven on the next.
        const qsizetype page = env.printer.log.indexOf("page");
        const QStringList first =
            env.printer.log.mid(0, page).filter(QRegularExpression("^line \\d+\\. "));
        const QStringList second =
            env.printer.log.mid(page).filter(QRegularExpression("^line \\d+\\. "));
        QCOMPARE(first.size(), 20);
        QCOMPARE(second.size(), 7);
        QVERIFY(first.first().startsWith(
            "line 1. dog  -  wrong 3 times  (dgo)  -  last right 12 Jan 2026"));
        QCOMPARE(env.printer.log.last(), QStringLiteral("end"));

        const QString csv = env.path("anna.csv");
        env.dialogs.expectSaveFile(csv);
        QTest::mouseClick(screen.findChild<QPushButton*>("Command2"), Qt::LeftButton);
        QFile file(csv);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The saved file must match the model's export byte for byte, with no line ending changed
        // on the way to disk.
        QCOMPARE(file.readAll(), screen.model().csv());
        env.dialogs.expectSaveFile(QString()); // cancelled: nothing happens
        QTest::mouseClick(screen.findChild<QPushButton*>("Command2"), Qt::LeftButton);
    }

    void printerFailureIsReported() {
        TestEnv env;
        HistoryStore store(env.folder.path(), QDate(2026, 1, 14));
        fillHistory(store);
        ProgressScreen screen(env.state, env.services, store, "Anna");
        // The failure comes only when the print job is finished, so the error must be shown after
        // the question has been answered with Ok.
        env.printer.failAtEnd = true;
        env.dialogs.expect(kPrintQuestion, msg::Button::Ok);
        env.dialogs.expect("Error printing progress.");
        screen.print();
    }

    void historyProblemShownOnceOnOpening() {
        TestEnv env;
        // The bad file has to exist before the store is made, and it lies where the store looks
        // for its history.
        env.write("history.sqlite", QByteArray("not a database\n").repeated(100));
        HistoryStore store(env.folder.path(), QDate(2026, 1, 14));
        ProgressScreen screen(env.state, env.services, store, "Anna");
        env.dialogs.expect(historyProblemText(HistoryProblem::Damaged));
        screen.show();
        QVERIFY(env.dialogs.allShown());
        // Showing the screen again must not bring the message back; no second dialog has been
        // announced.
        screen.hide();
        screen.show();
        // With the damaged file put aside the history is empty, so there is nothing to print.
        QVERIFY(!screen.findChild<QPushButton*>("Command1")->isEnabled());
        QVERIFY(QFile::exists(env.path("history.sqlite.damaged-2026-01-14")));
    }
};

QTEST_MAIN(TestProgressScreen)
#include "TestProgressScreen.moc"
