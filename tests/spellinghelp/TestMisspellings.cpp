// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataFile.h"
#include "Misspellings.h"
#include "ScriptedServices.h"

#include <QFile>
#include <QSet>
#include <QTest>

namespace {
// Checks how comma-separated records, a correct word followed by its misspellings, become the
// table used by the quiz and the word picker. One case parses the shipped file straight from
// memory; the others write a small q.dat into a TestEnv and load it through scripted dialogs, so
// an expected message must be queued before the load. A file may load well yet hold no usable
// record, or be flagged as failed and still give rows, and the cases keep these outcomes apart.
const QString kOpenError = QStringLiteral("Error. There was a problem opening the data file.");
}

class TestMisspellings : public QObject {
    Q_OBJECT
  private slots:
    // The shipped words: enough for many quizzes, and every record a fair question.
    void shippedFile() {
        QFile f(qEnvironmentVariable("TW_SOURCE_DIR") + "/data/q.dat");
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        // Blank lines made of CR LF pass here, but the later comparison of line ends with rows
        // catches them, since the parser skips such lines. That comparison also demands a line end
        // after the last record.
        QVERIFY(!bytes.contains("\n\n") && bytes.count('\n') == bytes.count("\r\n"));
        // The two encodings differ only within 0x80 to 0x9F, so a Windows-1252 curly quote would
        // fail here.
        QVERIFY(datafile::decode1252(bytes) == QString::fromLatin1(bytes)); // plain text
        const QVector<Misspelling> rows = parseMisspellings(bytes);
        QVERIFY2(rows.size() >= 100, qPrintable(QString::number(rows.size())));
        QCOMPARE(bytes.count('\n'), rows.size());
        QSet<QString> words;
        for (const Misspelling& m : rows) {
            QVERIFY(m.usable());
            QSet<QString> seen;
            for (const QString& f : m.fields)
                seen.insert(f.toLower());
            QVERIFY2(seen.size() == 4, qPrintable(m.fields[0]));
            QVERIFY2(!words.contains(m.fields[0].toLower()), qPrintable(m.fields[0]));
            // The set must be complete before the second loop, as a misspelling may match the
            // correct word of a later record.
            words.insert(m.fields[0].toLower());
        }
        // No misspelling is another record's correct word.
        for (const Misspelling& m : rows)
            for (int i = 1; i < 4; ++i)
                QVERIFY2(!words.contains(m.fields[i].toLower()), qPrintable(m.fields[i]));
    }

    void records_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<int>("usable");
        QTest::newRow("plain") << QByteArray("cat,kat,catt,katt\r\ndog,dogg,dawg,doog\r\n")
                               << QStringList{"cat", "dog"} << 2;
        QTest::newRow("quoted reads the same")
            << QByteArray("\"cat\",\"kat\" , \"catt\",\"katt\"\r\n") << QStringList{"cat"} << 1;
        QTest::newRow("comma inside quotes")
            << QByteArray("\"a, b\",ab,\"a,,b\",a b\r\n") << QStringList{"a, b"} << 1;
        QTest::newRow("quote inside a field")
            << QByteArray("it's,it\"s,its',\"it\r\n") << QStringList{"it's"} << 1;
        QTest::newRow("blank lines and no last line end")
            << QByteArray("\r\ncat,kat,catt,katt\r\n\r\n  \r\ndog,dogg,dawg,doog")
            << QStringList{"cat", "dog"} << 2;
        // The record with an empty first field gives no word, so three lines make two words; the
        // other two keep their word but are unusable.
        QTest::newRow("empty fields")
            << QByteArray("cat,,catt,katt\r\n,x,y,z\r\ndog,dogg,\"\",d\r\n")
            << QStringList{"cat", "dog"} << 0;
        QTest::newRow("short last record") << QByteArray("cat,kat\r\n") << QStringList{"cat"} << 0;
        // The length is passed because the data starts with a zero byte, which would otherwise end
        // it at once.
        QTest::newRow("binary") << QByteArray("\x00\xff,\x01\r\r\n\x80\x81\x8d,\x9d", 12)
                                << QStringList(2) << 0;
    }
    void records() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, words);
        QFETCH(int, usable);
        TestEnv env;
        env.write("q.dat", bytes);
        const MisspellingsTable table = loadMisspellings(env.state.programFolder, env.dialogs);
        QVERIFY(!table.readFailed);
        QCOMPARE(table.words().size(), words.size());
        QCOMPARE(table.usableCount(), usable);
        // With no usable record only the number of words is compared, which is why the binary row
        // can list two empty strings.
        if (usable)
            QCOMPARE(table.words(), words);
    }

    void badFilesSaySo_data() {
        QTest::addColumn<QByteArray>("bytes"); // "missing" stands for no file
        QTest::addColumn<int>("rows");
        QTest::newRow("missing") << QByteArray("missing") << 0;
        QTest::newRow("empty") << QByteArray() << 0;
        QTest::newRow("only blank lines") << QByteArray("\r\n \r\n") << 0;
        QByteArray huge;
        // A record has 19 bytes, and the loop stops at the first one to pass the limit. The whole
        // records within the limit are therefore the limit divided by 19, rounded down; one cut
        // short is not counted.
        while (huge.size() <= kMaxMisspellingsBytes)
            huge += "cat,kat,catt,katt\r\n";
        QTest::newRow("huge: the first part") << huge << int(kMaxMisspellingsBytes / 19);
        QTest::newRow("huge, one line") << QByteArray(kMaxMisspellingsBytes * 2, 'a') << 0;
    }
    void badFilesSaySo() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, rows);
        TestEnv env;
        if (bytes != "missing")
            env.write("q.dat", bytes);
        env.dialogs.expect(kOpenError);
        const MisspellingsTable table = loadMisspellings(env.state.programFolder, env.dialogs);
        QVERIFY(table.readFailed);
        QCOMPARE(table.rows.size(), rows);
        // If no message was shown, value(0) gives a default one without an icon, so the check
        // fails instead of reading past the list.
        QCOMPARE(env.dialogs.messages.value(0).icon, msg::Icon::Exclamation);
    }

    void wordsForThePicker() {
        TestEnv env;
        env.write("q.dat", "cat,kat,catt,katt\r\n,x,y,z\r\ndog,dogg,dawg\r\n\r\n");
        QCOMPARE(loadMisspelledWords(env.state, env.dialogs), (QStringList{"cat", "dog"}));
    }
};

QTEST_GUILESS_MAIN(TestMisspellings)
#include "TestMisspellings.moc"
