// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextList.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using textlist::Encoding;
using textlist::Format;
using textlist::ReadResult;
using Problem = chosenfile::ReadProblem;

namespace {
// The bytes stay just as written and nothing is converted. The const char* constructor stops at
// the first zero byte, so a test text must not contain one.
QByteArray latin1252(const char* bytes) {
    return QByteArray(bytes);
}
} // namespace

// Checks how word lists are read, sorted by what is wrong with them, and written. Most tests hand
// bytes to the parser and compare the lists in its ReadResult: accepted words, refused ones by
// reason, and counts of what was left over. The writers are tested by feeding their output back to
// that parser, so both sides must agree on line ends, quoting and the heading. The tests that
// touch the disk each work in a temporary folder of their own, so their order does not matter.
class TestTextList : public QObject {
    Q_OBJECT
  private slots:
    void readsWordsByFormatAndEncoding_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("format");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<int>("encoding");
        // The enums travel through the table as int, a type QtTest stores without registration;
        // the test casts the format back and compares the encoding as int.
        const int text = int(Format::Text), csv = int(Format::Csv);
        const int utf8 = int(Encoding::Utf8), cp1252 = int(Encoding::Windows1252);
        QTest::newRow("text, LF, trimmed, blank lines")
            << QByteArray("cat\n  ice cream \n\n\ndog") << text
            << QStringList{"cat", "ice cream", "dog"} << utf8;
        QTest::newRow("text, CR LF and lone CR") << QByteArray("cat\r\ndog\rfox\r\n") << text
                                                 << QStringList{"cat", "dog", "fox"} << utf8;
        // The BOM is a literal of its own because c, a and f are hex digits and would be read as
        // part of \xBF.
        QTest::newRow("text, UTF-8 with BOM and accents")
            << QByteArray("\xEF\xBB\xBF"
                          "caf\xC3\xA9\nna\xC3\xAFve\n")
            << text << QStringList{"café", "naïve"} << utf8;
        // The same words saved by an older editor: é and ï as single bytes are not UTF-8.
        QTest::newRow("text, Windows-1252")
            << latin1252("caf\xE9\nna\xEFve\n\x93quoted\x94\n") << text
            << QStringList{"café", "naïve", "“quoted”"} << cp1252;
        QTest::newRow("csv with heading, first column only")
            << QByteArray("Word,Hint\r\ncat,a pet\r\n\"ice cream\",\"cold, sweet\"\r\n") << csv
            << QStringList{"cat", "ice cream"} << utf8;
        // A line break inside quotes belongs to the cell. If it started a new row, the rest of the
        // cell would turn up as a word between cat and dog.
        QTest::newRow("csv without heading, quoted line break in later cell")
            << QByteArray("cat,\"two\nlines\"\ndog\n") << csv << QStringList{"cat", "dog"} << utf8;
        // SPELLINGS is dropped as a heading whatever its case, and the row ",x" gives no word
        // because its first cell is empty.
        QTest::newRow("csv, heading in another case, empty first cells")
            << QByteArray("SPELLINGS\n,x\nowl\n") << csv << QStringList{"owl"} << utf8;
        // E0 opens a three-byte sequence in UTF-8, so the space after it makes the bytes invalid
        // and the reader has to take them as Windows-1252.
        QTest::newRow("csv, Windows-1252")
            << latin1252("Word\r\n\xE0 la carte\r\n") << csv << QStringList{"à la carte"} << cp1252;
        QTest::newRow("empty file") << QByteArray() << text << QStringList() << utf8;
    }
    void readsWordsByFormatAndEncoding() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, format);
        QFETCH(QStringList, words);
        QFETCH(int, encoding);
        const ReadResult r = textlist::parse(bytes, Format(format));
        QCOMPARE(r.problem, Problem::None);
        QCOMPARE(r.words, words);
        QCOMPARE(int(r.encoding), encoding);
    }

    void skipsAndNamesWhatTheImportRefuses() {
        // Forbidden characters, repeats in any case, words Windows-1252 cannot store, and
        // "." / ".." that would name a sound file outside the person's folder.
        const QByteArray bytes = QStringLiteral("cat\nwhat?\nCat\n日本\nsmile 🙂\na/b\n..\n.\n"
                                                "x,y\nDog\n")
                                     .toUtf8();
        // Each refused entry lands in one list, in file order. Cat repeats cat and is a duplicate,
        // while Dog is new and keeps its capital.
        const ReadResult r = textlist::parse(bytes, Format::Text);
        QCOMPARE(r.words, (QStringList{"cat", "Dog"}));
        QCOMPARE(r.unstorable, (QStringList{"日本", "smile 🙂"}));
        QCOMPARE(r.invalid, (QStringList{"what?", "a/b", "..", ".", "x,y"}));
        QCOMPARE(r.duplicates, QStringList{"Cat"});
        // In CSV the comma splits cells, so only the first part is the word.
        QCOMPARE(textlist::parse("x,y\n", Format::Csv).words, QStringList{"x"});
    }

    void keepsTheImportLimits() {
        QByteArray many;
        for (int i = 1; i <= 250; ++i)
            many += "word" + QByteArray::number(i) + "\n\n";
        // Of 250 words, 200 are kept and 50 are counted as beyond the limit. Blank lines take no
        // place among the 200, yet all 250 are counted, including those after the limit is
        // reached.
        ReadResult r = textlist::parse(many, Format::Text);
        QCOMPARE(r.words.size(), ReadResult::kMaxEntries);
        QCOMPARE(r.words.last(), QString("word200"));
        QCOMPARE(r.beyondLimit, 50);
        QCOMPARE(r.blanks, 250);

        // Refused entries count towards the 200, as the import reads them.
        QByteArray refused = QByteArray("bad?\n").repeated(200) + "late\n";
        QCOMPARE(textlist::parse(refused, Format::Text).words, QStringList());

        // Exactly the import's size limit is read; one byte more is refused unread.
        QByteArray atLimit = QByteArray("ab\n").repeated(ReadResult::kMaxBytes / 3);
        atLimit += QByteArray(ReadResult::kMaxBytes - atLimit.size(), 'c');
        QCOMPARE(textlist::parse(atLimit, Format::Text).problem, Problem::None);
        QCOMPARE(textlist::parse(atLimit + "c", Format::Text).problem, Problem::TooLarge);
    }

    void writersReadBack() {
        const QStringList words{"cat", "ice cream", "café", "Word", " spaced", "naïve!"};
        const QByteArray text = textlist::writeText(words);
        QCOMPARE(
            text,
            QStringLiteral("cat\r\nice cream\r\ncafé\r\nWord\r\n spaced\r\nnaïve!\r\n").toUtf8());
        const QByteArray csv = textlist::writeCsv(words);
        QVERIFY(csv.startsWith("\xEF\xBB\xBFWord\r\ncat\r\n"));
        QVERIFY(csv.contains("\r\n\" spaced\"\r\n"));
        // The reader trims, as every reader of lists does; otherwise they come back the same,
        // including a first word that looks like the heading.
        QStringList trimmed = words;
        trimmed[4] = "spaced";
        QCOMPARE(textlist::parse(text, Format::Text).words, trimmed);
        const ReadResult back = textlist::parse(csv, Format::Csv);
        QCOMPARE(back.words, trimmed);
        // Only the heading added by the writer is skipped: Word is also the fourth entry of the
        // list and has to come back.
        QVERIFY(back.headingSkipped);

        const QByteArray pairs = textlist::writeWordHintCsv(
            {{"BANANA", "Long, thin and yellow"}, {"SAY", "He said \"hi\""}});
        QCOMPARE(pairs, QByteArray("\xEF\xBB\xBFWord,Hint\r\nBANANA,\"Long, thin and yellow\"\r\n"
                                   "SAY,\"He said \"\"hi\"\"\"\r\n"));
        // Row 0 is the heading, so the pairs start at 1. value() gives an empty list for a missing
        // row, which fails the comparison instead of crashing.
        const auto rows = textlist::csvRows(textlist::decode(pairs));
        QCOMPARE(rows.value(1), (QStringList{"BANANA", "Long, thin and yellow"}));
        QCOMPARE(rows.value(2), (QStringList{"SAY", "He said \"hi\""}));
    }

    void readsFilesSafely() {
        QTemporaryDir dir;
        const auto path = [&](const char* name) { return dir.filePath(QString::fromUtf8(name)); };
        // QVERIFY returns from the lambda only, so a failed open marks the test as failed but the
        // lines after the call still run. The file is flushed and closed when f goes out of scope.
        auto write = [&](const char* name, const QByteArray& bytes) {
            QFile f(path(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        };
        // The capital extension must still select CSV: read as plain text, the heading would come
        // back as a word.
        write("week1.CSV", "Word\ncat\n");
        write("week1.txt", "cat\ndog\n");
        write("huge.txt", QByteArray(1024 * 1024, 'a'));
        QVERIFY(QDir(dir.path()).mkdir("folder.txt"));
        QCOMPARE(::mkfifo(QFile::encodeName(path("pipe.txt")).constData(), 0600), 0);

        QCOMPARE(textlist::readFile(path("week1.CSV")).words, QStringList{"cat"});
        QCOMPARE(textlist::readFile(path("week1.txt")).words, (QStringList{"cat", "dog"}));
        QCOMPARE(textlist::readFile(path("missing.txt")).problem, Problem::Missing);
        QCOMPARE(textlist::readFile(path("huge.txt")).problem, Problem::TooLarge);
        QCOMPARE(textlist::readFile(path("folder.txt")).problem, Problem::NotAFile);
        // A FIFO with no writer would block an ordinary open for ever.
        QCOMPARE(textlist::readFile(path("pipe.txt")).problem, Problem::NotAFile);

        // An unreadable file (unless the tests run as root, who reads everything).
        write("locked.txt", "cat\n");
        QFile::setPermissions(path("locked.txt"), QFileDevice::WriteOwner);
        if (::geteuid() != 0)
            QCOMPARE(textlist::readFile(path("locked.txt")).problem, Problem::Unreadable);
    }

    void findsSoundsBesideTheFile() {
        QTemporaryDir dir;
        QFile(dir.filePath("Ice Cream.WAV")).open(QIODevice::WriteOnly);
        QDir(dir.path()).mkdir("cat.wav");
        const QString list = dir.filePath("week.txt");
        // The match ignores case, but the result carries the name as it is on disk. The list
        // itself was never created; its path only says which folder to search.
        QCOMPARE(textlist::soundBeside(list, "ice cream"), dir.filePath("Ice Cream.WAV"));
        QCOMPARE(textlist::soundBeside(list, "cat"), QString()); // a folder is no sound
        QCOMPARE(textlist::soundBeside(list, "dog"), QString());
        QCOMPARE(textlist::soundBeside(list, "../Ice Cream"), QString());
    }

    void exportWritesWholeFilesOnly() {
        QTemporaryDir dir;
        const QString target = dir.filePath("week.txt");
        QVERIFY(chosenfile::write(target, "cat\r\n"));
        QVERIFY(chosenfile::write(target, "dog\r\n"));
        QFile f(target);
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), QByteArray("dog\r\n"));
        // A folder as the target and a path through missing folders both have to fail, and the
        // listing below must show no visible entry left by either attempt.
        QVERIFY(!chosenfile::write(dir.path(), "x"));
        QVERIFY(!chosenfile::write(dir.filePath("no/such/folder/week.txt"), "x"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList{"week.txt"});
    }
};

QTEST_GUILESS_MAIN(TestTextList)
#include "TestTextList.moc"
