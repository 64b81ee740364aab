// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Kvtml.h"
#include "ScriptedDialogs.h"
#include "WordEntryRules.h"
#include "WordRules.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using kvtml::Document;
using kvtml::Problem;

namespace {

/// A vocabulary file in the shape the desktop installs: an external DTD named, entries with
/// one translation each.
QByteArray vocabulary(const QString& title, const QList<ListEntry>& entries) {
    // Title, words and hints are escaped on the way in, so a test may pass text with & or < and
    // still get well-formed XML.
    QString xml =
        QStringLiteral(
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<!DOCTYPE kvtml PUBLIC \"kvtml2.dtd\" \"http://edu.kde.org/kvtml/kvtml2.dtd\">\n"
            "<kvtml version=\"2.0\">\n <information>\n  <title>%1</title>\n"
            " </information>\n <entries>\n")
            .arg(title.toHtmlEscaped());
    // The number is filled in first, then word and hint together in one call, so a "%3" inside a
    // word would not be replaced by the hint.
    for (int i = 0; i < entries.size(); ++i)
        xml += QStringLiteral("  <entry id=\"%1\"><translation id=\"0\"><text>%2</text>"
                              "<comment>%3</comment></translation></entry>\n")
                   .arg(i)
                   .arg(entries[i].word.toHtmlEscaped(), entries[i].hint.toHtmlEscaped());
    xml += QStringLiteral(" </entries>\n</kvtml>\n");
    return xml.toUtf8();
}

// The folder must already exist, since opening fails otherwise. The file is closed on return,
// before the test reads it.
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

/// The rules of the word lists screen's word-and-hint dialog, without its messages.
kvtml::EntryRule gameRules() {
    // The rule answers with the entry as the check left it, or with nothing to refuse it. The
    // returned word and hint may differ from those passed in: "café" comes back as "CAFÉ".
    return [](const QString& word, const QString& hint) -> std::optional<ListEntry> {
        // Made anew for each entry, so nothing recorded in this object carries over to the next
        // one.
        ScriptedDialogs quiet;
        quiet.strict = false;
        const EntryCheck c = checkWordAndHint(word, hint, quiet);
        if (!c.accepted)
            return std::nullopt;
        return ListEntry{c.word, c.hint};
    };
}

// Names already taken in the import tests. They are in lower case while the titles are not, so a
// clash such as "Easy" with "easy" depends on ignoring case.
const QStringList kShipped{"easy", "medium", "hard"};

} // namespace

// The tests follow a vocabulary through the import: parse the XML, read and find files, make a
// valid and unique name, then turn the entries into a word list. Input is built in memory or in
// temporary folders, except for the last test, which uses installed files.
class TestKvtml : public QObject {
    Q_OBJECT
  private slots:
    void readsTitleAndEntries() {
        // Built line by line: moc cannot read raw string literals.
        const QByteArray xml =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
            "<!DOCTYPE kvtml PUBLIC \"kvtml2.dtd\" \"http://edu.kde.org/kvtml/kvtml2.dtd\">\n"
            "<kvtml version=\"2.0\">\n"
            "  <information><generator>x</generator><title> Fruits &amp; Nuts </title>\n"
            "    <comment>not the title</comment></information>\n"
            "  <identifiers><identifier id=\"0\"><locale>en</locale></identifier></identifiers>\n"
            "  <entries>\n"
            "    <entry id=\"0\"><inactive>false</inactive>\n"
            "      <translation id=\"0\"><text>caf&#233;</text><comment>A small "
            "<![CDATA[restaurant]]></comment></translation>\n"
            "      <translation id=\"1\"><text>other "
            "language</text><comment>ignored</comment></translation>\n"
            "    </entry>\n"
            "    <entry id=\"1\"><translation id=\"0\"><text>  pear </text></translation></entry>\n"
            "    <entry id=\"2\"><translation id=\"0\"><comment>no "
            "word</comment></translation></entry>\n"
            "  </entries>\n"
            "</kvtml>";
        // The title must come back trimmed and with its entity decoded, and the comment beside it
        // must not replace it.
        const Document d = kvtml::parse(xml);
        QCOMPARE(d.problem, Problem::None);
        QCOMPARE(d.title, QString("Fruits & Nuts"));
        // Only the first translation counts, and its text is joined across the CDATA section. A
        // missing comment gives an empty hint, and an entry without a word is kept with an empty
        // one; toWordList drops it later.
        QCOMPARE(d.entries,
                 (QList<ListEntry>{{"café", "A small restaurant"}, {"pear", ""}, {"", "no word"}}));
    }

    void refusesHostileOrBrokenXml_data() {
        QTest::addColumn<QByteArray>("xml");
        QTest::addColumn<Problem>("problem");
        const QByteArray root = "<kvtml version=\"2.0\"><information><title>&lol9;</title>"
                                "</information></kvtml>";
        // Entities that multiply: each of nine levels holds ten references to the level below.
        // Fully expanded, lol9 would be 10^9 copies of "lol", three billion characters from a very
        // short file.
        QByteArray laughs = "<?xml version=\"1.0\"?>\n<!DOCTYPE kvtml [\n<!ENTITY lol \"lol\">\n";
        // For i = 1 the references are to "lol", which has no number; for i = 2 they are to
        // "lol1", and so on up to lol9, the one the title uses.
        for (int i = 1; i <= 9; ++i)
            laughs += QStringLiteral("<!ENTITY lol%1 \"%2\">\n")
                          .arg(i)
                          .arg(QStringLiteral("&lol%1;")
                                   .arg(i == 1 ? QString() : QString::number(i - 1))
                                   .repeated(10))
                          .toUtf8();
        laughs += "]>\n" + root;
        QTest::newRow("billion laughs") << laughs << Problem::Unsafe;
        // Here the entity is declared inside the document and points at a local file. The document
        // must be refused, not read with that file's text as its title.
        QTest::newRow("external entity")
            << QByteArray("<!DOCTYPE kvtml [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>"
                          "<kvtml version=\"2.0\"><information><title>&x;</title>"
                          "</information></kvtml>")
            << Problem::Unsafe;
        QTest::newRow("parameter entity")
            << QByteArray("<!DOCTYPE kvtml [<!ENTITY % p SYSTEM \"http://example.org/e.dtd\">"
                          "%p;]><kvtml version=\"2.0\"/>")
            << Problem::Unsafe;
        // An external DTD is named by every installed file and is never fetched, so what it
        // would declare stays undeclared.
        QTest::newRow("entity from an external DTD")
            << QByteArray("<!DOCTYPE kvtml SYSTEM \"file:///etc/xml/catalog\">"
                          "<kvtml version=\"2.0\"><information><title>&x;</title>"
                          "</information></kvtml>")
            << Problem::Unsafe;
        // The same reference as in the row above, but with no DTD that could declare it, so it is
        // a plain syntax error and not an unsafe document.
        QTest::newRow("undeclared entity")
            << QByteArray("<kvtml version=\"2.0\"><information><title>&x;</title>"
                          "</information></kvtml>")
            << Problem::Malformed;
        // The tags are never closed, so the answer is Malformed; the depth also makes sure that
        // parsing does not run out of stack on the way.
        QTest::newRow("deep nesting")
            << QByteArray("<kvtml>") + QByteArray("<a>").repeated(100000) << Problem::Malformed;
        QTest::newRow("unclosed") << QByteArray("<kvtml version=\"2.0\"><entries><entry>")
                                  << Problem::Malformed;
        QTest::newRow("mismatched") << QByteArray("<kvtml><a></b></kvtml>") << Problem::Malformed;
        QTest::newRow("empty") << QByteArray() << Problem::Malformed;
        // The length is passed because the data starts with a zero byte, at which the constructor
        // would otherwise stop and leave an empty array.
        QTest::newRow("binary") << QByteArray("\x00\xff\xfe<\x01", 5) << Problem::Malformed;
        // Well-formed XML, so only the name of the root element can refuse it.
        QTest::newRow("another root")
            << QByteArray("<html><title>x</title></html>") << Problem::NotKvtml;
        QTest::newRow("version 1")
            << QByteArray("<kvtml version=\"1\"><e><o>cat</o></e></kvtml>") << Problem::NotKvtml;
        // One byte over the limit. Blanks alone are not a document either, so getting TooLarge
        // shows that the size is judged before the syntax.
        QTest::newRow("too large") << QByteArray(Document::kMaxBytes + 1, ' ') << Problem::TooLarge;
    }
    void refusesHostileOrBrokenXml() {
        QFETCH(QByteArray, xml);
        QFETCH(Problem, problem);
        const Document d = kvtml::parse(xml);
        QCOMPARE(d.problem, problem);
        // A refused document must come back empty, so a caller never gets part of one, whatever
        // was read before the problem turned up.
        QVERIFY(d.title.isEmpty());
        QVERIFY(d.entries.isEmpty());
    }

    void boundsWhatItKeeps() {
        // Five entries more than are kept. Going over a limit is not a problem to report: the
        // surplus is cut off and the document still counts as good.
        QList<ListEntry> entries(Document::kMaxEntries + 5, ListEntry{"cat", "Pet"});
        entries[0].hint = QString(5000, u'a');
        const Document d = kvtml::parse(vocabulary("Many", entries));
        QCOMPARE(d.problem, Problem::None);
        QCOMPARE(d.entries.size(), Document::kMaxEntries);
        QCOMPARE(d.entries.first().hint.size(), Document::kMaxFieldLength);
    }

    // The final count expects the folder, the pipe and ok.kvtml. QDir::System is in its filter
    // because a pipe is not listed without it.
    void readsOnlyOrdinaryFiles() {
        QTemporaryDir dir;
        QDir(dir.path()).mkdir("folder.kvtml");
        const QString pipe = dir.filePath("pipe.kvtml");
        // Opening a pipe that nobody writes to would block the reader, so the file's kind has to
        // be found out before an ordinary open; otherwise this test would hang.
        QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
        QCOMPARE(kvtml::readFile(dir.filePath("folder.kvtml")).problem, Problem::NotAFile);
        QCOMPARE(kvtml::readFile(pipe).problem, Problem::NotAFile);
        // A path where nothing exists has a problem of its own, apart from one where something
        // other than a file lies.
        QCOMPARE(kvtml::readFile(dir.filePath("none.kvtml")).problem, Problem::Missing);
        writeFile(dir.filePath("ok.kvtml"), vocabulary("Ok", {{"cat", "Pet"}}));
        QCOMPARE(kvtml::readFile(dir.filePath("ok.kvtml")).entries.size(), 1);
        // Nothing was written beside the files read.
        QCOMPARE(QDir(dir.path())
                     .entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot)
                     .size(),
                 3);
    }

    void findsInstalledVocabularies() {
        QTemporaryDir home, system;
        const QString homeEn = home.filePath("apps/kvtml/en");
        const QString systemEn = system.filePath("apps/kvtml/en");
        QVERIFY(QDir().mkpath(homeEn) && QDir().mkpath(systemEn));
        // Of the system files, fruits and untitled should be found and animals hidden by the
        // user's copy. The broken file, the one with another ending and the one whose only word
        // has no hint should all be left out.
        writeFile(systemEn + "/fruits.kvtml", vocabulary("Fruits", {{"pear", "Fruit"}}));
        writeFile(systemEn + "/animals.kvtml", vocabulary("Animals", {{"cat", "Pet"}}));
        writeFile(systemEn + "/untitled.kvtml", vocabulary("", {{"cat", "Pet"}}));
        writeFile(systemEn + "/broken.kvtml", "<kvtml><entries>");
        writeFile(systemEn + "/notes.txt", "not a vocabulary");
        writeFile(systemEn + "/bare.kvtml", vocabulary("Bare words", {{"cat", ""}}));
        // The user's own copy of a file hides the system's.
        writeFile(homeEn + "/animals.kvtml", vocabulary("Zoo animals", {{"cat", "Pet"}}));

        // The variables hold for the whole process and are not restored. The later test of
        // installed files is unaffected because it passes its folder directly.
        qputenv("XDG_DATA_HOME", home.path().toUtf8());
        qputenv("XDG_DATA_DIRS", system.path().toUtf8());
        // The user's folder comes first, and that order decides which copy of a file wins.
        QCOMPARE(kvtml::vocabularyFolders(), (QStringList{homeEn, systemEn}));
        const QList<kvtml::Installed> found = kvtml::installedVocabularies();
        QStringList titles, paths;
        for (const auto& v : found) {
            titles << v.title;
            paths << v.path;
        }
        // Sorted by title without regard to case: by character code "Zoo animals" would come
        // before "untitled". The file with an empty title is listed under its file name.
        QCOMPARE(titles, (QStringList{"Fruits", "untitled", "Zoo animals"}));
        QCOMPARE(paths.last(), homeEn + "/animals.kvtml");

        // Folders that do not exist give an empty list and no error.
        qputenv("XDG_DATA_HOME", home.filePath("none").toUtf8());
        qputenv("XDG_DATA_DIRS", home.filePath("none").toUtf8());
        QVERIFY(kvtml::installedVocabularies().isEmpty());
    }

    void namesFollowTheNameRules_data() {
        // The fallback is used when nothing usable is left of the title; the import test of
        // installed files passes the file name without its ending.
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("fallback");
        QTest::addColumn<QString>("name");
        QTest::newRow("plain") << "Animals"
                               << "animals"
                               << "Animals";
        // The slashes go and the dots stay, so the four dots run together and the result can no
        // longer name another folder.
        QTest::newRow("path separators") << "../../etc/passwd"
                                         << "x"
                                         << "....etcpasswd";
        QTest::newRow("forbidden characters") << "Fruits & Veg: \"2024\", <new>?"
                                              << "x"
                                              << "Fruits & Veg 2024";
        QTest::newRow("spaces and tabs") << "  World\t\tCapitals \n"
                                         << "x"
                                         << "World Capitals";
        // The first 20 characters are "Transportation and m"; the cut goes back to the last whole
        // word and leaves 18.
        QTest::newRow("cut to 20 at a word's end") << "Transportation and more"
                                                   << "x"
                                                   << "Transportation and";
        QTest::newRow("characters a list file cannot hold") << "日本語"
                                                            << "japanese"
                                                            << "japanese";
        // There is no space to go back to, so the word itself is cut at 20 characters.
        QTest::newRow("cut to 20 within one long word") << "Supercalifragilisticexpialidocious"
                                                        << "x"
                                                        << "Supercalifragilistic";
        QTest::newRow("no title") << ""
                                  << "sports"
                                  << "sports";
        // Neither the title nor the fallback gives a usable name, so a fixed one is used.
        QTest::newRow("only dots") << ".."
                                   << "."
                                   << "Vocabulary";
    }
    void namesFollowTheNameRules() {
        QFETCH(QString, title);
        QFETCH(QString, fallback);
        QFETCH(QString, name);
        const QString made = kvtml::nameFromTitle(title, fallback);
        QCOMPARE(made, name);
        // Whatever the row, the name must also pass the program's own rule for names.
        QVERIFY(isPathName(made));
    }

    void namesAreUnique() {
        QCOMPARE(kvtml::uniqueName("Animals", {"cats"}), QString("Animals"));
        QCOMPARE(kvtml::uniqueName("Easy", kShipped), QString("Easy 2"));
        // Both "Easy" and "Easy 2" are taken, the latter in capitals, so the number goes on to 3.
        QCOMPARE(kvtml::uniqueName("Easy", kShipped + QStringList{"EASY 2"}), QString("Easy 3"));
        // The name already has 20 characters. To make room for " 2" it is cut to 18, from A to R,
        // which keeps the result at 20.
        QCOMPARE(kvtml::uniqueName("ABCDEFGHIJKLMNOPQRST", {"abcdefghijklmnopqrst"}),
                 QString("ABCDEFGHIJKLMNOPQR 2"));
    }

    void becomesAWordList() {
        QList<ListEntry> entries{
            {"zebra", "African animal with stripes"},
            {"polar bear", "Lives on the ice"},                             // a space
            {"dolphin", "sea mammal that is very clever and friendly too"}, // hint over 40
            {"R2D2", "Robot"},                                              // digits
            {"owl", ""},                                                    // no hint
            {"Zebra", "Again"},                                             // a repeat
            {"", "nothing"},                                                // no word at all
            {"café", "small restaurant"},
        };
        const Document d = kvtml::parse(vocabulary("Easy", entries));
        // The title "Easy" is already taken by a shipped list, so this also shows the name being
        // made unique during the import.
        const kvtml::WordListImport list = kvtml::toWordList(d, "easy", kShipped, gameRules());
        QVERIFY(!list.registryFull);
        QCOMPARE(list.name, QString("Easy 2"));
        // The entries kept are in the form the rule returned: words in capitals and the hint's
        // first letter raised.
        QCOMPARE(list.entries, (QList<ListEntry>{{"ZEBRA", "African animal with stripes"},
                                                 {"CAFÉ", "Small restaurant"}}));
        // Skipped words are listed as the file spells them. "Zebra" counts as a repeat although
        // its case differs, and the entry without a word is not listed, as there is nothing to
        // show.
        QCOMPARE(list.skipped, (QStringList{"polar bear", "dolphin", "R2D2", "owl", "Zebra"}));
        QCOMPARE(list.beyondLimit, 0);
    }

    void keeps400EntriesAnd40Names() {
        QList<ListEntry> entries;
        // Makes 410 different words by writing i in base 26, lowest digit first, padded to three
        // letters: 0 gives "aaa" and 27 gives "bba". Being all different, none is skipped as a
        // repeat.
        for (int i = 0; i < 410; ++i) {
            QString word;
            for (int n = i; word.size() < 3; n /= 26)
                word += QChar(u'a' + n % 26);
            entries << ListEntry{word, "Hint"};
        }
        const Document d = kvtml::parse(vocabulary("Letters", entries));
        const kvtml::WordListImport list = kvtml::toWordList(d, "x", {}, gameRules());
        QCOMPARE(list.entries.size(), 400);
        // 410 acceptable entries less the 400 kept. They are counted apart from the skipped words,
        // which were refused for their content.
        QCOMPARE(list.beyondLimit, 10);
        QVERIFY(list.skipped.isEmpty());

        QStringList full;
        for (int i = 0; i < 40; ++i)
            full << QString("list%1").arg(i);
        const kvtml::WordListImport none = kvtml::toWordList(d, "x", full, gameRules());
        // With 40 names taken there is no room for another list, so the import gives neither name
        // nor entries.
        QVERIFY(none.registryFull);
        QVERIFY(none.name.isEmpty() && none.entries.isEmpty());
        // With one name fewer, 39, the same document is imported, which places the limit at
        // exactly 40.
        full.removeLast();
        QCOMPARE(kvtml::toWordList(d, "x", full, gameRules()).name, QString("Letters"));
    }

    // The files of the desktop's package, when it is installed: each becomes a usable list.
    void installedFilesBecomeLists() {
        const QString folder = QStringLiteral("/usr/share/apps/kvtml/en");
        const QList<kvtml::Installed> found = kvtml::vocabulariesIn({folder});
        // The package is optional, so its absence skips the test and does not fail it.
        if (found.isEmpty())
            QSKIP("kdeedu-kvtml-data is not installed");
        // Grows with every list made, so each new name is compared with the shipped names and with
        // those of the files before it.
        QStringList taken = kShipped;
        for (const auto& v : found) {
            const Document d = kvtml::readFile(v.path);
            QCOMPARE(d.problem, Problem::None);
            const kvtml::WordListImport list =
                kvtml::toWordList(d, QFileInfo(v.path).completeBaseName(), taken, gameRules());
            // At least one entry of each file must pass the game's rules; the path is printed to
            // show which file did not.
            QVERIFY2(!list.entries.isEmpty(), qPrintable(v.path));
            QVERIFY(isPathName(list.name) && list.name.size() <= 20);
            QVERIFY(!taken.contains(list.name, Qt::CaseInsensitive));
            taken << list.name;
        }
    }
};

// Needs no display, as it starts only a QCoreApplication.
QTEST_GUILESS_MAIN(TestKvtml)
#include "TestKvtml.moc"
