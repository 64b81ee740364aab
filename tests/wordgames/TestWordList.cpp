// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DataFile.h"
#include "FullDisk.h"
#include "ScriptedServices.h"
#include "WordList.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

namespace {

// Entry lines "W<i>","Hint <i>" for i in [from, to].
QByteArray entries(int from, int to, const QString& prefix = QStringLiteral("W")) {
    datafile::LineWriter out;
    for (int i = from; i <= to; ++i)
        out.quotedPair(prefix + QString::number(i), QStringLiteral("Hint ") + QString::number(i));
    return out.bytes();
}

// The count is not checked against the lines, so a test can build a file whose first line promises
// more than it holds.
QByteArray listFile(int count, const QByteArray& lines) {
    return datafile::numberText(count).toLatin1() + "\r\n" + lines;
}

const QString kNoWords = QStringLiteral("There are no words in this file!");
const QString kReadError = QStringLiteral(
    "Unable to open/read the word file for this person! Restart the program and try again. If "
    "the problem persists, you may have to delete this name and enter it again.");

// The folder that holds the shipped lists: the built program folder, else the sources.
QString shippedFolder() {
    const QString built = qEnvironmentVariable("TW_PROGRAM_FOLDER");
    if (!built.isEmpty() && QFile::exists(built + QStringLiteral("/easy.wor")))
        return built;
    return qEnvironmentVariable("TW_SOURCE_DIR") + QStringLiteral("/data");
}

} // namespace

// Most tests put a file into the folder of a fresh TestEnv, call one list function, and then
// compare the file byte for byte, so an unwanted rewrite is noticed as much as a wrong one.
class TestWordList : public QObject {
    Q_OBJECT
  private slots:
    void readsFiles_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("addWordMode");
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("message");      // expected message, or empty
        QTest::addColumn<QByteArray>("rewritten"); // the file afterwards; empty: unchanged

        // The byte C9 is É in the single-byte code page of the files, so the text is written as
        // raw bytes and not as UTF-8.
        const QByteArray three = "\"CAT\",\"A pet\"\r\n\"BANANA\",\"Long, thin and yellow\"\r\n"
                                 "\"CAF\xC9\",\"Coffee shop\"\r\n";
        QTest::newRow("three entries") << listFile(3, three) << 0 << 3 << QString() << QByteArray();
        // Fields without quotes and a count without blanks are read too. The file is left as it
        // is, since an unusual layout alone is no reason to rewrite it.
        QTest::newRow("bare fields") << QByteArray("3\r\nCAT, A pet \r\nDOG,Barks\r\nEGG,Hen\r\n")
                                     << 0 << 3 << QString() << QByteArray();
        // The first line promises 30 entries and 25 follow. The 25 are kept and the file is
        // written again with the true count.
        QTest::newRow("short: corrected at once")
            << listFile(30, entries(1, 25)) << 0 << 25 << QString() << listFile(25, entries(1, 25));
        // Here the count of 2 has nothing behind it, so the file is corrected to 0 and the user is
        // told that the list is empty.
        QTest::newRow("short: nothing found")
            << QByteArray(" 2 \r\n") << 0 << 0 << kNoWords << QByteArray(" 0 \r\n");
        // Reading stops at 400 entries. The file is not rewritten, so entry 401 and the count of
        // 500 stay on disk.
        QTest::newRow("count over 400")
            << listFile(500, entries(1, 401)) << 0 << 400 << QString() << QByteArray();
        QTest::newRow("empty list") << QByteArray(" 0 \r\n") << 0 << 0 << kNoWords << QByteArray();
        QTest::newRow("empty list while adding")
            << QByteArray(" 0 \r\n") << 1 << 0 << QString() << QByteArray();
        // A first line that is no number counts as 0, so the entry below it is not read, and the
        // file is not corrected either.
        QTest::newRow("text first line")
            << QByteArray("words\r\n\"CAT\",\"A pet\"\r\n") << 0 << 0 << kNoWords << QByteArray();
        QTest::newRow("negative count")
            << QByteArray(" -5 \r\n\"CAT\",\"A pet\"\r\n") << 0 << 0 << kNoWords << QByteArray();
        // The explicit length of 8 is needed because the data starts with a zero byte, which would
        // otherwise end the string at once.
        QTest::newRow("binary") << QByteArray("\x00\xff\x01\x80\r\n\x02\"", 8) << 0 << 0 << kNoWords
                                << QByteArray();
        // Ending after a word without its hint is a read error, unlike ending between entries. The
        // complete first entry is dropped as well and the file is not corrected.
        QTest::newRow("ends between word and hint")
            << QByteArray(" 2 \r\n\"CAT\",\"A pet\"\r\n\"DOG\"") << 0 << 0 << kReadError
            << QByteArray();
    }
    void readsFiles() {
        QFETCH(QByteArray, file);
        QFETCH(int, addWordMode);
        QFETCH(int, count);
        QFETCH(QString, message);
        QFETCH(QByteArray, rewritten);
        TestEnv env;
        env.state.currentName = QStringLiteral("animals");
        // A stale entry is put in first. The count check on currentWordList below fails if reading
        // adds to the old list instead of replacing it.
        env.state.currentWordList.append(QStringLiteral("OLD"), QStringLiteral("Stale"));
        env.write(QStringLiteral("animals.wor"), file);
        if (!message.isEmpty())
            env.dialogs.expect(message);

        const LoadResult result =
            readWordList(env.state, env.dialogs, ReadOptions{.quietWhenEmpty = addWordMode == 1});
        QCOMPARE(result.list.count(), count);
        QCOMPARE(env.state.currentWordList.count(), count);
        QCOMPARE(result.readFailed, message == kReadError);
        QCOMPARE(result.repaired, !rewritten.isEmpty());
        QVERIFY(!result.repairFailed);
        QVERIFY(env.dialogs.allShown());
        // For rows without a rewritten file the original bytes must still be there, whatever
        // message was shown.
        QCOMPARE(env.read(QStringLiteral("animals.wor")), rewritten.isEmpty() ? file : rewritten);
        if (message == kReadError) {
            QCOMPARE(env.dialogs.messages.last().icon, msg::Icon::Stop);
            QCOMPARE(env.dialogs.messages.last().title, QStringLiteral("Error!"));
        } else if (!message.isEmpty()) {
            QCOMPARE(env.dialogs.messages.last().icon, msg::Icon::Exclamation);
        }
    }

    void keepsFieldsWhole() {
        TestEnv env;
        // The name and the file differ in case on purpose: the list must be found all the same,
        // and saving must go to fruit.WOR and not to a second file beside it.
        env.state.currentName = QStringLiteral("Fruit");
        env.write(QStringLiteral("fruit.WOR"),
                  "3\r\n\"BANANA\",\"Long, thin and yellow\"\r\nCAF\xC9,Coffee shop\r\n"
                  "\"CAN'T\",\"Not able to\"\r\n");
        QCOMPARE(readWordList(env.state, env.dialogs).list.count(), 3);
        const WordList& list = env.state.currentWordList;
        QCOMPARE(list.words[0], QStringLiteral("BANANA"));
        QCOMPARE(list.hints[0], QStringLiteral("Long, thin and yellow"));
        QCOMPARE(list.words[1], QStringLiteral("CAFÉ"));
        QCOMPARE(list.hints[2], QStringLiteral("Not able to"));
        // Written back in the layout, under the file's own name.
        QVERIFY(writeWordList(env.state, env.dialogs));
        // Saving brings every line into the same form: blanks around the count, and quotes round
        // the fields that had none.
        QCOMPARE(env.read(QStringLiteral("fruit.WOR")),
                 QByteArray(" 3 \r\n\"BANANA\",\"Long, thin and yellow\"\r\n\"CAF\xC9\",\"Coffee "
                            "shop\"\r\n\"CAN'T\",\"Not able to\"\r\n"));
    }

    void missingFileIsAReadError() {
        TestEnv env;
        env.state.currentName = QStringLiteral("gone");
        env.dialogs.expect(kReadError);
        const LoadResult result = readWordList(env.state, env.dialogs);
        QCOMPARE(result.list.count(), 0);
        QVERIFY(result.readFailed);
        // A failed read must not leave an empty file behind under the missing name.
        QVERIFY(!QFile::exists(env.path(QStringLiteral("gone.wor"))));
    }

    void failedWriteIsReported() {
        TestEnv env;
        env.state.currentName = QStringLiteral("blocked");
        // A folder with the name of the word file cannot be opened for writing, which makes the
        // save fail without touching permissions.
        QDir(env.folder.path()).mkdir(QStringLiteral("blocked.wor"));
        env.state.currentWordList.append(QStringLiteral("CAT"), QStringLiteral("A pet"));
        env.dialogs.expect(QStringLiteral("Disk error. Cannot create word file."));
        QVERIFY(!writeWordList(env.state, env.dialogs));
        QCOMPARE(env.dialogs.messages.last().icon, msg::Icon::Exclamation);
    }

    void fullDiskKeepsTheList() {
        TestEnv env;
        env.state.currentName = QStringLiteral("pets");
        const QByteArray stored = listFile(2, entries(1, 2));
        env.write(QStringLiteral("pets.wor"), stored);
        env.dialogs.expect(QStringLiteral("Error. Cannot create/save new word file."));
        // Starts as true, so the false checked below can only come from appendWords.
        bool saved = true;
        {
            // The inner block limits the full disk to the append, so it is over before the stored
            // file is read back and compared.
            FullDisk full;
            saved = appendWords(env.state, env.dialogs, {{"CAT", "A pet"}});
        }
        QVERIFY(!saved);
        QVERIFY(env.dialogs.allShown());
        QCOMPARE(env.read(QStringLiteral("pets.wor")), stored);
    }

    void resourceNamesGetNoFile() {
        TestEnv env;
        QTemporaryDir elsewhere;
        const QString before = QDir::currentPath();
        // Qt takes a path that starts with a colon for a resource. Working in an empty folder
        // shows whether the name was used as a relative path instead, since a stray file would
        // land there.
        QDir::setCurrent(elsewhere.path());
        env.state.currentName = QStringLiteral(":evil");
        env.state.currentWordList.append(QStringLiteral("CAT"), QString());
        env.dialogs.expect(QStringLiteral("Disk error. Cannot create word file."));
        const bool wrote = writeWordList(env.state, env.dialogs);
        // The old folder is restored before the checks, because a failing QVERIFY leaves the
        // function at once and later tests would run in the wrong place.
        QDir::setCurrent(before);
        QVERIFY(!wrote);
        QVERIFY(env.dialogs.allShown());
        QCOMPARE(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList());
    }

    void hugeStoredCountIsCappedBeforeAdding() {
        TestEnv env;
        env.state.currentName = QStringLiteral("pets");
        // This is the largest 32-bit int, so adding even one new word to it would overflow. The
        // count has to be capped at 400 first, as the warning shows.
        const QByteArray stored = listFile(2147483647, entries(1, 3));
        env.write(QStringLiteral("pets.wor"), stored);
        // Two messages are expected: first the warning that older words will go, then the failure,
        // because 400 - 1 = 399 entries are wanted and the file holds 3.
        env.dialogs.expect(
            QStringLiteral("There are 400 words in this file. Some older words will be lost."));
        env.dialogs.expect(QStringLiteral("Error writing data to disc"));
        // The file cannot give the 399 entries it would keep: nothing is written.
        QVERIFY(!appendWords(env.state, env.dialogs, {{"CAT", "A pet"}}));
        QVERIFY(env.dialogs.allShown());
        QCOMPARE(env.read(QStringLiteral("pets.wor")), stored);
    }

    void wordsWithCommasAndQuotesReadBack() {
        TestEnv env;
        env.state.currentName = QStringLiteral("odd");
        // The first word has a quote inside it and stands without quotes round it; the second has
        // a comma and needs them. Reading takes both, although the check for new words refuses
        // such characters.
        env.write(QStringLiteral("odd.wor"),
                  " 3 \r\nAB\"CD,\"a hint\"\r\n\"ICE,CREAM\",\"cold\"\r\n\"DOG\",\"woof\"\r\n");
        QCOMPARE(readWordList(env.state, env.dialogs).list.count(), 3);
        // Deleting the last entry forces a rewrite, so the comparison shows that the other two are
        // written back in a form that can be read again.
        QVERIFY(deleteWord(env.state, env.dialogs, 2));
        QCOMPARE(env.read(QStringLiteral("odd.wor")),
                 QByteArray(" 2 \r\nAB\"CD,\"a hint\"\r\n\"ICE,CREAM\",\"cold\"\r\n"));
        QCOMPARE(readWordList(env.state, env.dialogs).list.count(), 2);
        QCOMPARE(env.state.currentWordList.words[0], QStringLiteral("AB\"CD"));
        QCOMPARE(env.state.currentWordList.words[1], QStringLiteral("ICE,CREAM"));
    }

    void appendsInFront_data() {
        QTest::addColumn<int>("stored");
        QTest::addColumn<bool>("warned");
        QTest::addColumn<int>("kept"); // stored entries kept after the batch
        // The batch adds 10 words to a list that holds at most 400, so 400 - 10 = 390 stored
        // entries stay and the last 10 drop off the end.
        QTest::newRow("full list") << 400 << true << 390;
        // 390 + 10 is exactly 400: nothing is lost, so no warning is due.
        QTest::newRow("fills to 400") << 390 << false << 390;
        QTest::newRow("empty list") << 0 << false << 0;
        // The count of 450 is cut to 400 before the sum, so 390 entries stay, just as for a full
        // list.
        QTest::newRow("over-full file") << 450 << true << 390;
    }
    void appendsInFront() {
        QFETCH(int, stored);
        QFETCH(bool, warned);
        QFETCH(int, kept);
        TestEnv env;
        env.state.currentName = QStringLiteral("big");
        env.write(QStringLiteral("big.wor"), listFile(stored, entries(1, stored, "OLD")));
        // The list in memory differs from the one on disk. Appending must work from the file
        // alone, so these two entries may neither reach the file nor change.
        env.state.currentWordList.append(QStringLiteral("A"), QStringLiteral("a"));
        env.state.currentWordList.append(QStringLiteral("B"), QStringLiteral("b"));
        QList<WordEntry> batch;
        for (int i = 1; i <= 10; ++i)
            batch.append({QStringLiteral("NEW") + QString::number(i),
                          QStringLiteral("Hint ") + QString::number(i)});
        if (warned)
            env.dialogs.expect(
                QStringLiteral("There are 400 words in this file. Some older words will be lost."));

        QVERIFY(appendWords(env.state, env.dialogs, batch));
        QVERIFY(env.dialogs.allShown());
        // The batch goes in front in its own order, followed by the oldest positions of the file
        // from the top.
        QCOMPARE(env.read(QStringLiteral("big.wor")),
                 listFile(10 + kept, entries(1, 10, "NEW") + entries(1, kept, "OLD")));
        QCOMPARE(env.state.currentWordList.count(), 2); // untouched
    }

    void appendStoresNothingWhenTheListCannotBeRead_data() {
        QTest::addColumn<QByteArray>("file"); // empty: no file
        QTest::newRow("missing") << QByteArray();
        // Reading a list like this corrects its count, but appending refuses it and leaves the
        // file alone.
        QTest::newRow("fewer entries than its count") << listFile(5, entries(1, 3));
        QTest::newRow("ends inside an entry") << QByteArray(" 1 \r\n\"CAT\"");
    }
    void appendStoresNothingWhenTheListCannotBeRead() {
        QFETCH(QByteArray, file);
        TestEnv env;
        env.state.currentName = QStringLiteral("bad");
        if (!file.isEmpty())
            env.write(QStringLiteral("bad.wor"), file);
        env.dialogs.expect(QStringLiteral("Error writing data to disc"));
        QVERIFY(
            !appendWords(env.state, env.dialogs, {{QStringLiteral("NEW"), QStringLiteral("H")}}));
        QCOMPARE(env.dialogs.messages.last().icon, msg::Icon::Exclamation);
        QCOMPARE(env.read(QStringLiteral("bad.wor")), file);
    }

    // The index counts from 0, so removing 1 from the entries W1, W2 and W3 leaves W1 and W3.
    void deletesKeepingOrder_data() {
        QTest::addColumn<int>("k");
        QTest::addColumn<QByteArray>("file");
        QTest::newRow("first") << 0 << listFile(2, entries(2, 3));
        QTest::newRow("last") << 2 << listFile(2, entries(1, 2));
        QTest::newRow("middle") << 1 << listFile(2, entries(1, 1) + entries(3, 3));
    }
    void deletesKeepingOrder() {
        QFETCH(int, k);
        QFETCH(QByteArray, file);
        TestEnv env;
        env.state.currentName = QStringLiteral("three");
        env.write(QStringLiteral("three.wor"), listFile(3, entries(1, 3)));
        // The list has to be read first, because the deletion takes its entry from currentWordList
        // and then writes that list to the file.
        QCOMPARE(readWordList(env.state, env.dialogs).list.count(), 3);
        QVERIFY(deleteWord(env.state, env.dialogs, k));
        QCOMPARE(env.state.currentWordList.count(), 2);
        // Words and hints are parallel lists, so both must shrink or each later hint would belong
        // to the wrong word.
        QCOMPARE(env.state.currentWordList.hints.size(), 2);
        QCOMPARE(env.read(QStringLiteral("three.wor")), file);
        // Not an entry: nothing changes.
        QVERIFY(!deleteWord(env.state, env.dialogs, 2));
        QVERIFY(!deleteWord(env.state, env.dialogs, -1));
        QCOMPARE(env.read(QStringLiteral("three.wor")), file);
    }

    void wordCharacters_data() {
        QTest::addColumn<QString>("word");
        QTest::addColumn<bool>("valid");
        QTest::newRow("plain") << "ELEPHANT" << true;
        QTest::newRow("accented") << "CAFÉ" << true;
        QTest::newRow("hyphen") << "WELL-KNOWN" << true;
        QTest::newRow("apostrophe") << "CAN'T" << true;
        QTest::newRow("digits") << "R2D2" << false;
        QTest::newRow("zero") << "A0B" << false;
        QTest::newRow("full stop") << "ST.IVES" << false;
        // Each character gets a row of its own, so a failure names the one that was let through.
        for (QChar c : QStringLiteral("\"\\*:/|><?,"))
            QTest::addRow("forbidden %s", qPrintable(QString(c)))
                << QStringLiteral("AB") + c << false;
        // The file holds one entry to a line, so a line break inside a word would split the entry.
        QTest::newRow("line break") << "CAT\r\nDOG" << false;
        QTest::newRow("tab") << "CA\tT" << false;
        QTest::newRow("outside the code page") << "ΩMEGA" << false;
    }
    void wordCharacters() {
        QFETCH(QString, word);
        QFETCH(bool, valid);
        TestEnv env;
        // Without a dialogs object only the verdict is given. The second call must reach the same
        // verdict and also show the message.
        QCOMPARE(validateListWord(word, nullptr), valid);
        if (!valid)
            env.dialogs.expect(QStringLiteral("Invalid character in word! Please use letters only "
                                              "(this limitation applies to the words, not the "
                                              "hints)."));
        QCOMPARE(validateListWord(word, &env.dialogs), valid);
        QVERIFY(env.dialogs.allShown());
    }

    void hintCharacters_data() {
        QTest::addColumn<QString>("hint");
        QTest::addColumn<bool>("valid");
        QTest::newRow("standard") << "It's 2 words, not 3!" << true;
        // The euro sign is in the Windows code page though not in Latin-1, so the test must not be
        // done against Latin-1.
        QTest::newRow("accents and euro") << "Café au lait, €2" << true;
        QTest::newRow("hash") << "Number #1" << false;
        QTest::newRow("asterisk") << "A star *" << false;
        // Hints are stored between double quotes, so one inside the text would end the field
        // early. Commas do no harm there and are allowed.
        QTest::newRow("double quote") << "Say \"hello\"" << false;
        QTest::newRow("line break") << "Two\r\nlines" << false;
        QTest::newRow("outside the code page") << "Snow ☃" << false;
    }
    void hintCharacters() {
        QFETCH(QString, hint);
        QFETCH(bool, valid);
        TestEnv env;
        QCOMPARE(validateHint(hint, nullptr), valid);
        if (!valid)
            env.dialogs.expect(QStringLiteral("Invalid character in hint! Please stick to letters, "
                                              "numbers and other standard characters."));
        QCOMPARE(validateHint(hint, &env.dialogs), valid);
        QVERIFY(env.dialogs.allShown());
    }

    void shippedListsLoad_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("shortest");
        QTest::addColumn<int>("longest");
        QTest::newRow("easy") << "easy" << 3 << 5;
        QTest::newRow("medium") << "medium" << 5 << 8;
        QTest::newRow("hard") << "hard" << 8 << 12;
    }
    void shippedListsLoad() {
        QFETCH(QString, name);
        QFETCH(int, shortest);
        QFETCH(int, longest);
        TestEnv env;
        const auto original = datafile::readFile(shippedFolder(), name + QStringLiteral(".wor"));
        QVERIFY2(original, qPrintable(shippedFolder()));
        // The test works on a copy in its own folder, because the list is written back at the end
        // and the shipped file must not change.
        env.write(name + QStringLiteral(".wor"), *original);
        env.state.currentName = name;

        const int count = readWordList(env.state, env.dialogs).list.count();
        // The range also catches a list that was cut short or read only in part.
        QVERIFY(count >= 50 && count <= 70);
        const WordList& list = env.state.currentWordList;
        for (int i = 0; i < count; ++i) {
            const QString& word = list.words[i];
            const QString& hint = list.hints[i];
            QVERIFY2(validateListWord(word, nullptr), qPrintable(word));
            QVERIFY2(word.size() >= shortest && word.size() <= longest, qPrintable(word));
            QVERIFY2(word == word.toUpper() && !word.contains(u' '), qPrintable(word));
            QVERIFY2(validateHint(hint, nullptr), qPrintable(hint));
            QVERIFY2(hint.size() >= 1 && hint.size() <= 40, qPrintable(hint));
            QVERIFY2(hint[0].isUpper(), qPrintable(hint));
            QVERIFY2(!hint.contains(word, Qt::CaseInsensitive), qPrintable(hint));
            // Nor a part of it: "Land" would give ISLAND away, "ball" BASKETBALL.
            static const QRegularExpression wordsOfHint(QStringLiteral("[A-Za-z]{3,}"));
            for (const auto& part : wordsOfHint.globalMatch(hint))
                QVERIFY2(!word.contains(part.captured(), Qt::CaseInsensitive),
                         qPrintable(word + u' ' + hint));
        }
        // The file is exactly in the layout the program writes.
        QVERIFY(writeWordList(env.state, env.dialogs));
        QCOMPARE(env.read(name + QStringLiteral(".wor")), *original);
    }

    void shippedRegistryNamesTheLists() {
        // The names stand one to a line without quotes, after a count in the usual form. If the
        // file is absent, value_or gives an empty text and the comparison simply fails.
        QCOMPARE(datafile::readFile(shippedFolder(), QStringLiteral("wornames.lst")).value_or(""),
                 QByteArray(" 3 \r\neasy\r\nmedium\r\nhard\r\n"));
    }
};

QTEST_GUILESS_MAIN(TestWordList)
#include "TestWordList.moc"
