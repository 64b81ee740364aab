// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "HistoryFixtures.h"
#include "ReviewSchedule.h"

#include <QtTest>

// Checks the review schedule, which sorts missed words into boxes with growing waits. A wrong
// answer in any kind of run puts a word into box 1, a right answer in a review moves it one box
// up, and the wait is counted from the day of that run. The table rows each give a history, a day
// and the words expected to be due; dueWords parses them and asks the schedule. The remaining
// tests look at the boxes themselves and at the limit of twenty words.
class TestReviewSchedule : public QObject {
    Q_OBJECT
  private slots:
    void dueWords_data() {
        QTest::addColumn<QString>("history");
        QTest::addColumn<QString>("today");
        QTest::addColumn<QStringList>("due");
        const QString wrongOnce = QStringLiteral("01-05 W cat -dog=dgo");
        QTest::newRow("nothing wrong") << "01-05 T cat dog"
                                       << "01-20" << QStringList();
        QTest::newRow("wrong: not due the same day") << wrongOnce << "01-05" << QStringList();
        QTest::newRow("wrong: due the next day") << wrongOnce << "01-06" << QStringList{"dog"};
        QTest::newRow("still due when overdue") << wrongOnce << "03-01" << QStringList{"dog"};
        QTest::newRow("wrong in learning counts") << "01-05 L -dog"
                                                  << "01-06" << QStringList{"dog"};
        const QString upOnce = wrongOnce + QStringLiteral("; 01-06 R dog");
        QTest::newRow("review right: box 2 waits two days") << upOnce << "01-07" << QStringList();
        QTest::newRow("review right: due after two days")
            << upOnce << "01-08" << QStringList{"dog"};
        // Had the practice of the 6th counted, dog would be in box 2 and not due until the 8th.
        QTest::newRow("right outside a review moves nothing") << wrongOnce + "; 01-06 W dog"
                                                              << "01-06" << QStringList{"dog"};
        QTest::newRow("wrong in a review: back to box 1") << upOnce + "; 01-08 R -dog"
                                                          << "01-09" << QStringList{"dog"};
        QTest::newRow("wrong in a test: back to box 1") << upOnce + "; 01-07 T -dog"
                                                        << "01-08" << QStringList{"dog"};
        // The wrong answer leaves dog in box 1, due on the 7th; had the right one won, it would
        // wait until the 8th.
        QTest::newRow("wrong and right in one run: wrong wins") << wrongOnce + "; 01-06 R -dog dog"
                                                                << "01-07" << QStringList{"dog"};
        QTest::newRow("corrections after a review move nothing")
            << wrongOnce + "; 01-06 R -dog; 01-06 S dog"
            << "01-07" << QStringList{"dog"};
        // If "Dog" and "dog" were two words, "Dog" would still be in box 1 and due since the
        // 2nd... of its wait, so an empty list shows they are one.
        QTest::newRow("letter case does not matter") << "01-05 W -Dog; 01-06 R dog"
                                                     << "01-07" << QStringList();
        // Boxes 1..5 wait 1, 2, 4, 8, 16 days.
        const QString ladder =
            QStringLiteral("01-01 W -dog; 01-02 R dog; 01-04 R dog; 01-08 R dog; 01-16 R dog");
        // Each review falls on the due day: wrong on the 1st, then right on the 2nd, 4th, 8th and
        // 16th. That reaches box 5, and 16 January plus 16 days is 1 February.
        QTest::newRow("box 5: not due after 15 days") << ladder << "01-31" << QStringList();
        QTest::newRow("box 5: due after 16 days") << ladder << "02-01" << QStringList{"dog"};
        QTest::newRow("right from box 5: learnt") << ladder + "; 02-01 R dog"
                                                  << "12-31" << QStringList();
        QTest::newRow("a learnt word wrong again returns") << ladder + "; 02-01 R dog; 03-01 T -dog"
                                                           << "03-02" << QStringList{"dog"};
        // The due dates are the 2nd for ape and cow, the 4th for ant and the 6th for bee, so only
        // the first two need the alphabet.
        QTest::newRow("most overdue first, then alphabetical")
            << "01-01 W -cow; 01-05 W -bee; 01-03 W -ant; 01-01 P -ape"
            << "01-10" << QStringList{"ape", "cow", "ant", "bee"};
        // Both cow and ant are due on the 4th. Cow is in box 1 and ant in box 2, so cow comes
        // first although the alphabet says otherwise.
        QTest::newRow("same day: the lower box first")
            << "01-01 W -ant -bee; 01-02 R ant; 01-03 W -cow"
            << "01-10" << QStringList{"bee", "cow", "ant"};
    }
    void dueWords() {
        QFETCH(QString, history);
        QFETCH(QString, today);
        QFETCH(QStringList, due);
        const QList<StoredRun> runs = parseHistory(history);
        QCOMPARE(review::dueWords(runs, day2026(today)), due);
        // The count equals the list's length here because no row has more than twenty words due.
        QCOMPARE(review::dueCount(runs, day2026(today)), due.size());
    }

    void boxesAndDates() {
        // Right in the review takes dog to box 2, due on the 2nd plus two days; wrong again keeps
        // cat in box 1, due one day later.
        const auto words = review::words(parseHistory("01-01 W -dog -cat; 01-02 R dog -cat"));
        QCOMPARE(words,
                 (QList<ReviewWord>{{"dog", 2, day2026("01-04")}, {"cat", 1, day2026("01-03")}}));
    }

    void atMostTwentyDue() {
        QString history;
        // One word a day, w0 on the 1st to w24 on the 25th, gives each its own due date, so
        // alphabetical order, which would put w10 before w2, plays no part.
        for (int i = 0; i < 25; ++i)
            history += QStringLiteral("01-%1 W -w%2;").arg(i + 1, 2, 10, QLatin1Char('0')).arg(i);
        const QList<StoredRun> runs = parseHistory(history);
        const QStringList due = review::dueWords(runs, day2026("03-01"));
        QCOMPARE(due.size(), 20);
        QCOMPARE(due.first(), QStringLiteral("w0"));
        QCOMPARE(due.last(), QStringLiteral("w19"));
        // Only the list is cut to twenty; the count still covers all 25.
        QCOMPARE(review::dueCount(runs, day2026("03-01")), 25);
    }
};

QTEST_GUILESS_MAIN(TestReviewSchedule)
#include "TestReviewSchedule.moc"
