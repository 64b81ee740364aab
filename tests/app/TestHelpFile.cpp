// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpFile.h"
#include "ScriptedServices.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <QTest>

using Status = HelpFile::Status;
// Needed for the status column of the data table, whose values are kept in QVariants.
Q_DECLARE_METATYPE(HelpFile::Status)

class TestHelpFile : public QObject {
    Q_OBJECT
    static const QString importPasswordText() {
        // Compared in full with the added entry's text. Its line breaks are bare line feeds,
        // unlike entries read from a file, which keep CR LF.
        return "After downloading a spelling file, you need to run it to extract the spellings. "
               "At this point you will be asked for a password.\n\nPlease enter the following: "
               "580316";
    }
  private slots:
    // An entry is a title line, any number of text lines, and a line holding a single quote mark
    // that closes it. In the first row "Two" gets three text lines, the middle one empty, and each
    // keeps its CR LF in the result.
    void readsEntries_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("titles");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<Status>("status");
        QTest::newRow("three entries in order")
            << QByteArray("One\r\nfirst\r\n\"\r\nTwo\r\nsecond a\r\n\r\nsecond b\r\n\"\r\n"
                          "Three\r\nthird\r\n\"\r\n")
            << QStringList{"One", "Two", "Three"}
            << QStringList{"first\r\n", "second a\r\n\r\nsecond b\r\n", "third\r\n"} << Status::Ok;
        // A closing mark straight after the title gives an empty text, and the next line is again
        // a title.
        QTest::newRow("entry without text lines")
            << QByteArray("Empty\r\n\"\r\nNext\r\ntext\r\n\"\r\n") << QStringList{"Empty", "Next"}
            << QStringList{"", "text\r\n"} << Status::Ok;
        // Only a line that is exactly one quote mark closes an entry. Two marks, or a space before
        // the mark, are ordinary text.
        QTest::newRow("quotes among other characters are text")
            << QByteArray("Quotes\r\nSay \"yes\"\r\n\"\"\r\n \"\r\n\"\r\n") << QStringList{"Quotes"}
            << QStringList{"Say \"yes\"\r\n\"\"\r\n \"\r\n"} << Status::Ok;
        // The closing mark counts even when the file stops right after it.
        QTest::newRow("last line without its line end")
            << QByteArray("T\r\nx\r\n\"") << QStringList{"T"} << QStringList{"x\r\n"} << Status::Ok;
        // Bytes 93 and 94 are curly quotes in Windows-1252 but control codes in Latin-1, so this
        // row fails if the file is read with the wrong one.
        QTest::newRow("Windows-1252 text")
            << QByteArray("Caf\xe9\r\n\x93hi\x94\r\n\"\r\n")
            << QStringList{QStringLiteral("Caf\u00e9")}
            << QStringList{QStringLiteral("\u201chi\u201d\r\n")} << Status::Ok;
        // An empty file is a good read with no entries, and not the same as a missing one.
        QTest::newRow("empty file") << QByteArray() << QStringList{} << QStringList{} << Status::Ok;
        // What was read before the file broke off is kept, the half entry included, and only the
        // status tells that the end is missing.
        QTest::newRow("ends inside an entry")
            << QByteArray("A\r\na\r\n\"\r\nB\r\nhalf\r\n") << QStringList{"A", "B"}
            << QStringList{"a\r\n", "half\r\n"} << Status::Unfinished;
        QTest::newRow("ends after a title")
            << QByteArray("A\r\n\"\r\nB\r\n") << QStringList{"A", "B"} << QStringList{"", ""}
            << Status::Unfinished;
    }
    void readsEntries() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, titles);
        QFETCH(QStringList, texts);
        QFETCH(Status, status);
        TestEnv env;
        env.write("help.hyp", bytes);
        // Asked for with other letters in capitals than the name it was written under, so the
        // search must not depend on letter case.
        const HelpFile help = readHelpFile(env.state.programFolder, "HELP.hyp");
        QStringList gotTitles, gotTexts;
        for (const HelpEntry& e : help.entries) {
            gotTitles << e.title;
            gotTexts << e.text;
        }
        QCOMPARE(gotTitles, titles);
        QCOMPARE(gotTexts, texts);
        QCOMPARE(help.status, status);
    }

    // A missing file is reported through the status, with an empty list to go with it.
    void missingFile() {
        TestEnv env;
        const HelpFile help = readHelpFile(env.state.programFolder, "jumword.hyp");
        QCOMPARE(help.status, Status::Missing);
        QVERIFY(help.entries.isEmpty());
    }

    // Topics 1 to 5 have a file each; 6 and the numbers outside the range, tried here with 0 and
    // 7, lead to import.hyp.
    void topicsChooseTheirFiles_data() {
        QTest::addColumn<int>("topic");
        QTest::addColumn<QString>("file");
        QTest::newRow("1") << 1 << "wordhelp.hyp";
        QTest::newRow("2") << 2 << "spelhelp.hyp";
        QTest::newRow("3") << 3 << "findword.hyp";
        QTest::newRow("4") << 4 << "jumword.hyp";
        QTest::newRow("5") << 5 << "Start.hyp";
        QTest::newRow("6") << 6 << "import.hyp";
        QTest::newRow("0") << 0 << "import.hyp";
        QTest::newRow("7") << 7 << "import.hyp";
    }
    void topicsChooseTheirFiles() {
        QFETCH(int, topic);
        QFETCH(QString, file);
        QCOMPARE(helpFileName(topic), file);
        // Found whatever the letter case on disk.
        TestEnv env;
        env.write(file.toUpper(), "Title\r\n\"\r\n");
        const HelpFile help = loadHelpTopic(env.state.programFolder, topic);
        QVERIFY(help.ok());
        // value(0) gives an empty entry if the list is empty, so the check fails cleanly instead
        // of reading past the end.
        QCOMPARE(help.entries.value(0).title, QString("Title"));
    }

    void importTopicAddsThePasswordEntryAfterAGoodRead() {
        TestEnv env;
        env.write("import.hyp", "How\r\nsteps\r\n\"\r\n");
        // 9 is no topic of its own but falls to the import file, so it must get the added entry as
        // well. One entry read and one added make two.
        for (int topic : {6, 9}) {
            const HelpFile help = loadHelpTopic(env.state.programFolder, topic);
            QVERIFY(help.ok());
            QCOMPARE(help.entries.size(), 2);
            QCOMPARE(help.entries.last().title, QString("Import Password"));
            QCOMPARE(help.entries.last().text, importPasswordText());
        }
        // Other topics get no such entry.
        env.write("Start.hyp", "How\r\nsteps\r\n\"\r\n");
        QCOMPARE(loadHelpTopic(env.state.programFolder, 5).entries.size(), 1);
    }

    void importTopicAfterAnErrorHasNoPasswordEntry() {
        TestEnv env;
        const HelpFile missing = loadHelpTopic(env.state.programFolder, 6);
        QCOMPARE(missing.status, Status::Missing);
        QVERIFY(missing.entries.isEmpty());
        // The same file without its closing mark. The one entry that was read stays, and the
        // password entry is held back as it is for a missing file.
        env.write("import.hyp", "How\r\nsteps\r\n");
        const HelpFile unfinished = loadHelpTopic(env.state.programFolder, 6);
        QCOMPARE(unfinished.status, Status::Unfinished);
        QCOMPARE(unfinished.entries.size(), 1);
        QCOMPARE(unfinished.entries.last().title, QString("How"));
    }

    void shippedFilesReadWithoutError() {
        // Needs TW_SOURCE_DIR in the environment, pointing at the folder that holds data.
        const QString folder = qEnvironmentVariable("TW_SOURCE_DIR") + "/data";
        for (int topic = 1; topic <= 6; ++topic) {
            const QString name = helpFileName(topic);
            // Looks for the exact name, while loadHelpTopic would accept any letter case.
            QVERIFY2(QDir(folder).exists(name), qPrintable(name));
            QFile file(QDir(folder).filePath(name));
            QVERIFY(file.open(QIODevice::ReadOnly));
            const QByteArray bytes = file.readAll();
            // Each line feed must belong to a CR LF. "a\r\nb\n" would count 2 against 1 and fail.
            QVERIFY2(bytes.count('\n') == bytes.count("\r\n"), qPrintable(name));
            // As the viewer gets it: the import topic with its password entry.
            const HelpFile help = loadHelpTopic(folder, topic);
            QVERIFY2(help.ok(), qPrintable(name));
            // For topic 6 the added password entry counts towards the three.
            QVERIFY2(help.entries.size() >= 3, qPrintable(name));
            // Started afresh for each file, so two files may share a title.
            QSet<QString> titles;
            for (const HelpEntry& e : help.entries) {
                QVERIFY2(!e.title.trimmed().isEmpty(), qPrintable(name));
                // The viewer shows the last entry of a title: a repeat hides the first.
                QVERIFY2(!titles.contains(e.title), qPrintable(name + ": " + e.title));
                titles.insert(e.title);
                QVERIFY2(!e.text.trimmed().isEmpty(), qPrintable(name + ": " + e.title));
            }
        }
    }
};

// Reading help files needs no window, so a plain QCoreApplication is enough.
QTEST_GUILESS_MAIN(TestHelpFile)
#include "TestHelpFile.moc"
