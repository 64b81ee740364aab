// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FullDisk.h"
#include "ImportFile.h"
#include "ScriptedServices.h"
#include "SpellingFixtures.h"
#include "SpellingList.h"
#include "WaveFile.h"
#include "WeeklyListEntry.h"

#include <QDir>
#include <QFile>
#include <QTest>

#include <sys/stat.h>

namespace {

// These expected texts are shared by several tests. kTooLarge also steers a check: importedFiles
// compares its message with it to decide whether the imported list should have opened.
const QString kTooLarge = QStringLiteral("This file is too large to open.");
const QString kNoSpellings = QStringLiteral("There are no spellings in this file!");
const QString kCorrupted = QStringLiteral("Error importing spellings.The spelling file may be "
                                          "corrupted. Restart the program and try again.");
const QString kInUse = QStringLiteral("This spelling file is already in use; please choose "
                                      "another.");
const QString kNowFull =
    QStringLiteral("The current spelling list is now full (maximum 50 spellings).");

// Builds a real wave file through writeWaveFile and reads it back, so the bytes carry a valid
// header. The seed sets the value of all 400 data bytes (seed 3 gives 103), so sounds made with
// different seeds differ and a test can tell which one was copied. The temporary folder goes when
// the function returns; only the bytes survive.
QByteArray waveBytes(int seed) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("x.wav"));
    writeWaveFile(path, QByteArray(400, char(100 + seed)), WaveFormat{});
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return f.readAll();
}

/// Anna, with last week's list, a previous list and a recorder that leaves a pending sound
/// as the real one does.
struct EntryEnv : TestEnv {
    // Order matters here: members are built in the order they are declared, the list is given the
    // lookup, and the entry is given the list. The state and services come from TestEnv, which is
    // built before any of them.
    ScriptedSoundLookup lookup{state};
    SpellingList list{state, services, lookup};
    QStringList recorded;
    RecordingOutcome recorderEnds = RecordingOutcome::Saved;
    WeeklyListEntry entry{state, services, list, [this](const QString& word, SoundKeeping keeping) {
                              recorded << word;
                              if (recorderEnds != RecordingOutcome::Saved)
                                  return recorderEnds;
                              const char* suffix =
                                  keeping == SoundKeeping::Pending ? ".tmp" : ".wav";
                              write("Anna/" + word + suffix, "recorded " + word.toUtf8());
                              return RecordingOutcome::Saved;
                          }};

    EntryEnv() {
        state.currentName = "Anna";
        state.nameSelected = true;
        state.canRecord = true;
        QDir(folder.path()).mkpath("Anna");
        QDir(folder.path()).mkpath("other");
        // These two lists are the baseline for the save tests. A save moves old1 and old2 to the
        // front of Anna.old, ahead of prev1, and puts the new words in Anna.spl.
        write("Anna.spl", listBytes({"old1", "old2"}));
        write("Anna.old", listBytes({"prev1"}));
    }
    QStringList annaFiles() const { return folderEntries(path("Anna")); }
    /// Writes a spelling file and imports it through the file dialog.
    void import(const QString& name, const QByteArray& bytes, const QString& message = {}) {
        write(name, bytes);
        // The dialog's answer and any message must be queued before the call, because
        // importSpellingFile asks for them while it runs.
        dialogs.expectOpenFile(path(name));
        if (!message.isEmpty())
            dialogs.expect(message);
        entry.importSpellingFile();
    }
    // Recording is off only while these words are added, so they reach the list without calling
    // the recorder or leaving a .tmp file. It is switched on again because an entry starts with it
    // on and later addWord calls may depend on that.
    void typeWithoutSound(const QStringList& words) {
        entry.setRecording(false);
        for (const QString& w : words)
            QVERIFY(entry.addWord(w));
        entry.setRecording(true);
    }
};

} // namespace

// Each test builds its own environment on temporary folders, so no files or queued dialogs pass
// from one test to the next. The usual path is to queue the dialogs, drive the entry, then compare
// its words with the files left in Anna's folder. There a .tmp sound is pending and a .wav sound
// is kept, and many tests turn on when the one becomes the other.
class TestWeeklyListEntry : public QObject {
    Q_OBJECT
  private slots:
    void saveTenWordsThreeRecorded() {
        EntryEnv env;
        // Nine imported words; the two with sounds beside the file are not taken.
        env.write("other/imp1.wav", waveBytes(1));
        // The upper-case name checks that sounds are matched without regard to case; the copy
        // takes the word's own spelling, imp2.tmp.
        env.write("other/IMP2.WAV", waveBytes(2));
        env.import("other/week.spl", listBytes(numbered("imp", 1, 9)));
        QCOMPARE(env.annaFiles(), (QStringList{"imp1.tmp", "imp2.tmp"}));
        // The numbers are positions in the imported list, counted from 0, so 2 to 8 pick imp3 to
        // imp9. Those seven words and the three typed ones make ten.
        env.entry.addImported({2, 3, 4, 5, 6, 7, 8});
        for (const QString w : {"cat", " dog ", "sun"})
            QVERIFY(env.entry.addWord(w));
        QCOMPARE(env.recorded, (QStringList{"cat", "dog", "sun"}));
        QCOMPARE(env.entry.words().size(), 10);
        // Recorded during the entry, the sounds wait as .tmp until the list is saved.
        QCOMPARE(env.annaFiles(),
                 (QStringList{"cat.tmp", "dog.tmp", "imp1.tmp", "imp2.tmp", "sun.tmp"}));

        QVERIFY(env.entry.save(QString()));
        env.entry.close();
        // Saving turns the pending sounds of listed words into .wav files. The sounds of imp1 and
        // imp2, which were imported but never moved to the list, are gone once the entry has
        // closed.
        QCOMPARE(env.annaFiles(), (QStringList{"cat.wav", "dog.wav", "sun.wav"}));
        QCOMPARE(env.read("Anna/dog.wav"), QByteArray("recorded dog"));
        QCOMPARE(env.read("Anna.old"), listBytes({"old1", "old2", "prev1"}));
        QCOMPARE(env.read("Anna.spl"),
                 listBytes(numbered("imp", 3, 9) + QStringList{"cat", "dog", "sun"}));
    }

    void aWordLeftWithoutASoundIsSaved() {
        EntryEnv env;
        QVERIFY(env.entry.addWord("cat"));
        // NoSound differs from Cancelled: the word still joins the list, only without a file. That
        // is why dog is in the saved list while Anna's folder has no dog.wav.
        env.recorderEnds = RecordingOutcome::NoSound;
        QVERIFY(env.entry.addWord("dog"));
        env.recorderEnds = RecordingOutcome::Saved;
        QVERIFY(env.entry.addWord("sun"));
        QCOMPARE(env.recorded, (QStringList{"cat", "dog", "sun"}));
        QVERIFY(env.entry.save(QString()));
        env.entry.close();
        QVERIFY(env.dialogs.allShown());
        QCOMPARE(env.read("Anna.spl"), listBytes({"cat", "dog", "sun"}));
        QCOMPARE(env.annaFiles(), (QStringList{"cat.wav", "sun.wav"}));
    }

    void cancelLeavesTheDiskAsItWas() {
        EntryEnv env;
        env.write("Anna/kept.wav", "kept");
        // Taken before any word is added, so the comparison at the end shows both that the new
        // sounds are gone and that kept.wav, which was there beforehand, was left alone.
        const QStringList before = env.annaFiles();
        for (const QString w : {"cat", "dog", "sun"})
            QVERIFY(env.entry.addWord(w));
        // A removed word's pending sound goes too.
        env.entry.deleteWord(1);
        QCOMPARE(env.entry.words(), (QStringList{"cat", "sun"}));
        env.entry.cancel();
        env.entry.close();
        QCOMPARE(env.annaFiles(), before);
        QCOMPARE(env.read("Anna.spl"), listBytes({"old1", "old2"}));
        QCOMPARE(env.read("Anna.old"), listBytes({"prev1"}));
    }

    void importCopiesAnotherPersonsSounds() {
        EntryEnv env;
        // Bob.spl sits beside a folder called Bob, and the sounds are taken from there. Of the six
        // entries, ".." and "a/b" are left out, as they cannot serve as plain file names, while
        // "..." is accepted. The other three test a match that ignores case, a file that is not a
        // wave file, and a word that already has a pending sound.
        env.write("Bob.spl", listBytes({"Tree", "house", "Lamp", "..", "a/b", "..."}));
        env.write("Bob/tree.wav", waveBytes(3));
        env.write("Bob/house.wav", "not a wave file at all");
        env.write("Bob/lamp.wav", waveBytes(4));
        // Just recorded: the import must not replace it.
        QVERIFY(env.entry.addWord("Lamp"));
        env.dialogs.expectOpenFile(env.path("Bob.spl"));
        env.entry.importSpellingFile();
        QVERIFY(env.dialogs.allShown());
        QVERIFY(env.entry.importShown());
        QCOMPARE(env.entry.imported(), (QStringList{"Tree", "house", "Lamp", "..."}));
        QCOMPARE(env.annaFiles(), (QStringList{"Lamp.tmp", "Tree.tmp"}));
        QCOMPARE(env.read("Anna/Tree.tmp"), waveBytes(3));
        // Had Bob's lamp.wav been copied over it, this would hold the bytes of seed 4 instead.
        QCOMPARE(env.read("Anna/Lamp.tmp"), QByteArray("recorded Lamp"));
        // Events ran after every entry.
        QCOMPARE(env.desktop.eventRuns, 4);
        // Nothing was written outside Anna's folder.
        QCOMPARE(folderEntries(env.folder.path()),
                 (QStringList{"Anna.old", "Anna.spl", "Anna/", "Bob.spl", "Bob/", "other/"}));
    }

    void importNamesTheWordsWhoseSoundsWereNotCopied() {
        EntryEnv env;
        env.write("Bob.spl", listBytes({"Tree", "Cat", "Lamp"}));
        env.write("Bob/tree.wav", waveBytes(3));
        env.write("Bob/lamp.wav", waveBytes(4));
        env.dialogs.expectOpenFile(env.path("Bob.spl"));
        // Cat is not named because Bob has no sound for it, so no copy was tried. A failed copy
        // costs only the sound: all three words are still imported.
        env.dialogs.expect("The sounds of these words could not be copied (the disk may be "
                           "full): Tree, Lamp");
        {
            // The inner block limits the full disk to the import. Bob's files are written before
            // it starts, and the checks run after it has ended.
            FullDisk full;
            env.entry.importSpellingFile();
        }
        QVERIFY(env.dialogs.allShown());
        QCOMPARE(env.entry.imported(), (QStringList{"Tree", "Cat", "Lamp"}));
    }

    void importedFiles_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QString>("message");
        // Hits the size limit exactly: the count line " 1 " with its line end takes 5 bytes, the
        // word 30193 and its own line end 2, which makes 30200. The next rows show that this size
        // is accepted and one byte more is refused.
        QByteArray big = listBytes(QStringList(1, QString(30193, 'x')));
        QCOMPARE(big.size(), 30200);
        // An imported list holds at most 200 words; the remaining 50 are dropped without a
        // message.
        QTest::newRow("250 words")
            << listBytes(numbered("w", 1, 250)) << numbered("w", 1, 200) << QString();
        // The words column is left empty here; importedFiles recognises this row by its size and
        // fills in the long word itself.
        QTest::newRow("30200 bytes") << big << QStringList() << QString();
        QTest::newRow("30201 bytes") << big + "x" << QStringList() << kTooLarge;
        QTest::newRow("count as text")
            << QByteArray("lots\r\ncat\r\n") << QStringList() << kNoSpellings;
        QTest::newRow("negative count")
            << QByteArray(" -3 \r\ncat\r\n") << QStringList() << kNoSpellings;
        // The count promises five words but only two follow. Both are kept and the message is
        // shown as well. "3 dogs" also shows that an import accepts a leading number that addWord
        // would refuse.
        QTest::newRow("ends before its count")
            << QByteArray(" 5 \r\ncat\r\n3 dogs\r\n") << QStringList{"cat", "3 dogs"} << kCorrupted;
        // The count of 8 matches the lines, so there is no message. Seven entries fall away, the
        // blank one among them, and the last is kept with its trailing space trimmed.
        QTest::newRow("forbidden and control characters")
            << QByteArray(" 8 \r\nwh?at\r\nta\tb\r\na\"b\r\nx*y\r\nC:\\a\r\n|pipe\r\n \r\nok "
                          "word \r\n")
            << QStringList{"ok word"} << QString();
        QTest::newRow("any bytes") << QByteArray(" 3 \r\n\x00\x01\xff\r\n\xe9t\xe9\r\n", 15)
                                   << QStringList{QString::fromUtf8("\u00e9t\u00e9")} << kCorrupted;
    }
    void importedFiles() {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, words);
        QFETCH(QString, message);
        EntryEnv env;
        if (bytes.size() == 30200)
            words = QStringList(1, QString(30193, 'x'));
        env.import("other/in.spl", bytes, message);
        QVERIFY(env.dialogs.allShown());
        QCOMPARE(env.entry.imported(), words);
        // Only an oversized file is refused before the imported list opens.
        QCOMPARE(env.entry.importShown(), message != kTooLarge);
        QCOMPARE(env.annaFiles(), QStringList());
    }

    // Text and CSV lists pass the same gate as spelling files; a word the list files cannot
    // hold is named, everything else left out goes quietly.
    void importedTextLists_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QStringList>("messages");
        const QString unstorable = QStringLiteral("These words were left out, because a spelling "
                                                  "list cannot hold some of their letters: ");
        QTest::newRow("text in Windows-1252")
            << "in.TXT" << QByteArray("caf\xe9\r\n\r\nCAF\xc9\r\nwh?at\r\n  big dog  \n")
            << QStringList{QString::fromUtf8("caf\u00e9"), "big dog"} << QStringList();
        // The file opens with a UTF-8 byte order mark, which must not become part of the heading.
        // Only the first column supplies words. The quotes make "a, b" a single field, and its
        // comma then rules it out without a message.
        QTest::newRow("CSV with a heading")
            << "in.csv" << QByteArray("\xef\xbb\xbfWord,Hint\r\ncaf\xc3\xa9,x\r\n\"a, b\",y\r\n")
            << QStringList{QString::fromUtf8("caf\u00e9")} << QStringList();
        QTest::newRow("CSV without a heading") << "in.csv" << QByteArray("sun\r\nmoon\r\n")
                                               << QStringList{"sun", "moon"} << QStringList();
        QTest::newRow("letters a list cannot hold")
            << "in.txt" << QString::fromUtf8("\u017caba\ncat\n\u015dipo\n").toUtf8()
            << QStringList{"cat"}
            << QStringList{unstorable + QString::fromUtf8("\u017caba, \u015dipo")};
        // Two messages come in turn: first the words that were left out, then the notice that
        // nothing remains.
        QTest::newRow("nothing usable")
            << "in.txt" << QString::fromUtf8("\u017caba\n\n").toUtf8() << QStringList()
            << QStringList{unstorable + QString::fromUtf8("\u017caba"), kNoSpellings};
        QTest::newRow("a heading alone") << "in.csv" << QByteArray("Spellings\r\n") << QStringList()
                                         << QStringList{kNoSpellings};
        QTest::newRow("30201 bytes")
            << "in.txt" << QByteArray(30201, 'x') << QStringList() << QStringList{kTooLarge};
    }
    void importedTextLists() {
        QFETCH(QString, name);
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, words);
        QFETCH(QStringList, messages);
        EntryEnv env;
        env.write("other/" + name, bytes);
        env.dialogs.expectOpenFile(env.path("other/" + name));
        // The icon and buttons are checked along with the text, and the messages are queued in the
        // order the row lists them.
        for (const QString& m : messages)
            env.dialogs.expect(m, msg::Icon::Exclamation, msg::OkOnly);
        env.entry.importSpellingFile();
        QVERIFY(env.dialogs.allShown());
        QCOMPARE(env.entry.imported(), words);
        QCOMPARE(env.annaFiles(), QStringList());
    }

    // A FIFO chosen as a list is refused without waiting for a writer.
    void importRefusesWhatIsNotAFile() {
        EntryEnv env;
        const QString fifo = env.path("other/pipe.txt");
        // Opening a FIFO for reading normally blocks until something opens it for writing. Nothing
        // does so here, so an import that simply opened the path would hang the test instead of
        // failing it.
        QCOMPARE(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
        env.dialogs.expectOpenFile(fifo);
        env.dialogs.expect("Unable to read data", msg::Icon::Exclamation, msg::OkOnly);
        env.entry.importSpellingFile();
        QVERIFY(env.dialogs.allShown());
        QCOMPARE(env.entry.imported(), QStringList());
    }

    void ownListIsRefused() {
        EntryEnv env;
        env.dialogs.expectOpenFile(env.path("Anna.spl"));
        env.dialogs.expect(kInUse);
        env.dialogs.expectOpenFile(QString()); // the dialog opens again; cancelled
        env.entry.importSpellingFile();
        QVERIFY(env.dialogs.allShown());
        QVERIFY(!env.entry.importShown());
        QCOMPARE(env.dialogs.messages.first().icon, msg::Icon::Information);
    }

    void addSelectedStopsWhenFull() {
        EntryEnv env;
        // 53 words are more than the 50 a list can take, which leaves some to turn away.
        env.import("other/big.spl", listBytes(numbered("w", 1, 53)));
        QList<int> first;
        for (int i = 0; i < 48; ++i)
            first << i;
        env.entry.addImported(first);
        QCOMPARE(env.entry.words().size(), 48);
        env.dialogs.expect(kNowFull);
        // Three already listed, then five new ones: two fit.
        env.entry.addImported({52, 51, 50, 49, 48, 47, 46, 45});
        QVERIFY(env.dialogs.allShown());
        QCOMPARE(env.entry.words().mid(46), (QStringList{"w47", "w48", "w49", "w50"}));
    }

    void typedWordRules() {
        EntryEnv env;
        const QString length = "Words or phrases should contain between 2 and 24 characters and "
                               "must not begin with a number.";
        // Expects one message, answered with No, and a word that is not added. The answer only
        // matters where the message asks a question, as with the existing sound for owl.
        auto refused = [&](const QString& typed, const QString& message) {
            env.dialogs.expect(message, msg::Button::No);
            QVERIFY2(!env.entry.addWord(typed), qPrintable(typed));
            QVERIFY(env.dialogs.allShown());
        };
        refused("  ", "Please enter a word.");
        refused("x", length);
        // A leading 3 is refused here, while "0 to go" is accepted just below.
        refused("3 blind mice", length);
        refused(QString(25, 'a'), length);
        refused("what?", "Invalid character in word or phrase! You can use letters (and spaces "
                         "between words), but do not include any punctuation, except for full "
                         "stops and exclamation marks.");
        // The second phrase is exactly 24 characters long, the upper limit, just as the 25 letters
        // above are one too many. The first is then typed again in capitals to show that repeats
        // are found regardless of case.
        env.typeWithoutSound({"0 to go", "Twenty four characters!!"});
        refused("0 TO GO", "This spelling already exists in this list - choose another!");
        QCOMPARE(env.dialogs.messages.last().title, QStringLiteral("Spelling Already Present"));

        // A word with a sound: Yes uses it, No adds nothing; no recording either way.
        env.write("Anna/Owl.wav", "hoot");
        const QString exists = "A sound file for 'owl' already exists. Do you want to use this "
                               "sound? (If not, you will have to enter another word).";
        refused("owl", exists);
        env.dialogs.expect(exists, msg::Button::Yes);
        QVERIFY(env.entry.addWord("owl"));
        // A cancelled recording adds nothing.
        env.recorderEnds = RecordingOutcome::Cancelled;
        QVERIFY(!env.entry.addWord("bat"));
        // Only bat reached the recorder: the first two phrases were typed with recording off, and
        // owl already had a sound.
        QCOMPARE(env.recorded, (QStringList{"bat"}));
        QCOMPARE(env.entry.words(), (QStringList{"0 to go", "Twenty four characters!!", "owl"}));

        // With three words listed, 47 more make exactly 50. Having imported words on show also
        // changes the message for an empty entry, which now points to the transfer button.
        env.import("other/fill.spl", listBytes(numbered("w", 1, 47)));
        refused("", "Please enter a word (click the bottom right button to transfer imported "
                    "words to the current list).");
        env.entry.addImported(QList<int>{0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11,
                                         12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23,
                                         24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35,
                                         36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46});
        QCOMPARE(env.entry.words().size(), 50);
        // The same text was refused earlier for its question mark. Now the full list is reported
        // instead, so that check comes before the one on characters.
        refused("what?", "The list already contains the maximum 50 spellings to be added at one "
                         "time.");
    }

    void deleteNeedsAChoice() {
        EntryEnv env;
        env.entry.deleteWord(-1); // empty list: nothing happens
        env.typeWithoutSound({"cat"});
        // The same call as above, but once the list holds a word, a missing choice is worth a
        // message.
        env.dialogs.expect("Please click on the word you wish to delete first.");
        env.entry.deleteWord(-1);
        QVERIFY(env.dialogs.allShown());
        QCOMPARE(env.entry.words(), QStringList{"cat"});
    }

    void saveRefusals() {
        EntryEnv env;
        env.dialogs.expect("There is nothing to save.");
        QVERIFY(!env.entry.save(""));
        // The argument is the text typed but not yet added. The list is still empty, yet this
        // message is shown rather than "nothing to save", so leftover text takes precedence.
        env.dialogs.expect("You must transfer your word to the spelling list before saving.");
        QVERIFY(!env.entry.save("cat"));
        QVERIFY(env.dialogs.allShown());
    }

    void saveThatCannotWriteKeepsTheLists() {
        EntryEnv env;
        // The name must be free first, since QFile::link does not replace an existing file.
        QFile::remove(env.path("Anna.old"));
        // A link to a file that can be read but never replaced.
        if (!QFile::link("/proc/version", env.path("Anna.old")))
            QSKIP("cannot make the link");
        QVERIFY(env.entry.addWord("cat"));
        env.dialogs.expect("Error. Cannot save old spellings.");
        QVERIFY(!env.entry.save(QString()));
        QVERIFY(env.dialogs.allShown());
        // The previous list is written before the new one, so failing there leaves this week's
        // list untouched.
        QCOMPARE(env.read("Anna.spl"), listBytes({"old1", "old2"}));
        // The recording is still pending: the entry stays open and can be cancelled.
        QCOMPARE(env.annaFiles(), QStringList{"cat.tmp"});
        QVERIFY(!env.entry.busy());
        env.entry.cancel();
        QCOMPARE(env.annaFiles(), QStringList());
    }

    void saveFailingBetweenTheListsLeavesTheDiskAsItWas() {
        EntryEnv env;
        const QByteArray list = env.read("Anna.spl");
        const QByteArray previous = env.read("Anna.old");
        // Long words: the new list outgrows the room that the rolled-over previous list fits.
        env.typeWithoutSound(numbered("averylongwordnumber", 1, 20));
        QVERIFY(env.entry.addWord("cat"));
        env.dialogs.expect("Disk error. Cannot create spelling files.");
        // Starts as true so that the check after the block passes only if save really returned
        // false.
        bool saved = true;
        {
            FullDisk full(100);
            saved = env.entry.save(QString());
        }
        QVERIFY(!saved);
        QVERIFY(env.dialogs.allShown());
        QCOMPARE(env.read("Anna.spl"), list);
        // The previous list had already been rolled over when the second write failed, so it has
        // to be put back. Otherwise the retry below would start from a list that already held old1
        // and old2.
        QCOMPARE(env.read("Anna.old"), previous);
        QCOMPARE(env.annaFiles(), QStringList{"cat.tmp"});
        QVERIFY(!env.entry.busy());

        // Tried again, last week's words reach the previous list once.
        QVERIFY(env.entry.save(QString()));
        QCOMPARE(env.read("Anna.old"), listBytes({"old1", "old2", "prev1"}));
        QCOMPARE(env.annaFiles(), QStringList{"cat.wav"});
    }

    void soundsOfASaveCutShortAreKeptAtTheNextLoad() {
        EntryEnv env;
        QVERIFY(env.entry.addWord("cat"));
        QVERIFY(env.entry.addWord("old1"));
        // While the entry is open, its sounds stay pending, even for a word of the list loaded.
        QCOMPARE(env.list.loadList().words, (QStringList{"old1", "old2"}));
        QCOMPARE(env.annaFiles(), (QStringList{"cat.tmp", "old1.tmp"}));

        // What a save killed after writing the lists leaves: the new list, its sounds pending.
        env.write("Anna.spl", listBytes({"cat", "old1", "dog"}));
        env.write("Anna/dog.wav", "kept dog");
        env.write("Anna/dog.tmp", "stray");
        env.write("Anna/emu.tmp", "not in the list");
        // The next start loads the list afresh, and a test finds every sound.
        SpellingList next(env.state, env.services, env.lookup);
        // Refuse makes a word without a sound a problem. Getting None therefore shows that the
        // pending sounds are adopted before the sounds are checked.
        const auto loaded = next.loadList({.missingSound = MissingSound::Refuse});
        QCOMPARE(loaded.problem, ListProblem::None);
        // A pending sound is kept only if its word is in the list and has no .wav yet. So dog.tmp
        // does not replace dog.wav, and emu.tmp stays as it is.
        QCOMPARE(env.annaFiles(),
                 (QStringList{"cat.wav", "dog.tmp", "dog.wav", "emu.tmp", "old1.wav"}));
        QCOMPARE(env.read("Anna/cat.wav"), QByteArray("recorded cat"));
        QCOMPARE(env.read("Anna/old1.wav"), QByteArray("recorded old1"));
        QCOMPARE(env.read("Anna/dog.wav"), QByteArray("kept dog"));
    }

    void soundsOfASaveCutShortAreKeptAtStartUp() {
        TestEnv env;
        env.write("Anna.spl", listBytes({"cat", "dog"}));
        env.write("Anna.old", listBytes({"owl"}));
        env.write("Anna/cat.tmp", "new cat");
        env.write("Anna/owl.tmp", "new owl");
        env.write("Anna/dog.wav", "kept dog");
        env.write("Anna/dog.tmp", "stray");
        env.write("Anna/emu.tmp", "not in the lists");
        env.write("Bob/cat.tmp", "no lists of his own");
        // Works on the program folder without a SpellingList object. Both lists of a person count,
        // so owl, which is only in Anna.old, gets its sound. Bob has no list, so his cat.tmp stays
        // pending even though Anna's list contains cat.
        SpellingList::adoptEveryonesPendingSounds(env.state.programFolder);
        QCOMPARE(folderEntries(env.path("Anna")),
                 (QStringList{"cat.wav", "dog.tmp", "dog.wav", "emu.tmp", "owl.wav"}));
        QCOMPARE(env.read("Anna/cat.wav"), QByteArray("new cat"));
        QCOMPARE(env.read("Anna/dog.wav"), QByteArray("kept dog"));
        QCOMPARE(folderEntries(env.path("Bob")), QStringList{"cat.tmp"});
    }

    void saveWithFullPreviousListDropsSounds() {
        EntryEnv env;
        // The previous list holds 120 words. Putting old1 and old2 in front of these 119 makes
        // 121, so the last, p119, falls off and its sound is deleted, while p1 keeps its own.
        env.write("Anna.old", listBytes(numbered("p", 1, 119)));
        env.write("Anna/p119.wav", "old sound");
        env.write("Anna/p1.wav", "kept sound");
        env.typeWithoutSound({"new"});
        env.dialogs.expect("There are 120 spellings in the previous spellings file. Some old "
                           "spellings will be lost.");
        int dropping = 0;
        connect(&env.entry, &WeeklyListEntry::droppingSounds, [&] { ++dropping; });
        QVERIFY(env.entry.save(QString()));
        QVERIFY(env.dialogs.allShown());
        QCOMPARE(env.dialogs.messages.first().title, QStringLiteral("Previous Spellings full!"));
        QCOMPARE(dropping, 1);
        QCOMPARE(env.annaFiles(), QStringList{"p1.wav"});
    }

    void noSecondSaveOrImportWhileBusy() {
        EntryEnv env;
        env.typeWithoutSound({"cat"});
        int inner = 0;
        // Runs whenever save lets events through, as a click during a slow save would. The nested
        // calls must be turned away without a dialog, since none is queued for them.
        env.desktop.onProcessEvents = [&] {
            ++inner;
            QVERIFY(env.entry.busy());
            QVERIFY(!env.entry.save(QString()));
            env.entry.importSpellingFile(); // would fail on an unexpected file dialog
            QVERIFY(!env.entry.addWord("dog"));
        };
        QVERIFY(env.entry.save(QString()));
        // Without this check the test would also pass if save never ran events and the nested
        // calls were never tried.
        QVERIFY(inner > 0);
        QVERIFY(!env.entry.busy());
        QCOMPARE(env.read("Anna.old"), listBytes({"old1", "old2", "prev1"}));
    }

    void clickedWordPlaysItsPendingSound() {
        EntryEnv env;
        QVERIFY(env.entry.addWord("cat"));
        env.entry.playWord("cat");
        QCOMPARE(env.audio.plays.size(), 0); // "Say words out loud" is off
        env.state.sayWords = true;
        env.entry.playWord("cat");
        QCOMPARE(env.audio.plays.size(), 1);
        // Before the list is saved only the .tmp file exists, so that is what has to be played,
        // and playback does not hold up the caller.
        QCOMPARE(env.audio.plays.first().file, QStringLiteral("cat.tmp"));
        QVERIFY(!env.audio.plays.first().wait);
    }

    void importStartsInTheSpellingsFolder() {
        QTemporaryDir home;
        const QString program = QStringLiteral("/program");
        // The order of choice is tarnwickspellings inside the home folder, then the home folder
        // itself, then the program folder. A home folder that is missing or not given leads
        // straight to the last, which is returned as it stands: /program need not exist.
        QCOMPARE(importStartFolder(home.path() + "/missing", program), program);
        QCOMPARE(importStartFolder(QString(), program), program);
        QCOMPARE(importStartFolder(home.path(), program), home.path());
        QDir(home.path()).mkdir("tarnwickspellings");
        QCOMPARE(importStartFolder(home.path(), program), home.path() + "/tarnwickspellings");
    }
};

// The class uses Q_OBJECT inside a .cpp file, so its moc code must be included after the class;
// without it the test would not link.
QTEST_MAIN(TestWeeklyListEntry)
#include "TestWeeklyListEntry.moc"
