// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "HistoryFixtures.h"
#include "HistoryStore.h"
#include "ProgressModel.h"

#include <QTemporaryDir>
#include <QtTest>

namespace {

// Gives ProgressModel a small fixed history and checks what it derives: chart points, most missed
// words, words due for review and the CSV export. The runs normally go straight from parseHistory
// into the model. The last test sends them through HistoryStore first and expects the same result,
// so both ways of filling the model must agree. Changing a run in this text shifts the expected
// values in several tests at once.
const QString kHistory = QStringLiteral("01-05T09:00 L cat -dog -fox;"
                                        "01-05T10:00 W cat -dog=dgo fox;"
                                        "01-06T09:00 T cat -dog=dgo -fox=focks;"
                                        "01-06T09:10 C -dog=doog fox;"
                                        "01-07T09:00 R -dog=dgo;"
                                        "01-12T09:00 T cat dog fox ant;"
                                        "01-13T09:00 T -cat=kat Dog");

QDateTime at(const QString& monthDay, int hour, int minute = 0) {
    return QDateTime(day2026(monthDay), QTime(hour, minute));
}

} // namespace

class TestProgressModel : public QObject {
    Q_OBJECT
  private slots:
    void runsForTheChart() {
        const ProgressModel model("Anna", parseHistory(kHistory), day2026("01-14"));
        // Percentages are whole numbers rounded down: one right out of three gives 33. The
        // corrections test of the 6th is missing here because it belongs with practice.
        QCOMPARE(model.tests(), (QList<RunPoint>{{at("01-06", 9), 33, RunMode::Test},
                                                 {at("01-12", 9), 100, RunMode::Test},
                                                 {at("01-13", 9), 50, RunMode::Test}}));
        // Practice, reviews and corrections of a test are marked; learning apart.
        QCOMPARE(model.practice(), (QList<RunPoint>{{at("01-05", 10), 66, RunMode::Practice},
                                                    {at("01-06", 9, 10), 50, RunMode::Test},
                                                    {at("01-07", 9), 0, RunMode::Practice}}));
        QCOMPARE(model.learning(), (QList<RunPoint>{{at("01-05", 9), 33, RunMode::Learning}}));
    }

    void mostMissedWords() {
        // On the 14th every missed word is due. The list is ordered by times wrong, 5, 2, 1, while
        // the due words follow their due dates. Each entry's first date is the last time wrong,
        // the second the last time right; fox has one misspelling for two misses because nothing
        // was typed the first time.
        const ProgressModel model("Anna", parseHistory(kHistory), day2026("01-14"));
        const QList<MissedWord> expected{
            // dog: wrong five times, "dgo" most often; right last on the 13th as "Dog".
            {"dog", 5, {"dgo", "doog"}, day2026("01-07"), day2026("01-13")},
            {"fox", 2, {"focks"}, day2026("01-06"), day2026("01-12")},
            {"cat", 1, {"kat"}, day2026("01-13"), day2026("01-12")},
        };
        QCOMPARE(model.mostMissed(), expected);
        // fox is due since the 7th, dog (wrong again in the review) since the 8th, cat today.
        QCOMPARE(model.dueWords(), (QStringList{"fox", "dog", "cat"}));
        QCOMPARE(model.dueCount(), 3);
    }

    // A word that was never right has a null date, which callers must expect.
    void neverRightShowsNoDate() {
        const ProgressModel model("Anna", parseHistory("01-05 T -yacht=yot"), day2026("01-05"));
        QCOMPARE(model.mostMissed().size(), 1);
        QVERIFY(model.mostMissed().first().lastRight.isNull());
    }

    void csvHasOneRowPerAnswer() {
        // Commas, quotes, line breaks and letters beyond ASCII in names and answers.
        QList<StoredRun> runs = parseHistory("01-05T09:30 T cat -dog=x; 01-06T14:05 L -ape");
        // These values are set after parsing because the compact form splits at spaces and
        // semicolons and couldn't hold them.
        runs[0].person = QStringLiteral("Zoë, \"Z\"");
        runs[0].answers[1].typed = QStringLiteral("d,\"o\"\ng");
        runs[1].person = runs[0].person;
        runs[1].answers[0].word = QStringLiteral(" café ");
        const ProgressModel model(runs[0].person, runs, day2026("01-07"));
        // A field with a comma, a quote, a line break or outer spaces is quoted, and quotes inside
        // it are doubled. Rows end in CR LF, while the line break within the typed answer stays a
        // plain LF. Each answer repeats its run's percent, 50 for one right out of two.
        QCOMPARE(
            model.csv(),
            QStringLiteral("Date,Time,Person,Mode,List,Corrections,Percent,Word,Result,Typed\r\n"
                           "2026-01-05,09:30:00,\"Zoë, \"\"Z\"\"\",Test,This week,no,50,cat,"
                           "right,\r\n"
                           "2026-01-05,09:30:00,\"Zoë, \"\"Z\"\"\",Test,This week,no,50,dog,"
                           "wrong,\"d,\"\"o\"\"\ng\"\r\n"
                           "2026-01-06,14:05:00,\"Zoë, \"\"Z\"\"\",Learning,This week,no,0,"
                           "\" café \",wrong,\r\n")
                .toUtf8());
    }

    void loadsFromTheStore() {
        QTemporaryDir dir;
        HistoryStore store(dir.path(), day2026("01-14"));
        for (const StoredRun& run : parseHistory(kHistory))
            QVERIFY(store.record(recordOf(run)));
        ProgressModel model;
        // The name is given in capitals, yet the CSV must equal the one made for "Anna", so the
        // stored spelling is what gets exported.
        QVERIFY(model.load(store, "ANNA", day2026("01-14")));
        QCOMPARE(model.runs().size(), 7);
        QCOMPARE(model.mostMissed().first().timesWrong, 5);
        QCOMPARE(model.csv(),
                 ProgressModel("Anna", parseHistory(kHistory), day2026("01-14")).csv());
    }
};

QTEST_GUILESS_MAIN(TestProgressModel)
#include "TestProgressModel.moc"
