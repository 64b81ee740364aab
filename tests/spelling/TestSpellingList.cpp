// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FullDisk.h"
#include "ScriptedServices.h"
#include "SpellingFixtures.h"
#include "SpellingList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace {
// The tests compare message texts whole, so punctuation and the double space in kUnreadable count
// as much as the words.
const QString kNoSpellings = QStringLiteral("There are no spellings in this file!");
// Starts with a space because it is appended directly to kNoSpellings when the previous list is
// the empty one.
const QString kUncheck = QStringLiteral(" Please uncheck the 'Previous Spellings' box.");
const QString kUnreadable = QStringLiteral(
    "Unable to open/read the spelling files for this person!  Restart the program and try "
    "again. You may have to delete this name and enter it again.");
// Asked with Yes and No buttons, while kNoTest below offers only OK; soundCheck tells the two
// apart by comparing with this text.
const QString kContinue =
    QStringLiteral("One or more of the sound files is missing. Do you want to continue?");
const QString kNoTest =
    QStringLiteral("One or more of the sound files is missing. Cannot do a test.");
const QString kDiskError = QStringLiteral("Disk error. Cannot create spelling files.");
// A list file is a count line, with a space on each side of the number, followed by one word per
// line, with CRLF endings. Many tests also put these bytes in the list that should be left alone,
// so a stray write to it shows up.
const QByteArray kEmptyList(" 0 \r\n");

/// A test environment with the person "Ann" chosen and a list object over it.
struct ListEnv : TestEnv {
    // The order of these two members matters: list takes a reference to lookup, so lookup must be
    // constructed first. Both also use state from the TestEnv base, which exists before any member
    // here.
    ScriptedSoundLookup lookup{state};
    SpellingList list{state, services, lookup};
    // The name decides the paths used below: Ann.spl is the current list, Ann.old the previous
    // one, and the folder Ann holds the sounds.
    ListEnv() { state.currentName = QStringLiteral("Ann"); }

    // Changes only the words in memory. The files stay as they are, which lets a test hold last
    // week's words on disk and this week's in state.
    void setSpellings(const QStringList& words) { state.spellings = words; }
    QStringList spellings() const { return state.spellings; }
    // The content is a stub; what these tests check is whether a file of that name is there.
    void sounds(const QStringList& words) const {
        for (const QString& w : words)
            write("Ann/" + w + ".wav", "RIFF");
    }
    // The sort is case sensitive, so capitals come first: P113.wav stands before n1.wav in an
    // expected list.
    QStringList soundsLeft() const {
        QStringList out = QDir(path("Ann")).entryList(QDir::Files);
        out.sort();
        return out;
    }
};
} // namespace

// Qt Test runs each slot once per row of its _data partner. Every run builds a new environment, so
// no file, word or dialog carries over from one row to the next.
class TestSpellingList : public QObject {
    Q_OBJECT
  private slots:
    void loadList_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("usePrevious");
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<QByteArray>("rewritten"); // empty: the file stays as it was

        QTest::newRow("three") << QByteArray(" 3 \r\nalpha\r\nbeta\r\ngamma\r\n") << 0
                               << QStringList{"alpha", "beta", "gamma"} << QByteArray();
        // The count promises three words but only two lines follow. The two are loaded and the
        // file is repaired on the spot, with the count set to 2.
        QTest::newRow("short current")
            << QByteArray(" 3 \r\nalpha\r\nbeta\r\n") << 0 << QStringList{"alpha", "beta"}
            << QByteArray(" 2 \r\nalpha\r\nbeta\r\n");
        // A last line without a line ending still counts as a word, and the repair adds the
        // missing CRLF.
        QTest::newRow("short previous")
            << QByteArray(" 3 \r\nalpha\r\nbeta") << 1 << QStringList{"alpha", "beta"}
            << QByteArray(" 2 \r\nalpha\r\nbeta\r\n");
        // An empty line keeps its place as "***", so the three lines still satisfy the count and
        // the file is not rewritten.
        QTest::newRow("empty line") << QByteArray(" 3 \r\nalpha\r\n\r\ngamma\r\n") << 0
                                    << QStringList{"alpha", "***", "gamma"} << QByteArray();
        // Spaces are trimmed outside the quotes and inside them, the quotes themselves go, and the
        // comma stays part of the word. The cleaning happens in memory only.
        QTest::newRow("padded and quoted")
            << QByteArray(" 2 \r\n  two words  \r\n\" quoted, comma \"\r\n") << 0
            << QStringList{"two words", "quoted, comma"} << QByteArray();
        // In Windows-1252 the byte E7 is ç and 80 is €. A hex escape in a C++ literal swallows
        // every hex digit after it, so these work only because the next letters are o and u; a
        // following a to f would need a split literal.
        QTest::newRow("Windows-1252")
            << QByteArray(" 2 \r\ngar\xE7on\r\n\x80uro\r\n") << 1
            << QStringList{QStringLiteral("garçon"), QStringLiteral("€uro")} << QByteArray();
        // The limit is 120 words. The count says 200 and 130 words are there, so w1 to w120 load.
        // Being cut at the limit is not a short list: the file is left alone and keeps w121 to
        // w130.
        QTest::newRow("count 200")
            << listBytes(numbered("w", 1, 130), 200) << 0 << numbered("w", 1, 120) << QByteArray();
        // The fraction is cut off, not rounded: 2.9 reads as 2, so "c" is ignored and stays in the
        // file.
        QTest::newRow("fractional count")
            << QByteArray("2.9\r\na\r\nb\r\nc\r\n") << 0 << QStringList{"a", "b"} << QByteArray();
        // The explicit lengths are needed because a NUL sits inside the data; without them
        // QByteArray would stop there. The count line is 5 bytes and the word 3, giving 8, and the
        // repaired file adds CRLF for 10.
        QTest::newRow("binary, short") << QByteArray(" 2 \r\n\x01\x00x", 8) << 0
                                       << QStringList{QStringLiteral("\x01") + QChar(0) + "x"}
                                       << QByteArray(" 1 \r\n\x01\x00x\r\n", 10);
    }
    void loadList() {
        QFETCH(QByteArray, file);
        QFETCH(int, usePrevious);
        QFETCH(QStringList, words);
        QFETCH(QByteArray, rewritten);
        ListEnv env;
        // The flag picks which file gets the test bytes. The other one gets an empty list, so
        // reading or writing the wrong file fails the comparisons.
        const QString name = usePrevious ? "Ann.old" : "Ann.spl";
        const QString other = usePrevious ? "Ann.spl" : "Ann.old";
        env.write(name, file);
        env.write(other, kEmptyList);
        env.state.usePrevious = usePrevious ? WhichList::Previous : WhichList::Current;
        const auto loaded = env.list.loadList();
        QCOMPARE(loaded.problem, ListProblem::None);
        QCOMPARE(loaded.words, words);
        QCOMPARE(loaded.which, usePrevious ? WhichList::Previous : WhichList::Current);
        QCOMPARE(env.spellings(), words);
        // Rows with no rewritten bytes demand the file back byte for byte, including odd counts
        // and padding.
        QCOMPARE(env.read(name), rewritten.isEmpty() ? file : rewritten);
        QCOMPARE(env.read(other), kEmptyList);
        // Loading leaves nothing that makes a later showing delete.
        ScriptedWordPicker picker;
        // Answers count from 1, so this picks the first word. Were a delete still pending after
        // the load, that word would vanish from the file.
        picker.answers = {1};
        env.list.setWordPicker(&picker);
        env.list.showList();
        QCOMPARE(env.read(name), rewritten.isEmpty() ? file : rewritten);
    }

    void emptyList_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<int>("usePrevious");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::newRow("current") << kEmptyList << 0 << kNoSpellings << "";
        // A first line that is not a number gives a count of zero, so "cat" below it is not
        // loaded.
        QTest::newRow("text count") << QByteArray("words\r\ncat\r\n") << 0 << kNoSpellings << "";
        // Only the previous list adds the hint about the box, and only it gives the message a
        // title.
        QTest::newRow("previous") << kEmptyList << 1 << kNoSpellings + kUncheck
                                  << "Previous Spellings";
    }
    void emptyList() {
        QFETCH(QByteArray, file);
        QFETCH(int, usePrevious);
        QFETCH(QString, message);
        QFETCH(QString, title);
        ListEnv env;
        env.write(usePrevious ? "Ann.old" : "Ann.spl", file);
        env.state.usePrevious = usePrevious ? WhichList::Previous : WhichList::Current;
        // Seven old words are put in memory first, so the check for an empty list proves that
        // loading cleared them.
        env.setSpellings(QStringList(7, QStringLiteral("cat")));
        const auto loaded = env.list.loadList();
        QCOMPARE(loaded.problem, ListProblem::Empty);
        QVERIFY(loaded.words.isEmpty());
        QVERIFY(env.state.spellings.isEmpty());
        // Loading itself says nothing; the caller shows the problem.
        QVERIFY(env.dialogs.messages.isEmpty());
        // The expected text has to be queued before the message is shown; allShown then confirms
        // that it really came up.
        env.dialogs.expect(message);
        showListProblem(env.dialogs, loaded.problem, loaded.which);
        QVERIFY(env.dialogs.allShown());
        QCOMPARE(env.dialogs.messages.first().title, title);
        QCOMPARE(env.dialogs.messages.first().icon, msg::Icon::Exclamation);
    }

    void problemsWithoutMessage() {
        TestEnv env;
        // Neither value brings up a message, whichever list was chosen. With SoundDeclined the
        // user has just answered the continue question, so a further box would only repeat it.
        for (const auto problem : {ListProblem::None, ListProblem::SoundDeclined})
            for (const auto which : {WhichList::Current, WhichList::Previous})
                showListProblem(env.dialogs, problem, which); // strict: any message fails
        QVERIFY(env.dialogs.messages.isEmpty());
    }

    void missingFile_data() {
        QTest::addColumn<QString>("person");
        QTest::newRow("no file") << "Ann";
        QTest::newRow("name that is no file name") << "a/b";
    }
    void missingFile() {
        QFETCH(QString, person);
        ListEnv env;
        env.state.currentName = person;
        // This file is what a plain joining of name and extension would find for the person "a/b".
        // The load must still report Unreadable, so a name with a separator is refused rather than
        // followed into a subfolder.
        env.write("a/b.spl", listBytes({"cat"}));
        // A failed load must not leave another list's words behind, or the next exercise would run
        // on them.
        env.setSpellings({"stale", "words"});
        const auto loaded = env.list.loadList();
        QCOMPARE(loaded.problem, ListProblem::Unreadable);
        env.dialogs.expect(kUnreadable);
        showListProblem(env.dialogs, loaded.problem, loaded.which);
        QVERIFY(env.dialogs.allShown());
        QVERIFY(env.state.spellings.isEmpty());
    }

    // The int columns are cast in the test: mode 0 is learning, 1 practice and 2 a test. The
    // column asked lists the words whose sound was looked up, and loadedCount how many words were
    // in the list when loading stopped.
    void soundCheck_data() {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<int>("canRecord");
        QTest::addColumn<int>("sayWords");
        QTest::addColumn<int>("mode");
        QTest::addColumn<int>("answer"); // to the continue question
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("result");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<int>("loadedCount");
        const QStringList words{"cat", "dog", "cow", "pig"}; // only cat has a sound
        // The sound of cat is found and that of dog is not, so the load ends there: two lookups,
        // and two words loaded because the word is added even though its sound is missing. The
        // words cow and pig are never reached.
        QTest::newRow("test stops at first missing")
            << words << 1 << 1 << 2 << 0 << kNoTest << false << QStringList{"cat", "dog"} << 2;
        // A test needs the sounds even with say words off; the practice row further down, with the
        // same setting, skips the check.
        QTest::newRow("test without say words")
            << words << 1 << 0 << 2 << 0 << kNoTest << false << QStringList{"cat", "dog"} << 2;
        // After Yes at dog the lookups go on through cow and pig, but the question is not put
        // again.
        QTest::newRow("learning asks once, yes")
            << words << 1 << 1 << 0 << int(msg::Button::Yes) << kContinue << true << words << 4;
        // No at dog ends the load at the same point as in a test, with two words loaded.
        QTest::newRow("practice asks once, no")
            << words << 1 << 1 << 1 << int(msg::Button::No) << kContinue << false
            << QStringList{"cat", "dog"} << 2;
        // Nothing would come of a missing sound: none is looked for.
        QTest::newRow("say words off")
            << words << 1 << 0 << 1 << 0 << "" << true << QStringList{} << 4;
        QTest::newRow("no sound input")
            << words << 0 << 1 << 2 << 0 << "" << true << QStringList{} << 4;
        // Both words are satisfied by the one file Cat.wav, since the sound is matched without
        // regard to case.
        QTest::newRow("all sounds there") << QStringList{"cat", "CAT"} << 1 << 1 << 2 << 0 << ""
                                          << true << QStringList{"cat", "CAT"} << 2;
        // A word that cannot name a file has no sound and is not looked for.
        QTest::newRow("path word") << QStringList{"cat", "../cat"} << 1 << 1 << 2 << 0 << kNoTest
                                   << false << QStringList{"cat"} << 2;
    }
    void soundCheck() {
        QFETCH(QStringList, words);
        QFETCH(int, canRecord);
        QFETCH(int, sayWords);
        QFETCH(int, mode);
        QFETCH(int, answer);
        QFETCH(QString, message);
        QFETCH(bool, result);
        QFETCH(QStringList, asked);
        QFETCH(int, loadedCount);
        ListEnv env;
        env.write("Ann.spl", listBytes(words));
        // The capital C is deliberate: the list says cat, so each row also relies on the match
        // ignoring case.
        env.write("Ann/Cat.wav", "RIFF");
        env.state.canRecord = canRecord;
        env.state.sayWords = sayWords == 1;
        // Rows without a text queue nothing, so with the strict dialogs any message fails them.
        if (!message.isEmpty())
            env.dialogs.expect(message, msg::Button(answer));
        // The continue question is put from inside the load through this callback, so its answer
        // must already be scripted. The refusal of a test is instead returned as a problem and
        // shown afterwards by showListProblem.
        const auto loaded = env.list.loadList(
            {.missingSound = missingSoundRule(canRecord == 1, sayWords == 1, ExerciseMode(mode)),
             .goOnWithoutSound = [&] { return askGoOnWithoutSound(env.dialogs); }});
        QCOMPARE(!loaded.refused(), result);
        showListProblem(env.dialogs, loaded.problem, loaded.which);
        QVERIFY(env.dialogs.allShown());
        if (!message.isEmpty())
            QCOMPARE(env.dialogs.messages.first().buttons,
                     int(message == kContinue ? msg::YesNo : msg::OkOnly));
        QCOMPARE(env.lookup.asked, asked);
        // A refused load still leaves the words read so far, both in state and in the result.
        QCOMPARE(env.spellings(), words.mid(0, loadedCount));
        QCOMPARE(loaded.words, words.mid(0, loadedCount));
    }

    // The review's words are not the loaded list; a word nobody recorded still counts as
    // heard when the voice says it.
    void reviewWordsHaveSounds_data() {
        QTest::addColumn<QStringList>("words");
        QTest::addColumn<bool>("voice");
        QTest::addColumn<bool>("result");
        QTest::newRow("all recorded") << QStringList{"cat", "CAT"} << false << true;
        QTest::newRow("one missing") << QStringList{"cat", "dog"} << false << false;
        // The path would lead out of the person's folder, so such a word counts as having no
        // sound.
        QTest::newRow("path word") << QStringList{"../cat"} << false << false;
        QTest::newRow("voice says it") << QStringList{"dog"} << true << true;
    }
    void reviewWordsHaveSounds() {
        QFETCH(QStringList, words);
        QFETCH(bool, voice);
        QFETCH(bool, result);
        ListEnv env;
        // No list is loaded or set here: the answer must come from the words passed in, not from
        // state.
        env.sounds({"cat"});
        env.lookup.voice = voice;
        QCOMPARE(env.list.allHaveSounds(words), result);
    }

    void repairDoesNotRollOver() {
        ListEnv env;
        // The count is 3 with a single word, so loading has to repair the file. If that write also
        // rolled the list over, "last" would enter the previous list before its week was done.
        env.write("Ann.spl", QByteArray(" 3 \r\nlast\r\n"));
        env.write("Ann.old", listBytes({"older"}));
        QCOMPARE(env.list.loadList().problem, ListProblem::None);
        QCOMPARE(env.read("Ann.spl"), listBytes({"last"}));
        QCOMPARE(env.read("Ann.old"), listBytes({"older"}));
        // The weekly save that follows still rolls last week over.
        env.setSpellings({"new"});
        QVERIFY(env.list.saveList(WhichList::Current, {.rollOverFirst = true}).saved());
        // The words rolled over come from the file on disk, not from memory: "last" goes in front
        // of "older", and "new" is not among them.
        QCOMPARE(env.read("Ann.old"), listBytes({"last", "older"}));
    }

    void saveListTarget_data() {
        QTest::addColumn<int>("usePrevious");
        QTest::addColumn<bool>("previous");
        QTest::addColumn<QString>("file");
        // The argument of saveList alone picks the file; the state of the previous box must not
        // matter, as the mixed rows show.
        QTest::newRow("current") << 0 << false << "ANN.SPL";
        QTest::newRow("previous box only") << 1 << false << "ANN.SPL";
        QTest::newRow("previous list") << 0 << true << "ann.old";
        QTest::newRow("previous list, box ticked") << 1 << true << "ann.old";
    }
    void saveListTarget() {
        QFETCH(int, usePrevious);
        QFETCH(bool, previous);
        QFETCH(QString, file);
        ListEnv env;
        // The names on disk differ in case from the Ann.spl and Ann.old used elsewhere. Saving has
        // to reuse the existing file, and the folder listing below would reveal a second one
        // beside it.
        env.write("ANN.SPL", kEmptyList);
        env.write("ann.old", kEmptyList);
        env.state.usePrevious = usePrevious ? WhichList::Previous : WhichList::Current;
        // One word needs Windows-1252, one has a space, and "***" is written as it stands although
        // loading uses it for an empty line.
        env.setSpellings({QStringLiteral("garçon"), "two words", "***"});
        QVERIFY(env.list.saveList(previous ? WhichList::Previous : WhichList::Current).saved());
        QCOMPARE(env.read(file), QByteArray(" 3 \r\ngar\xE7on\r\ntwo words\r\n***\r\n"));
        QCOMPARE(folderEntries(env.state.programFolder), (QStringList{"ANN.SPL", "ann.old"}));
        QCOMPARE(env.read(file == "ann.old" ? "ANN.SPL" : "ann.old"), kEmptyList);
    }

    void saveListFailure() {
        ListEnv env;
        // A folder with the list's name stands in the way, so no file can be put there.
        QDir(env.state.programFolder).mkdir("Ann.spl");
        env.setSpellings({"cat"});
        QCOMPARE(env.list.saveList().problem, SaveProblem::ListUnwritable);
        env.dialogs.expect(kDiskError);
        showSaveProblem(env.dialogs, SaveProblem::ListUnwritable);
        QVERIFY(env.dialogs.allShown());
    }

    void fullDiskKeepsTheList() {
        ListEnv env;
        env.write("Ann.spl", listBytes({"cat"}));
        env.setSpellings({"cat", "dog"});
        SaveProblem problem = SaveProblem::None;
        {
            // The inner scope confines the full disk to the save, so the comparisons run with the
            // disk back to normal.
            FullDisk full;
            problem = env.list.saveList().problem;
        }
        QCOMPARE(problem, SaveProblem::ListUnwritable);
        // The old list must survive a failed write whole, neither truncated nor half replaced.
        QCOMPARE(env.read("Ann.spl"), listBytes({"cat"}));
    }

    void shortListOnAFullDiskLoadsAndSaysTheRepairFailed() {
        ListEnv env;
        const QByteArray shortList(" 3 \r\nalpha\r\nbeta\r\n");
        env.write("Ann.spl", shortList);
        SpellingList::LoadResult loaded;
        {
            FullDisk full;
            loaded = env.list.loadList();
        }
        QCOMPARE(loaded.words, (QStringList{"alpha", "beta"}));
        // A failed repair is reported apart from the load itself: the two words are usable
        // although the file still has the wrong count.
        QCOMPARE(loaded.repair, SaveProblem::ListUnwritable);
        QCOMPARE(env.read("Ann.spl"), shortList);
    }

    void oversizedListIsUnreadableNotShortened() {
        ListEnv env;
        // The 4 MiB of blanks follow "dog" and would be trimmed away as padding. A reader that
        // simply stopped at a size limit would see two words under a count of 3, take the list for
        // a short one and repair it, losing "emu" for good. Hence the load is refused and the file
        // stays untouched.
        const QByteArray big =
            " 3 \r\ncat\r\ndog" + QByteArray(4 * 1024 * 1024, ' ') + "\r\nemu\r\n";
        env.write("Ann.spl", big);
        QCOMPARE(env.list.loadList().problem, ListProblem::Unreadable);
        QVERIFY(env.state.spellings.isEmpty());
        QCOMPARE(env.read("Ann.spl"), big);
    }

    void wordsWithCommasAndQuotesReadBack() {
        ListEnv env;
        // Quotes around a whole line are removed, while a quote in the middle of a word belongs to
        // it.
        env.write("Ann.spl", " 3 \r\n\"ice,cream\"\r\nab\"cd\r\ncat\r\n");
        env.write("Ann.old", kEmptyList);
        const QStringList words{"ice,cream", "ab\"cd", "cat"};
        QCOMPARE(env.list.loadList().words, words);
        QCOMPARE(env.spellings(), words);
        // Saving and loading again must give the same words, so the comma and the inner quote have
        // to survive the writing too.
        QVERIFY(env.list.saveList().saved());
        QCOMPARE(env.list.loadList().words, words);
        QCOMPARE(env.spellings(), words);
        // The weekly rollover writes them the same way.
        env.setSpellings({"new"});
        // Ann.old was empty, so after the rollover it holds exactly the three words and can be
        // compared with them directly.
        QVERIFY(env.list.saveList(WhichList::Current, {.rollOverFirst = true}).saved());
        env.state.usePrevious = WhichList::Previous;
        QCOMPARE(env.list.loadList().words, words);
        QCOMPARE(env.spellings(), words);
        // A shorter list keeps nothing of the longer one loaded before it.
        env.state.usePrevious = WhichList::Current;
        QCOMPARE(env.list.loadList().words, QStringList{"new"});
        QCOMPARE(env.spellings(), QStringList{"new"});
    }

    void rollOver_data() {
        QTest::addColumn<QByteArray>("previous");
        QTest::addColumn<QByteArray>("last");
        QTest::addColumn<bool>("rewritten");
        QTest::addColumn<QStringList>("result"); // the new previous list
        QTest::addColumn<QStringList>("dropped");

        // 10 new and 115 old words make 125, five over the limit of 120. The new ones go in front
        // and the last five old ones, p111 to p115, are dropped.
        QTest::newRow("115 + 10 new")
            << listBytes(numbered("p", 1, 115)) << listBytes(numbered("n", 1, 10)) << true
            << numbered("n", 1, 10) + numbered("p", 1, 110) << numbered("p", 111, 115);
        // BETA matches Beta and is not added again; the old spelling and place are kept. The
        // padded epsilon is trimmed before it goes in.
        QTest::newRow("present in another case")
            << listBytes({"alpha", "Beta", "gamma"}) << listBytes({"BETA", "delta", " epsilon "})
            << true << QStringList{"delta", "epsilon", "alpha", "Beta", "gamma"} << QStringList{};
        // With nothing to add the file is not written at all, so result goes unused in this row
        // and the next.
        QTest::newRow("every word present")
            << listBytes({"alpha", "beta"}) << listBytes({"ALPHA", "beta"}) << false
            << QStringList{} << QStringList{};
        QTest::newRow("empty current list")
            << listBytes({"alpha"}) << kEmptyList << false << QStringList{} << QStringList{};
        QTest::newRow("first weekly list") << kEmptyList << listBytes({"one", "two"}) << true
                                           << QStringList{"one", "two"} << QStringList{};
        // Only previous words that survive the cut count as present: p118 moves to the front.
        QTest::newRow("present beyond the cut")
            << listBytes(numbered("p", 1, 118)) << listBytes({"n1", "n2", "P118"}) << true
            << QStringList{"n1", "n2", "P118"} + numbered("p", 1, 117) << QStringList{"p118"};
        // P3 is among the ten current words but already present, so only nine places are needed
        // and 111 old words stay instead of 110.
        QTest::newRow("present word keeps one more")
            << listBytes(numbered("p", 1, 115)) << listBytes(numbered("n", 1, 9) << "P3") << true
            << numbered("n", 1, 9) + numbered("p", 1, 111) << numbered("p", 112, 115);
        // The placeholder for an empty line is not a word and must not reach the previous list.
        QTest::newRow("empty lines stay behind")
            << listBytes({"a"}) << listBytes({"x1", "", "x2"}) << true
            << QStringList{"x1", "x2", "a"} << QStringList{};
        // Of the 130 words 120 are read, which fills the whole previous list and pushes out "a".
        QTest::newRow("current count 200 read as 120")
            << listBytes({"a"}) << listBytes(numbered("n", 1, 130), 200) << true
            << numbered("n", 1, 120) << QStringList{"a"};
        QTest::newRow("short previous list") << QByteArray(" 5 \r\na\r\nb\r\n") << listBytes({"c"})
                                             << true << QStringList{"c", "a", "b"} << QStringList{};
        // The previous list is read up to 120 words as well. One new word leaves room for 119, so
        // p120 is dropped; p121 to p125 were never read and are not reported.
        QTest::newRow("previous count 300")
            << listBytes(numbered("p", 1, 125), 300) << listBytes({"n"}) << true
            << QStringList{"n"} + numbered("p", 1, 119) << QStringList{"p120"};
    }
    void rollOver() {
        QFETCH(QByteArray, previous);
        QFETCH(QByteArray, last);
        QFETCH(bool, rewritten);
        QFETCH(QStringList, result);
        QFETCH(QStringList, dropped);
        ListEnv env;
        env.write("Ann.old", previous);
        env.write("Ann.spl", last);
        QCOMPARE(env.list.rollOverWeeklyList(), SaveProblem::None);
        // Rows that are not rewritten compare with the original bytes, so even a harmless rewrite
        // in another layout would fail.
        QCOMPARE(env.read("Ann.old"), rewritten ? listBytes(result) : previous);
        // The rollover by itself changes only the previous list; replacing the current one is left
        // to saveList.
        QCOMPARE(env.read("Ann.spl"), last);
        QCOMPARE(env.list.droppedWords(), dropped);
    }

    void weeklySaveDropsUnheldSounds() {
        ListEnv env;
        env.write("Ann.old", listBytes(numbered("p", 1, 115)));
        env.write("Ann.spl", listBytes(numbered("n", 1, 10)));
        // The sounds cover each case: p110 just survives the cut, p111, p112 and p115 are dropped,
        // P113 is dropped but back in the new list, and n1 has just rolled over.
        env.sounds({"p110", "p111", "p112", "P113", "p115", "n1"});
        env.write("Ann/P114.WAV", "RIFF");
        // The new list holds p113 again, so its sound is still needed.
        env.setSpellings({"new", "p113"});
        const auto saved = env.list.saveList(WhichList::Current, {.rollOverFirst = true});
        QVERIFY(saved.saved());
        QCOMPARE(env.read("Ann.spl"), listBytes({"new", "p113"}));
        QCOMPARE(env.read("Ann.old"), listBytes(numbered("n", 1, 10) + numbered("p", 1, 110)));
        // The dropped words still include p113. Whether a word is held elsewhere is decided only
        // when the sounds are removed.
        QCOMPARE(saved.dropped, numbered("p", 111, 115));
        QCOMPARE(env.list.droppedWords(), saved.dropped);

        // Set to Previous on purpose, so the last check shows that the removal puts the choice
        // back to the current list.
        env.state.usePrevious = WhichList::Previous;
        env.list.removeDroppedSounds(saved.dropped);
        // The files for p111, p112, p114 and p115 are gone, the P114.WAV in capitals included.
        QCOMPARE(env.soundsLeft(), (QStringList{"P113.wav", "n1.wav", "p110.wav"}));
        // The number follows the five dropped words, not the four files deleted.
        QCOMPARE(env.desktop.eventRuns, 5);
        QCOMPARE(env.state.usePrevious, WhichList::Current);
    }

    void droppedWordThatMovedKeepsItsSound() {
        ListEnv env;
        // With 118 old words and P118 among three current ones, p118 is dropped from the end and
        // comes back in front. Its sound must stay because the rewritten previous list still holds
        // the word in another case.
        env.write("Ann.old", listBytes(numbered("p", 1, 118)));
        env.write("Ann.spl", listBytes({"n1", "n2", "P118"}));
        env.sounds({"p118", "p117"});
        env.setSpellings({"fresh"});
        QVERIFY(env.list.saveList(WhichList::Current, {.rollOverFirst = true}).saved());
        env.list.removeDroppedSounds(); // the words this rollover dropped
        QCOMPARE(env.soundsLeft(), (QStringList{"p117.wav", "p118.wav"}));
    }

    void rollOverFailures_data() {
        QTest::addColumn<bool>("oldIsLink"); // else .old is missing
        QTest::addColumn<int>("problem");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::newRow("previous list missing")
            << false << int(SaveProblem::ListsUnreadable)
            << QStringLiteral("Unable to open/save data file.") << " Error";
        QTest::newRow("previous list cannot be written")
            << true << int(SaveProblem::PreviousUnwritable)
            << QStringLiteral("Error. Cannot save old spellings.") << "";
    }
    void rollOverFailures() {
        QFETCH(bool, oldIsLink);
        QFETCH(int, problem);
        QFETCH(QString, message);
        QFETCH(QString, title);
        ListEnv env;
        // A link to a file that can be read but never replaced.
        if (oldIsLink && !QFile::link("/proc/version", env.path("Ann.old")))
            QSKIP("cannot make the link");
        env.write("Ann.spl", listBytes({"last", "week"}));
        env.setSpellings({"this", "week"});
        // The rollover has to succeed before the current file is replaced. Were "this" and "week"
        // written first, a failed rollover would leave last week's words in neither list.
        const auto saved = env.list.saveList(WhichList::Current, {.rollOverFirst = true});
        QCOMPARE(saved.problem, SaveProblem(problem));
        QVERIFY(saved.dropped.isEmpty());
        env.dialogs.expect(message);
        showSaveProblem(env.dialogs, saved.problem);
        QVERIFY(env.dialogs.allShown());
        QCOMPARE(env.dialogs.messages.first().title, title);
        QCOMPARE(env.dialogs.messages.first().icon, msg::Icon::Exclamation);
        // Last week's words are still on disk and the entry can try again.
        QCOMPARE(env.read("Ann.spl"), listBytes({"last", "week"}));
        // With nothing reported as dropped, a later removal has no words to work on and no sounds
        // are lost.
        QVERIFY(env.list.droppedWords().isEmpty());
    }

    void deleteSpelling_data() {
        QTest::addColumn<int>("usePrevious");
        QTest::addColumn<int>("index");
        QTest::addColumn<QStringList>("otherList");
        QTest::addColumn<QStringList>("remaining");
        QTest::addColumn<bool>("soundKept");
        const QStringList words{"cat", "dog", "cow"};
        // The trailing space and the capitals test the comparison with the other list: "DOG "
        // still counts as dog, so the sound both lists share is kept.
        QTest::newRow("current, other list holds it")
            << 0 << 1 << QStringList{"DOG "} << QStringList{"cat", "cow"} << true;
        // No other list needs dog, so its sound goes with the word.
        QTest::newRow("current, only here")
            << 0 << 1 << QStringList{"cat"} << QStringList{"cat", "cow"} << false;
        QTest::newRow("previous, only here")
            << 1 << 2 << QStringList{"dog"} << QStringList{"cat", "dog"} << false;
        QTest::newRow("previous, current holds it")
            << 1 << 0 << QStringList{"Cat"} << QStringList{"dog", "cow"} << true;
    }
    void deleteSpelling() {
        QFETCH(int, usePrevious);
        QFETCH(int, index);
        QFETCH(QStringList, otherList);
        QFETCH(QStringList, remaining);
        QFETCH(bool, soundKept);
        ListEnv env;
        const QString own = usePrevious ? "Ann.old" : "Ann.spl";
        const QString other = usePrevious ? "Ann.spl" : "Ann.old";
        env.write(own, listBytes({"cat", "dog", "cow"}));
        env.write(other, listBytes(otherList));
        env.sounds({"cat", "dog", "cow"});
        env.state.usePrevious = usePrevious ? WhichList::Previous : WhichList::Current;
        // The load fills the words in memory that the index refers to, counted from 0, so it has
        // to come before the delete.
        QCOMPARE(env.list.loadList().problem, ListProblem::None);
        // Copied before the delete, because afterwards the same index means the next word or none.
        const QString word = env.state.spellings.at(index);
        env.list.deleteSpelling(index);
        QCOMPARE(env.spellings(), remaining);
        QCOMPARE(env.read(own), listBytes(remaining));
        // The other list is consulted about the sound but must not be changed.
        QCOMPARE(env.read(other), listBytes(otherList));
        QCOMPARE(QFileInfo::exists(env.path("Ann/" + word + ".wav")), soundKept);
        QCOMPARE(env.soundsLeft().size(), soundKept ? 3 : 2);
        // The list shown stays the one chosen.
        QCOMPARE(env.state.usePrevious, usePrevious ? WhichList::Previous : WhichList::Current);
    }

    void deleteSpellingFailedSaveKeepsSound() {
        ListEnv env;
        env.write("Ann.old", kEmptyList);
        QDir(env.state.programFolder).mkdir("Ann.spl"); // cannot be replaced by a file
        env.sounds({"cat", "dog"});
        env.setSpellings({"cat", "dog"});
        // The list is saved before the sound is removed. If the save fails, the word is still
        // wanted and its recording could not be brought back.
        QCOMPARE(env.list.deleteSpelling(0), SaveProblem::ListUnwritable);
        QCOMPARE(env.soundsLeft(), (QStringList{"cat.wav", "dog.wav"}));
    }

    void deleteSpellingOutOfRange() {
        ListEnv env;
        env.write("Ann.spl", listBytes({"cat"}));
        env.setSpellings({"cat"});
        // With one word the only valid index is 0, so these are the nearest values on each side;
        // both must leave the list alone.
        env.list.deleteSpelling(-1);
        env.list.deleteSpelling(1);
        QCOMPARE(env.spellings(), QStringList{"cat"});
    }

    void showList() {
        ListEnv env;
        ScriptedWordPicker picker;
        env.list.setWordPicker(&picker);
        // With no words loaded the picker is closed rather than shown empty.
        env.list.showList();
        QCOMPARE(picker.closes, 1);
        QVERIFY(picker.shown.isEmpty());

        env.write("Ann.spl", listBytes({"cat", "dog"}));
        env.write("Ann.old", kEmptyList);
        env.setSpellings({"cat", "dog"});
        picker.answers = {2}; // not deleting: a choice deletes nothing
        env.list.showList();
        QCOMPARE(env.spellings(), (QStringList{"cat", "dog"}));

        picker.answers = {2};
        // The answer 2 counts from 1 and means "dog", whereas deleteSpelling counts from 0.
        env.list.showList(true);
        // Only the two calls that had words appear here, each with the full list as it was before
        // any delete.
        QCOMPARE(picker.shown, (QList<QStringList>{{"cat", "dog"}, {"cat", "dog"}}));
        QCOMPARE(picker.deleting, (QList<bool>{false, true}));
        QCOMPARE(env.read("Ann.spl"), listBytes({"cat"}));
    }

    void renameOldListFiles_data() {
        QTest::addColumn<int>("activity");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        // Ann.dat exists, so the renaming goes through the names. The file bob.DAT is found
        // despite its case and takes the spelling of the name, Cy keeps both files because Cy.spl
        // would be overwritten, and Di has none.
        QTest::newRow("first has .dat") << 1 << QStringList{"Ann", "Bob", "Cy", "Di"}
                                        << QStringList{"Ann.dat", "bob.DAT", "Cy.dat", "Cy.spl"}
                                        << QStringList{"Ann.spl", "Bob.spl", "Cy.dat", "Cy.spl"};
        // The first name decides for the whole list: Ann has no .dat file, so Bob.dat is not
        // touched either.
        QTest::newRow("first has none")
            << 1 << QStringList{"Ann", "Bob"} << QStringList{"Ann.spl", "Bob.dat"}
            << QStringList{"Ann.spl", "Bob.dat"};
        // Activity 2 renames nothing, even though the files would qualify.
        QTest::newRow("word games")
            << 2 << QStringList{"Ann"} << QStringList{"Ann.dat"} << QStringList{"Ann.dat"};
        // People can have names that match the program's own files. These are left alone whatever
        // their case, and "a/b" cannot name a file at all.
        QTest::newRow("program files stay") << 1 << QStringList{"Ann", "SPELOPT", "names_", "a/b"}
                                            << QStringList{"Ann.dat", "names_.dat", "spelopt.dat"}
                                            << QStringList{"Ann.spl", "names_.dat", "spelopt.dat"};
        // The protected spelopt.dat does not count as a .dat file of the first person, so the
        // renaming ends there and Bob.dat stays.
        QTest::newRow("settings file first")
            << 1 << QStringList{"spelopt", "Bob"} << QStringList{"Bob.dat", "spelopt.dat"}
            << QStringList{"Bob.dat", "spelopt.dat"};
    }
    void renameOldListFiles() {
        QFETCH(int, activity);
        QFETCH(QStringList, names);
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        ListEnv env;
        env.state.activity = Activity(activity);
        env.state.names = names;
        for (const QString& f : before)
            env.write(f, f.toUtf8());
        env.list.renameOldListFiles();
        QCOMPARE(folderEntries(env.state.programFolder), after);
        if (after.contains("Ann.spl") && before.contains("Ann.dat"))
            QCOMPARE(env.read("Ann.spl"), QByteArray("Ann.dat"));
    }

    void soundFileNames() {
        ListEnv env;
        const QString folder = env.state.programFolder;
        // Neither the folder nor the file exists yet, so the path is built from the name and word
        // as given.
        QCOMPARE(env.list.soundFile(QStringLiteral("garçon")),
                 folder + QStringLiteral("/Ann/garçon.wav"));
        env.write("aNN/Cat.WAV", "RIFF");
        // Once they exist, the spelling found on disk wins for both the folder and the file, which
        // matters where file names are case sensitive.
        QCOMPARE(env.list.soundFile("cat"), folder + "/aNN/Cat.WAV");
        // A pending recording lies in the same folder under .tmp, so it does not take the place of
        // the finished .wav.
        QCOMPARE(env.list.pendingSoundFile("two words"), folder + "/aNN/two words.tmp");
        // An empty result means that the word has no usable path. The backslash is refused too,
        // although it is an ordinary character in file names on some platforms.
        for (const QString& word : {QString(), QString(".."), QString("a/b"), QString("a\\b")})
            QVERIFY2(env.list.soundFile(word).isEmpty(), qPrintable(word));
        // As a folder name this would lead out of the program folder, so both functions must give
        // nothing even for a harmless word.
        env.state.currentName = "..";
        QVERIFY(env.list.soundFile("cat").isEmpty());
        QVERIFY(env.list.pendingSoundFile("cat").isEmpty());
    }
};

// Runs without a GUI application, which suffices because the dialogs and the word picker are
// scripted. The .moc include below is needed because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestSpellingList)
#include "TestSpellingList.moc"
