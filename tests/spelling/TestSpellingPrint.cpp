// Tarnwick's Spelling and Word Games
#include "ScriptedServices.h"
#include "SpellingPrint.h"

#include <QTest>

class TestSpellingPrint : public QObject {
    Q_OBJECT
  private slots:
    void pageSizeFollowsThePage_data() {
        QTest::addColumn<double>("width");
        QTest::addColumn<double>("height");
        QTest::addColumn<double>("size");
        QTest::newRow("portrait") << 19.0 << 27.7 << 27.7 * 0.5416667;
        QTest::newRow("landscape") << 27.7 << 19.0 << 27.7 * 0.65;
    }
    void pageSizeFollowsThePage() {
        QFETCH(double, width);
        QFETCH(double, height);
        QFETCH(double, size);
        ScriptedPrinter printer;
        printer.width = width;
        printer.height = height;
        setUpPrintPage(printer);
        QCOMPARE(printer.log, (QStringList{"font Arial 14 bold", "y 0",
                                           QStringLiteral("size %1").arg(size)}));
        QCOMPARE(printer.fontSize(), size);
        startPrintPage(printer);
        QCOMPARE(printer.lines, QStringList{QString()});
    }

    void alignments_data() {
        QTest::addColumn<int>("alignment");
        QTest::addColumn<double>("x");
        // "abcd" at 10 points is 1 cm wide on the 19 cm page.
        QTest::newRow("right") << 0 << 18.0;
        QTest::newRow("left") << 1 << 0.0;
        QTest::newRow("centred") << 2 << 9.0;
    }
    void alignments() {
        QFETCH(int, alignment);
        QFETCH(double, x);
        ScriptedPrinter printer;
        printer.setFontSize(10);
        printer.log.clear();
        printAligned(printer, QStringLiteral("abcd"), alignment);
        QCOMPARE(printer.log, (QStringList{QStringLiteral("x %1").arg(x), "line abcd"}));
    }
};

QTEST_MAIN(TestSpellingPrint)
#include "TestSpellingPrint.moc"
