// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PdfPage.h"
#include "PracticeSheet.h"
#include "QtPrinter.h"
#include "ScriptedServices.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLocale>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct Box {
    QRectF rect;
    QString text;
};

/// The text boxes of a scripted printout, page by page.
QList<QList<Box>> boxesByPage(const QStringList& log) {
    static const QRegularExpression box(
        QStringLiteral("^box ([-\\d.e]+),([-\\d.e]+) ([-\\d.e]+)x([-\\d.e]+) \\d+ (.*)$"));
    QList<QList<Box>> pages{{}};
    for (const QString& entry : log) {
        if (entry == u"page")
            pages.append(QList<Box>());
        const auto m = box.match(entry);
        if (m.hasMatch())
            pages.last() << Box{QRectF(m.captured(1).toDouble(), m.captured(2).toDouble(),
                                       m.captured(3).toDouble(), m.captured(4).toDouble()),
                                m.captured(5)};
    }
    if (pages.last().isEmpty())
        pages.removeLast();
    return pages;
}

QStringList numbered(int n) {
    QStringList words;
    for (int i = 1; i <= n; ++i)
        words << QStringLiteral("word%1").arg(i);
    return words;
}

PracticeSheet sheet(const QStringList& words) {
    PracticeSheet s;
    s.displayName = QStringLiteral("Ann");
    s.date = QDate(2026, 12, 14);
    s.words = words;
    return s;
}

} // namespace

class TestPracticeSheet : public QObject {
    Q_OBJECT
  private slots:
    void printsOneRowPerWordUnderNameAndDate() {
        ScriptedPrinter printer;
        QVERIFY(printPracticeSheet(printer, sheet({"cat", "ice cream", "dog"})));
        QCOMPARE(printer.log.first(), QString("begin"));
        QCOMPARE(printer.log.mid(printer.log.size() - 2), (QStringList{"page", "end"}));

        const auto pages = boxesByPage(printer.log);
        QCOMPARE(pages.size(), 1);
        QStringList texts;
        for (const Box& b : pages[0])
            texts << b.text;
        const QString date = QLocale().toString(QDate(2026, 12, 14), QLocale::LongFormat);
        const QStringList expected = QStringList{practiceSheetTitle(), "Ann", date} +
                                     practiceSheetHeadings() +
                                     QStringList{"cat", "ice cream", "dog"};
        QCOMPARE(texts, expected);

        // The words sit in the first column, one row each, top to bottom, below the headings.
        const double wordColumn = printer.width * PracticeSheet::kWordColumn;
        double lastTop = 0;
        for (const Box& b : pages[0].mid(7)) {
            QVERIFY(b.rect.left() > 0 && b.rect.right() < wordColumn);
            QCOMPARE(b.rect.height(), PracticeSheet::kRowHeight);
            QVERIFY(b.rect.top() >= lastTop + PracticeSheet::kRowHeight - 1e-9 || lastTop == 0);
            QVERIFY(b.rect.top() >= PracticeSheet::kGridTop + PracticeSheet::kHeadingHeight);
            lastTop = b.rect.top();
        }
        // Four columns: five upright rules on each of the heading row and the three rows.
        const int upright =
            int(std::count_if(printer.log.begin(), printer.log.end(), [](const QString& e) {
                const auto p = e.mid(5).split(u' ');
                return e.startsWith("rule ") && p.size() == 2 &&
                       p[0].section(u',', 0, 0) == p[1].section(u',', 0, 0);
            }));
        QCOMPARE(upright, 5 * 4);
    }

    void longListsGoOnWithHeadingsOnEveryPage() {
        ScriptedPrinter printer;
        QVERIFY(printPracticeSheet(printer, sheet(numbered(50))));
        const auto pages = boxesByPage(printer.log);
        QVERIFY(pages.size() > 1);
        QStringList words;
        for (const auto& page : pages) {
            QStringList texts;
            for (const Box& b : page) {
                texts << b.text;
                QVERIFY(b.rect.bottom() <= printer.height + 1e-9);
                if (b.text.startsWith("word"))
                    words << b.text;
            }
            QCOMPARE(texts.count(practiceSheetHeadings().first()), 1);
        }
        QCOMPARE(words, numbered(50));
    }

    void usesTheFontItIsGivenAndFitsLongPhrases() {
        ScriptedPrinter printer;
        PracticeSheet s = sheet({"cat", "a very long phrase indeed"});
        s.fontFamily = QStringLiteral("Andika");
        QVERIFY(printPracticeSheet(printer, s));
        for (const QString& e : printer.log)
            QVERIFY2(!e.startsWith("font ") || e.startsWith("font Andika "), qPrintable(e));
        // The phrase is too wide at the words' size, so it is printed smaller.
        const qsizetype phrase = printer.log.indexOf(
            QRegularExpression(QStringLiteral("^box .* a very long phrase indeed$")));
        QVERIFY(phrase > 0);
        double size = 0;
        for (qsizetype i = 0; i < phrase; ++i) {
            if (printer.log[i].startsWith("size "))
                size = printer.log[i].mid(5).toDouble();
            else if (printer.log[i].startsWith("font "))
                size = printer.log[i].section(u' ', 2, 2).toDouble();
        }
        QVERIFY(size < PracticeSheet::kWordPoints && size >= PracticeSheet::kSmallestPoints);
        QVERIFY(printer.textWidth("a very long phrase indeed") <=
                printer.width * PracticeSheet::kWordColumn);
    }

    void reportsAMissingOrFailingPrinter() {
        ScriptedPrinter printer;
        printer.available = false;
        QVERIFY(!printPracticeSheet(printer, sheet({"cat"})));
        QCOMPARE(printer.log, QStringList{"begin failed"});
        printer.available = true;
        printer.failAtEnd = true;
        QVERIFY(!printPracticeSheet(printer, sheet({"cat"})));
    }

    // Through the desktop's real spooler (scripts/with-pdf-printer.sh), as a parent prints it:
    // the page shows a ruled grid with the words.
    void printsThroughTheSpooler() {
        const QString outDir = qEnvironmentVariable("TW_PDF_PRINTER_OUT");
        if (outDir.isEmpty())
            QSKIP("no PDF printer set up (scripts/with-pdf-printer.sh)");
        QtPrinter printer;
        // Any PDF there already is another print's: ours is the one that appears.
        const QStringList before = pdfsIn(outDir);
        QVERIFY(printPracticeSheet(printer, sheet(numbered(8))));
        QString pdf;
        QTRY_VERIFY_WITH_TIMEOUT(!(pdf = newPdf(outDir, before)).isEmpty(), 30000);
        // The spooler may still be writing it: a half-written PDF does not render yet.
        QImage page;
        QTRY_VERIFY_WITH_TIMEOUT(!(page = firstPdfPage(pdf, 50)).isNull(), 20000);
        // Gone before the next spooler test looks for its own newest PDF.
        QFile::remove(pdf);
        QVERIFY(!page.isNull());

        // Ruled lines across the whole grid: above and below the headings and below each
        // of the 8 rows. A row of text never inks that much of the width.
        int fullRows = 0;
        bool inLine = false;
        for (int y = 0; y < page.height(); ++y) {
            int ink = 0;
            for (int x = 0; x < page.width(); ++x)
                ink += qGray(page.pixel(x, y)) < 160 ? 1 : 0;
            const bool full = ink > page.width() * 7 / 10;
            if (full && !inLine)
                ++fullRows;
            inLine = full;
        }
        QCOMPARE(fullRows, 2 + 8);
    }

  private:
    static QStringList pdfsIn(const QString& dirs) {
        QStringList found;
        for (const QString& dir : dirs.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
            QDirIterator it(dir, {QStringLiteral("*.pdf")}, QDir::Files,
                            QDirIterator::Subdirectories);
            while (it.hasNext())
                found << it.next();
        }
        return found;
    }

    static QString newPdf(const QString& dirs, const QStringList& before) {
        for (const QString& path : pdfsIn(dirs))
            if (!before.contains(path))
                return path;
        return QString();
    }
};

QTEST_MAIN(TestPracticeSheet)
#include "TestPracticeSheet.moc"
