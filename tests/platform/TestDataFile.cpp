// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataFile.h"
#include "FullDisk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/mount.h>

using namespace datafile;

// Checks the code that keeps data as Windows-1252 text in files. Some tests cover the conversions:
// bytes to letters and back, numbers and fields out of a text, lines and fields into one. Others
// work on temporary folders, where names are matched in any letter case but must be bare, and
// where a write either replaces the whole file or leaves the old one as it was. For that last
// rule, tests make the folder or the disk refuse the write and then read the old content back.
class TestDataFile : public QObject {
    Q_OBJECT
  private slots:
    void everyByteRoundTrips() {
        QByteArray all;
        // The byte values that Windows-1252 leaves unassigned are included and must come back
        // unchanged. An int counts, since an 8-bit char never reaches 256 and the loop would not
        // end.
        for (int b = 0; b < 256; ++b)
            all.append(char(b));
        QCOMPARE(encode1252(decode1252(all)), all);
    }

    void specialLettersAreTheirCodes() {
        // The accented letters of the special characters panel, by their byte codes.
        const QByteArray codes("\xE0\xE4\xE1\xE2\xDF\xE7\xE9\xE8\xEA\xEE\xEC\xF1\xF3\xF6\xF4"
                               "\xF2\xFA\xF9\xFC\xED");
        const QString letters = QStringLiteral("àäáâßçéèêîìñóöôòúùüí");
        QCOMPARE(decode1252(codes), letters);
        QCOMPARE(encode1252(letters), codes);
        // toUpper turns ß into SS, which has no partner in the expected list, so both S are
        // removed and 19 of the 20 letters are left to compare.
        QCOMPARE(encode1252(letters.toUpper().remove(u'S')),
                 encode1252(QStringLiteral("ÀÄÁÂÇÉÈÊÎÌÑÓÖÔÒÚÙÜÍ")));
    }

    void codePageSpecifics() {
        QCOMPARE(decode1252("\x80\x92\x9F"), QStringLiteral("\u20AC\u2019\u0178"));
        // The literal is split because b is a hex digit and would be read as part of \x80.
        QCOMPARE(encode1252(QStringLiteral("a\u20ACb")), QByteArray("a\x80"
                                                                    "b"));
        // Each letter without a code becomes one question mark and is lost; representable1252
        // tells beforehand whether a text would suffer that.
        QCOMPARE(encode1252(QStringLiteral("日本")), QByteArray("??"));
        QVERIFY(representable1252(QStringLiteral("Zoë’s café €5")));
        QVERIFY(!representable1252(QStringLiteral("日")));
        // 0x81 is an unassigned value: as a byte it must survive the round trip, but as a
        // character it does not count as storable.
        QVERIFY(!representable1252(QString(QChar(0x81))));
        QVERIFY(hasControlCharacters(QStringLiteral("a\nb")));
        QVERIFY(hasControlCharacters(QStringLiteral("a\tb")));
        QVERIFY(!hasControlCharacters(QStringLiteral("a b, c")));
    }

    void leadingNumberRule_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("count");
        QTest::newRow("spaced") << " 12 " << 12.0 << 12;
        QTest::newRow("bare") << "1" << 1.0 << 1;
        QTest::newRow("trailing text") << "37abc" << 37.0 << 37;
        QTest::newRow("text") << "abc" << 0.0 << 0;
        QTest::newRow("empty") << "" << 0.0 << 0;
        QTest::newRow("negative") << "-3" << -3.0 << 0;
        QTest::newRow("fraction") << "2.75" << 2.75 << 2;
        QTest::newRow("leading point") << ".5x" << 0.5 << 0;
        QTest::newRow("sign only") << "-" << 0.0 << 0;
        QTest::newRow("plus") << "+7" << 7.0 << 7;
        QTest::newRow("inner space") << "1 2" << 1.0 << 1;
        QTest::newRow("huge") << "99999999999999" << 99999999999999.0 << 2147483647;
    }
    void leadingNumberRule() {
        QFETCH(QString, field);
        QFETCH(double, value);
        QFETCH(int, count);
        QCOMPARE(leadingNumber(field), value);
        // The count is the same number made fit for counting: -3 becomes 0, 2.75 is cut to 2, and
        // a value too large for an int stops at 2147483647.
        QCOMPARE(leadingCount(field), count);
    }

    void freeFormFields() {
        // A quoted field may hold a comma, and what follows its closing quote up to the next comma
        // or line end is dropped, so "x"junk gives x. Spaces around plain fields go, and the final
        // field needs no line break.
        FieldReader in(" 3 \r\n\"a, b\" , c\r\n\r\nplain ,\"x\"junk\r\nlast");
        QCOMPARE(in.number(), std::optional<double>(3));
        QCOMPARE(in.field(), std::optional<QString>("a, b"));
        QCOMPARE(in.field(), std::optional<QString>("c"));
        QCOMPARE(in.field(), std::optional<QString>("")); // an empty line is an empty field
        QCOMPARE(in.field(), std::optional<QString>("plain"));
        QCOMPARE(in.field(), std::optional<QString>("x"));
        QCOMPARE(in.field(), std::optional<QString>("last"));
        QVERIFY(in.atEnd());
        QCOMPARE(in.field(), std::nullopt);
    }

    void linesAndFieldsShareAPosition() {
        FieldReader in(" 2 \r\n  Ann Lee  \r\nx\n");
        QCOMPARE(in.field(), std::optional<QString>("2"));
        // Reading the field 2 also used up its line end; otherwise this call would return the
        // empty rest of that line. A whole line keeps its outer spaces, where a field loses them.
        QCOMPARE(in.line(), std::optional<QString>("  Ann Lee  "));
        QCOMPARE(in.line(), std::optional<QString>("x"));
        QCOMPARE(in.line(), std::nullopt);
    }

    void writerLayout() {
        LineWriter out;
        // Each call ends its own line with CR LF and returns the writer for chaining. Numbers get
        // a space on both sides, which the reader skips.
        out.number(37).text(QStringLiteral("Zoë")).quotedPair("cat", "a pet, furry").number(0);
        QCOMPARE(out.bytes(), QByteArray(" 37 \r\nZo\xEB\r\n\"cat\",\"a pet, furry\"\r\n 0 \r\n"));
    }

    void namesMatchFilesWithoutCase() {
        QTemporaryDir dir;
        QFile f(dir.filePath("Hiscore2.lst"));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("x");
        f.close();
        QDir(dir.path()).mkdir("Ann");
        for (const char* name : {"HISCORE2.LST", "hiscore2.lst", "Hiscore2.lst"}) {
            QVERIFY(fileExists(dir.path(), name));
            QCOMPARE(readFile(dir.path(), name), std::optional<QByteArray>("x"));
        }
        QVERIFY(!fileExists(dir.path(), "ann")); // a folder is not a file
        QVERIFY(!fileExists(dir.path(), ""));
        QVERIFY(!fileExists(dir.path(), "*"));
        QVERIFY(!fileExists(dir.path(), "Hiscore?.lst"));
        // This path leads out of the folder and back to a file that does exist, so it is the path
        // in the name that must make it fail.
        QVERIFY(!fileExists(dir.path(), "../" + QDir(dir.path()).dirName() + "/Hiscore2.lst"));
        // Writing through another letter case replaces the existing file, not a twin.
        QVERIFY(writeFile(dir.path(), "HISCORE2.lst", "new"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"Hiscore2.lst"});
        QCOMPARE(readFile(dir.path(), "hiscore2.LST"), std::optional<QByteArray>("new"));
        QVERIFY(removeFile(dir.path(), "HISCORE2.LST"));
        QVERIFY(!fileExists(dir.path(), "Hiscore2.lst"));
    }

    void removeFilesMatchesAnyLetterCase() {
        QTemporaryDir dir;
        const QDir d(dir.path());
        for (const char* name : {"Apple.wav", "PEAR.wav", "plum.wav", "keep.wav"}) {
            QFile f(d.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        d.mkdir("fig.wav");
        QTemporaryDir outside;
        QFile(outside.path() + "/x.wav").open(QIODevice::WriteOnly);
        // Both temporary folders have the same parent, so this path really reaches x.wav. The file
        // survives only if names with a path in them are passed over.
        const QString escape = "../" + QDir(outside.path()).dirName() + "/x.wav";
        removeFiles(dir.path(),
                    {"apple.wav", "pear.WAV", "plum.wav", "fig.wav", "none.wav", escape, ""});
        QCOMPARE(d.entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 (QStringList{"fig.wav", "keep.wav"}));
        QVERIFY(QFile::exists(outside.path() + "/x.wav"));
    }

    // The same entries as QDir's own "prefix*suffix" name filters, whatever the case or the
    // kind of entry.
    void entriesNamedListsWhatQDirFilters_data() {
        QTest::addColumn<QString>("prefix");
        QTest::addColumn<QStringList>("suffixes");
        QTest::addColumn<int>("filters");
        const int files = QDir::Files, hidden = QDir::Files | QDir::Hidden;
        QTest::newRow("prefix") << ".tarnwick-save-" << QStringList{""} << hidden;
        QTest::newRow("suffix") << "" << QStringList{".tmp"} << files;
        QTest::newRow("hidden suffix") << "" << QStringList{".seeding"} << hidden;
        QTest::newRow("several") << "" << QStringList{".wav", ".dat", ".lst"} << files;
        // Prefix and suffix may not share a letter: aba begins with ab and ends with ba but does
        // not fit ab*ba, while abba does.
        QTest::newRow("both, not overlapping") << "ab" << QStringList{"ba"} << hidden;
    }
    void entriesNamedListsWhatQDirFilters() {
        QFETCH(QString, prefix);
        QFETCH(QStringList, suffixes);
        QFETCH(int, filters);
        QTemporaryDir dir;
        const QDir d(dir.path());
        for (const char* name :
             {".tarnwick-save-a.dat", ".TARNWICK-SAVE-b", ".tarnwick-save-", "x.tarnwick-save-a",
              "cat.tmp", "DOG.TMP", ".tmp", "tmp", "cat.tmp.wav", "q.dat.seeding", ".seeding",
              "a.WAV", "b.dat", "c.lst", "d.lst~", "aba", "abba", "ab", "ABxBA"}) {
            QFile f(d.filePath(name));
            QVERIFY(f.open(QIODevice::WriteOnly));
        }
        // Folders, a link to a file and a link to nothing get matching names as well, so entries
        // have to be filtered by kind just as QDir does it.
        QVERIFY(d.mkdir("e.wav") && d.mkdir(".tarnwick-save-f") && d.mkdir("g.tmp"));
        QVERIFY(QFile::link(d.filePath("a.WAV"), d.filePath("link.wav")));
        QVERIFY(QFile::link(d.filePath("none"), d.filePath("dangling.tmp")));
        QStringList patterns;
        for (const QString& suffix : suffixes)
            patterns << prefix + "*" + suffix;
        const auto names = [](const QFileInfoList& entries) {
            QStringList out;
            for (const QFileInfo& info : entries)
                out << info.fileName();
            return out;
        };
        const QStringList expected = names(d.entryInfoList(patterns, QDir::Filters(filters)));
        // Without this check, two empty listings would pass as equal and prove nothing.
        QVERIFY(!expected.isEmpty());
        QCOMPARE(names(entriesNamed(dir.path(), prefix, suffixes, QDir::Filters(filters))),
                 expected);
        QVERIFY(anyEntryNamed(dir.path(), prefix, suffixes, QDir::Filters(filters)));
        QVERIFY(!anyEntryNamed(dir.path(), prefix, {QStringLiteral(".none-such")},
                               QDir::Filters(filters)));
    }

    void bareNames_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("bare");
        QTest::newRow("plain") << "names_.dat" << true;
        QTest::newRow("spaces") << "Ann Lee" << true;
        QTest::newRow("dot") << "." << false;
        QTest::newRow("dotdot") << ".." << false;
        QTest::newRow("slash") << "a/b" << false;
        QTest::newRow("backslash") << "a\\b" << false;
        QTest::newRow("empty") << "" << false;
        // Qt reads a leading ":" as a resource path, which is not in the folder.
        QTest::newRow("resource") << ":evil" << false;
        QTest::newRow("inner colon") << "a:b" << true;
    }
    void bareNames() {
        QFETCH(QString, name);
        QFETCH(bool, bare);
        QCOMPARE(isBareName(name), bare);
    }

    void failedWriteKeepsTheOldFile() {
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.path(), "a.dat", "old"));
        // No new entry can be made in a folder without write permission, though a.dat itself stays
        // writable. The write is expected to fail because it needs a new file beside the old one;
        // a plain overwrite would go through.
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
        const bool wrote = writeFile(dir.path(), "a.dat", "new");
        // Restored before any check can leave the test, or the temporary folder could not be
        // emptied when it is destroyed.
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        if (wrote)
            QSKIP("running as a user who may write anywhere");
        QCOMPARE(readFile(dir.path(), "a.dat"), std::optional<QByteArray>("old"));
        QVERIFY(!writeFile(dir.path(), "../a.dat", "x"));
    }

    void largeFilesAreReadOnlyToTheLimit() {
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.path(), "big", QByteArray(1000, 'x')));
        QCOMPARE(readFile(dir.path(), "big", 10)->size(), 10);
        QCOMPARE(readFile(dir.path(), "missing"), std::nullopt);
        // Read whole or not at all.
        QCOMPARE(readWholeFile(dir.path(), "big", 999), std::nullopt);
        // The limit is inclusive: 1000 bytes pass a limit of 1000 but fail one of 999, where
        // readFile would return the first part.
        QCOMPARE(readWholeFile(dir.path(), "big", 1000)->size(), 1000);
        QVERIFY(writeFile(dir.path(), "list", QByteArray(kMaxListBytes + 1, ' ')));
        QCOMPARE(readWholeFile(dir.path(), "list"), std::nullopt);
    }

    void fullDiskKeepsTheOldFile() {
        QTemporaryDir dir;
        QVERIFY(writeFile(dir.path(), "a.dat", " 2 \r\nAnn\r\nBob\r\n"));
        bool wrote = true;
        {
            FullDisk full;
            wrote = writeFile(dir.path(), "a.dat", " 3 \r\nAnn\r\nBob\r\nCy\r\n");
        }
        QVERIFY(!wrote);
        QCOMPARE(readFile(dir.path(), "a.dat"), std::optional<QByteArray>(" 2 \r\nAnn\r\nBob\r\n"));
        // No temporary file is left behind either.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"a.dat"});
    }

    void fullFileSystemKeepsTheOldFile() {
        // A real small file system, filled up; only where this test may mount one.
        QTemporaryDir dir;
        const QByteArray where = QFile::encodeName(dir.path());
        if (mount("tmpfs", where.constData(), "tmpfs", 0, "size=64k") != 0)
            QSKIP("cannot mount a small file system here");
        // Declared after dir and so destroyed before it: the file system is unmounted before the
        // temporary folder is removed, also when a check returns early.
        struct Unmount {
            QByteArray where;
            ~Unmount() { umount(where.constData()); }
        } unmount{where};
        QVERIFY(writeFile(dir.path(), "Tom.spl", " 1 \r\ncat\r\n"));
        QFile filler(dir.filePath("filler"));
        // Unbuffered, each write reports what the file system really took, which the loop below
        // relies on to notice that it is full.
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'x');
        // At most 16 blocks of 4096 bytes fit into 64k; the first short or failed write ends the
        // loop.
        while (filler.write(block) == block.size()) {
        }
        // A file still open would keep the file system busy and make the unmount fail.
        filler.close();
        QVERIFY(!writeFile(dir.path(), "Tom.spl", " 2 \r\ncat\r\ndog\r\n"));
        QCOMPARE(readFile(dir.path(), "Tom.spl"), std::optional<QByteArray>(" 1 \r\ncat\r\n"));
        QVERIFY(!QDir(dir.path()).entryList(QDir::Files).join(' ').contains("Tom.spl."));
    }

    void fieldsReadBackAsWritten_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("quoted");
        QTest::addColumn<QByteArray>("written");
        QTest::newRow("plain") << "cat" << false << QByteArray("cat");
        QTest::newRow("plain quoted") << "cat" << true << QByteArray("\"cat\"");
        QTest::newRow("comma") << "ice,cream" << false << QByteArray("\"ice,cream\"");
        QTest::newRow("inner quote") << "ab\"cd" << false << QByteArray("ab\"cd");
        // A quote further inside does no harm in a plain field, so it stays as it is, and the
        // request for surrounding quotes is not followed.
        QTest::newRow("inner quote, quoted") << "ab\"cd" << true << QByteArray("ab\"cd");
        // A quote at the start, even after spaces, would be read as an opening one. The field is
        // therefore quoted and its own quote turned into an apostrophe.
        QTest::newRow("leading quote") << "\"ab" << false << QByteArray("\"'ab\"");
        QTest::newRow("spaced quote") << " \"ab" << false << QByteArray("\" 'ab\"");
        QTest::newRow("comma and quote") << "a,\"b" << false << QByteArray("\"a,'b\"");
        QTest::newRow("empty") << "" << false << QByteArray("");
    }
    void fieldsReadBackAsWritten() {
        QFETCH(QString, text);
        QFETCH(bool, quoted);
        QFETCH(QByteArray, written);
        const QString field = fieldText(text, quoted);
        QCOMPARE(encode1252(field), written);
        FieldReader in(encode1252(field + ",next"));
        // An apostrophe found only in the written form stands for a replaced quote, so "ab is
        // expected back as 'ab. Reading "next" afterwards shows that the first field ended at the
        // right comma.
        const QString expected = written.contains('\'') && !text.contains('\'')
                                     ? QString(text).replace('"', '\'')
                                     : text;
        QCOMPARE(in.field(), std::optional<QString>(expected));
        QCOMPARE(in.field(), std::optional<QString>("next"));
    }
};

QTEST_GUILESS_MAIN(TestDataFile)
#include "TestDataFile.moc"
