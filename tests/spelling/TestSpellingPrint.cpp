// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PdfPage.h"
#include "QtPrinter.h"
#include "ScriptedServices.h"
#include "SpellingFixtures.h"
#include "SpellingPrint.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString kAsk =
    QStringLiteral("This will print out Ann's current spelling list.\n\n Please check that your "
                   "printer is ready.");
const QString kError = QStringLiteral("Error printing spelling list.");

// Ann is chosen and both her list files exist but are empty. A test that prints overwrites the
// list it needs, and the refusal rows for empty lists use this state as it is. Ann.old is needed
// even for the current list: the "missing file" row is refused when that file alone is gone.
struct PrintEnv : TestEnv {
    PrintEnv() {
        state.currentName = QStringLiteral("Ann");
        state.nameSelected = true;
        write("Ann.spl", listBytes({}));
        write("Ann.old", listBytes({}));
    }
    /// The x where each printed word line starts, with its text.
    QList<QPair<double, QString>> wordLines() const {
        QList<QPair<double, QString>> out;
        double x = 0;
        for (const QString& entry : printer.log) {
            if (entry.startsWith("x "))
                x = entry.mid(2).toDouble();
            else if (entry.startsWith("line ") && entry.size() > 5 && entry[5].isDigit())
                out.append({x, entry.mid(5)});
            else if (entry.startsWith("line "))
                x = 0;
        }
        return out;
    }
};
} // namespace

// Runs printSpellingList against a scripted printer that logs its calls as text, so the layout is
// checked as strings and numbers. Questions and errors are queued with expect() before the call
// that raises them, and allShown() afterwards tells that none was left over. The last two tests
// swap in a QtPrinter, one writing straight to a file and one going through the spooler.
class TestSpellingPrint : public QObject {
    Q_OBJECT
  private slots:
    void printsTheNumberedListUnderItsTitle() {
        PrintEnv env;
        QStringList words = numbered("word", 1, 12);
        // A space inside a word: item 5 must still come out as the one line "5. ice cream".
        words[4] = "ice cream";
        env.write("Ann.spl", listBytes(words));
        env.dialogs.expect(kAsk, msg::Button::Ok);
        printSpellingList(env.state, env.services);
        QVERIFY(env.dialogs.allShown());
        QCOMPARE(env.dialogs.messages[0].icon, msg::Icon::Information);
        QCOMPARE(env.dialogs.messages[0].buttons, msg::OkCancel);

        // Portrait A4 here: 27.7 cm high gives 27.7 x 13/24 points.
        const double normal = 27.7 * 13.0 / 24.0;
        // The blank first line goes out in the opening font, before the size taken from the page
        // is set: 27.7 x 13 / 24 is 15.0042 in the log. The landscape test relies on that size
        // being entry 4.
        QCOMPARE(env.printer.log.mid(0, 5),
                 (QStringList{"begin", "font Arial 14 bold", "y 0", "line " + QString(31, ' '),
                              QString("size %1").arg(normal)}));
        // Six lines come before the first word; previousListAndCancel skips them with mid(6).
        QStringList expected{QString(31, ' '),
                             "",
                             "Tarnwick's Spelling and Word Games",
                             "",
                             "This is the currently selected spelling list for Ann :",
                             ""};
        for (int i = 0; i < words.size(); ++i)
            expected << QString::number(i + 1) + ". " + words[i];
        QCOMPARE(env.printer.lines, expected);
        QCOMPARE(env.printer.log.mid(env.printer.log.size() - 2), (QStringList{"page", "end"}));
        QVERIFY(env.printer.log.contains(QString("size %1").arg(1.3 * normal)));

        // Every number ends at 30 % of the width: 1 to 9 and 10 to 12 alike.
        const auto lines = env.wordLines();
        // Checked first, since the loop below would pass on no lines at all.
        QCOMPARE(lines.size(), 12);
        for (const auto& [x, text] : lines) {
            const QString number = text.section('.', 0, 0);
            // A digit is reckoned as 0.025 of the text size wide. With a width of 19 the numbers
            // end at 5.7, so "9" starts at 5.7 - 0.3751 = 5.3249 and "12" at 5.7 - 0.7502 =
            // 4.9498.
            const double end = x + number.size() * 0.025 * normal;
            QVERIFY2(qAbs(end - 0.3 * 19.0) < 1e-4, qPrintable(text)); // the log keeps 6 digits
        }
    }

    void childLettersPrintInAndika() {
        PrintEnv env;
        env.state.childLetters = true;
        env.write("Ann.spl", listBytes({"cat"}));
        env.dialogs.expect(kAsk, msg::Button::Ok);
        printSpellingList(env.state, env.services);
        QCOMPARE(env.printer.log.value(1), QString("font Andika 14 bold"));
    }

    void landscapeTextIsLargerThanPortrait() {
        PrintEnv env;
        env.write("Ann.spl", listBytes({"cat"}));
        env.printer.width = 27.7;
        env.printer.height = 19.0;
        env.dialogs.expect(kAsk, msg::Button::Ok);
        printSpellingList(env.state, env.services);
        // The factor on the 27.7 side is 0.65 here, giving 18.005 where upright paper gets
        // 15.0042.
        QCOMPARE(env.printer.log[4], QString("size %1").arg(27.7 * 0.65));
        QVERIFY(27.7 * 0.65 > 27.7 * 13.0 / 24.0);
    }

    void refusalsPrintNothing_data() {
        QTest::addColumn<int>("selected");
        QTest::addColumn<bool>("previous");
        QTest::addColumn<bool>("oldFile");
        QTest::addColumn<QString>("message");
        // Ann's current list is empty in this row and the next as well, so the rows also fix the
        // order of the checks: the name first, then the files, then the words.
        QTest::newRow("no name") << 0 << false << true
                                 << "You must select a name or wordlist first!";
        QTest::newRow("missing file")
            << 1 << false << false
            << "One or both of the spelling files for this person  are missing!  Try retstarting "
               "the program. If the problem persists, you may have to delete this name and "
               "install it again.";
        QTest::newRow("empty current")
            << 1 << false << true << " There are no spellings in Ann's current spelling list.";
        QTest::newRow("empty previous")
            << 1 << true << true << " There are no spellings in Ann's previous spelling list.";
    }
    void refusalsPrintNothing() {
        QFETCH(int, selected);
        QFETCH(bool, previous);
        QFETCH(bool, oldFile);
        QFETCH(QString, message);
        PrintEnv env;
        env.state.nameSelected = selected == 1;
        env.state.usePrevious = previous ? WhichList::Previous : WhichList::Current;
        if (!oldFile)
            QFile::remove(env.path("Ann.old"));
        // kAsk is not queued: a refusal comes before the question about the printer, and the log
        // stays without even its "begin".
        env.dialogs.expect(message);
        printSpellingList(env.state, env.services);
        QVERIFY(env.dialogs.allShown());
        QVERIFY(env.printer.log.isEmpty());
    }

    void previousListAndCancel() {
        PrintEnv env;
        env.state.usePrevious = WhichList::Previous;
        env.write("Ann.old", listBytes({"old", "older"}));
        env.dialogs.expect("This will print out Ann's list of previous spellings.\n\n Please check "
                           "that your printer is ready.",
                           msg::Button::Cancel);
        // Cancel must come before anything is sent. The log is still empty after it, so the lines
        // compared at the end belong to the second call alone.
        printSpellingList(env.state, env.services);
        QVERIFY(env.printer.log.isEmpty());
        env.dialogs.expect("This will print out Ann's list of previous spellings.\n\n Please check "
                           "that your printer is ready.",
                           msg::Button::Ok);
        printSpellingList(env.state, env.services);
        QCOMPARE(env.printer.lines.mid(6), (QStringList{"1. old", "2. older"}));
    }

    void withoutAPrinterSaysSo() {
        PrintEnv env;
        env.write("Ann.spl", listBytes({"cat"}));
        env.printer.available = false;
        env.dialogs.expect(kAsk, msg::Button::Ok);
        env.dialogs.expect(kError);
        printSpellingList(env.state, env.services);
        QVERIFY(env.dialogs.allShown());
        // Put back, or the second call would stop for want of a printer and never reach the
        // failure at the end of the job.
        env.printer.available = true;
        env.printer.failAtEnd = true;
        env.dialogs.expect(kAsk, msg::Button::Ok);
        env.dialogs.expect(kError);
        printSpellingList(env.state, env.services);
        QVERIFY(env.dialogs.allShown());
    }

    void longListsGoOnToTheNextPage() {
        PrintEnv env;
        env.state.usePrevious = WhichList::Previous;
        env.write("Ann.old", listBytes(numbered("w", 1, 120)));
        env.dialogs.expect("This will print out Ann's list of previous spellings.\n\n Please check "
                           "that your printer is ready.",
                           msg::Button::Ok);
        printSpellingList(env.state, env.services);
        // Even a short list logs "page" just before "end", so a break between pages shows as a
        // count above one.
        QVERIFY(env.printer.log.count("page") > 1);
        QCOMPARE(env.printer.lines.last(), QString("120. w120"));
        QCOMPARE(env.wordLines().size(), 120);
    }

    void writesAPdfThroughQtPrintSupport() {
        PrintEnv env;
        const QString pdf = env.path("list.pdf");
        QtPrinter printer(pdf);
        Services services{env.dialogs, env.clock,  env.desktop,    env.keyboard,
                          env.audio,   env.random, noWaveDevice(), printer};
        env.write("Ann.spl", listBytes(numbered("word", 1, 50)));
        env.dialogs.expect(kAsk, msg::Button::Ok);
        printSpellingList(env.state, services);
        QVERIFY(env.dialogs.allShown());
        QVERIFY(QFileInfo(pdf).size() > 1000);
        QFile file(pdf);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QVERIFY(file.read(5) == "%PDF-");
    }

    // Through the desktop's real spooler: scripts/with-pdf-printer.sh makes a CUPS PDF printer
    // the default and says where its files land. Without it this never prints on a real
    // printer of the machine.
    void printsThroughTheSpooler() {
        const QString outDir = qEnvironmentVariable("TW_PDF_PRINTER_OUT");
        if (outDir.isEmpty())
            QSKIP("no PDF printer set up (scripts/with-pdf-printer.sh)");
        PrintEnv env;
        QtPrinter printer;
        Services services{env.dialogs, env.clock,  env.desktop,    env.keyboard,
                          env.audio,   env.random, noWaveDevice(), printer};
        env.write("Ann.spl", listBytes(numbered("word", 1, 12)));
        // One second back, as a file's time may be kept in whole seconds: with a start at
        // 10:00:05.4, a file stamped 10:00:05 still counts as new.
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
        env.dialogs.expect(kAsk, msg::Button::Ok);
        printSpellingList(env.state, services);

        // The spooler converts in the background: wait for a new PDF.
        QString pdf;
        // The assignment sits inside the condition because the macro evaluates it again until it
        // holds; pdf then keeps the path found. The next wait does the same with the image.
        QTRY_VERIFY_WITH_TIMEOUT(!(pdf = newestPdf(outDir, before)).isEmpty(), 30000);
        // The spooler may still be writing it: a half-written PDF does not render yet.
        QImage page;
        QTRY_VERIFY_WITH_TIMEOUT(!(page = firstPdfPage(pdf, 40)).isNull(), 20000);
        // Ink by rows: the title, the heading, then 12 numbered lines, one under another,
        // their numbers ending at 30 % of the width.
        int inkedRows = 0, firstInk = -1;
        for (int y = 0; y < page.height(); ++y) {
            bool ink = false;
            for (int x = 0; x < page.width() && !ink; ++x)
                ink = qGray(page.pixel(x, y)) < 128;
            if (ink) {
                ++inkedRows;
                if (firstInk < 0)
                    firstInk = y;
            }
        }
        QVERIFY2(inkedRows > 30, qPrintable(QString::number(inkedRows)));
        QVERIFY(firstInk > 0 && firstInk < page.height() / 3);
        // Nothing of the word lines starts left of a tenth of the page except the numbers,
        // which end near 30 %: the band left of 15 % stays empty below the heading.
        int leftInk = 0;
        // Starts an eighth of the page below the first ink to get past the title and heading. The
        // width is multiplied before it is divided: 330 x 15 / 100 is 49, where 15 / 100 alone
        // would be 0 in whole numbers.
        for (int y = firstInk + page.height() / 8; y < page.height(); ++y)
            for (int x = 0; x < page.width() * 15 / 100; ++x)
                leftInk += qGray(page.pixel(x, y)) < 128 ? 1 : 0;
        QCOMPARE(leftInk, 0);
    }

  private:
    /// The newest PDF made after `after` in any of the ':'-separated folders.
    static QString newestPdf(const QString& dirs, const QDateTime& after) {
        // An empty result means that nothing new is there yet, which is what the waiting test
        // polls on. Skipping empty parts keeps a stray ':' in the variable from counting as a
        // folder.
        QString found;
        for (const QString& dir : dirs.split(QLatin1Char(':'), Qt::SkipEmptyParts)) {
            QDirIterator it(dir, {QStringLiteral("*.pdf")}, QDir::Files,
                            QDirIterator::Subdirectories);
            while (it.hasNext()) {
                const QFileInfo info(it.next());
                if (info.lastModified() >= after)
                    found = info.filePath();
            }
        }
        return found;
    }
};

QTEST_MAIN(TestSpellingPrint)
#include "TestSpellingPrint.moc"
