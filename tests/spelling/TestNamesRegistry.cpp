// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FullDisk.h"
#include "NamesRegistry.h"
#include "ScriptedServices.h"
#include "SpellingFixtures.h"
#include "SpellingList.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTest>

namespace {
// Puts NamesRegistry through loading, saving, adding, deleting and picking names, on real files in
// a program folder and with scripted answers for the boxes. Activity 1 works on people, kept in
// names_.dat with the backup names_.old, a folder and two list files for each person. Activities 2
// and 3 work on word lists, kept in wornames.lst with one .wor file each and no backup. A test
// queues the expected messages on env.dialogs, makes the call, then checks allShown(), the files
// and env.state, through which the registry and SpellingList share names and selection.
const QString kInvalidName = QStringLiteral(
    "Invalid name!  Names should have between 2 and 20 characters and should not contain any of "
    "these characters: \\  /  :  *  <  >  ?  |  \"");
const QString kUnreadable = QStringLiteral(
    "Unable to open/read the file for storing names. Try restarting the program. If this does "
    "not work, let the program create a new(empty) file. Create a new(empty) file now ?");
const QString kAddPerson = QStringLiteral("What name do you want to add?");
const QString kAddList = QStringLiteral("What name do you want to give the new list?");
const QString kFull =
    QStringLiteral("There are already 40 names in the file. You must delete a name first.");
const QString kPresent =
    QStringLiteral("This name already exists. Choose another or add an initial.");
const QString kSure = QStringLiteral("Are you sure you want to delete this name?");
const QString kProvided =
    QStringLiteral("The word files provided with the program cannot be deleted.");
// The file for no entries: the count stands between two spaces and ends with CR LF. Registries and
// word lists share this form.
const QByteArray kEmptyList(" 0 \r\n");

// Expected lists must follow the order used here: capitals come before small letters, so Zoë/
// precedes names_.dat, and folders carry a slash at the end.
QStringList entries(const TestEnv& env) {
    return folderEntries(env.state.programFolder);
}

// Fills just the list in memory. Unless the test also writes a registry file, there is none on
// disk until something saves it, so a names_.dat found afterwards comes from the call under test.
void setRegistry(TestEnv& env, const QStringList& names) {
    env.state.names = names;
}

QStringList loaded(const TestEnv& env) {
    return env.state.names;
}

/// Whether loading the list of a person whose files are gone reports it unreadable, as it
/// does after the registry call.
bool listLoadReportsUnreadable(TestEnv& env, const QString& person) {
    ScriptedSoundLookup lookup(env.state);
    // The person stays set as the current name afterwards, so checks of currentName have to come
    // before this call.
    env.state.currentName = person;
    return SpellingList(env.state, env.services, lookup).loadList().problem ==
           ListProblem::Unreadable;
}

/// A person with both lists and a sound per word, as the program leaves them.
void makePerson(TestEnv& env, const QString& name, const QStringList& current,
                const QStringList& previous) {
    env.write(name + ".spl", listBytes(current));
    env.write(name + ".old", listBytes(previous));
    QDir(env.state.programFolder).mkdir(name);
    // A word in both lists is written twice to the same file: cat, dog and Cow, dog give three
    // sound files.
    for (const QString& w : current + previous)
        env.write(name + "/" + w + ".wav", "RIFF");
}
} // namespace

class TestNamesRegistry : public QObject {
    Q_OBJECT
  private slots:
    void loadNames_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<QByteArray>("rewritten"); // empty: the file stays as it was
        QTest::addColumn<QStringList>("folder");   // the program folder afterwards

        QTest::newRow("three") << QByteArray(" 3 \r\nAnn\r\ngroup1\r\nBob Smith\r\n")
                               << QStringList{"Ann", "group1", "Bob Smith"} << QByteArray()
                               << QStringList{"Ann/", "Bob Smith/", "group1/", "names_.dat"};
        // Five promised, three found: the names are kept, the file is rewritten with the true
        // count and the backup is written too.
        QTest::newRow("count 5, three names")
            << QByteArray(" 5 \r\nAnn\r\nBob\r\nCy\r\n") << QStringList{"Ann", "Bob", "Cy"}
            << QByteArray(" 3 \r\nAnn\r\nBob\r\nCy\r\n")
            << QStringList{"Ann/", "Bob/", "Cy/", "names_.dat", "names_.old"};
        // Too many lines are no reason to rewrite: the count decides how many are read, and the
        // rest stays in the file untouched.
        QTest::newRow("spaces trimmed, extra lines ignored")
            << QByteArray(" 2 \r\n  Ann  \r\nBob\r\nextra\r\n") << QStringList{"Ann", "Bob"}
            << QByteArray() << QStringList{"Ann/", "Bob/", "names_.dat"};
        // A first line that is not a number leaves no names, and the file is kept as it was
        // instead of being overwritten with an empty one.
        QTest::newRow("text first line") << QByteArray("Ann\r\nBob\r\n") << QStringList{}
                                         << QByteArray() << QStringList{"names_.dat"};
        QTest::newRow("negative count") << QByteArray(" -2 \r\nAnn\r\nBob\r\n") << QStringList{}
                                        << QByteArray() << QStringList{"names_.dat"};
        // 2.9 is cut down to 2, not rounded to 3, so Cy is not read.
        QTest::newRow("fractional count")
            << QByteArray("2.9\r\nAnn\r\nBob\r\nCy\r\n") << QStringList{"Ann", "Bob"}
            << QByteArray() << QStringList{"Ann/", "Bob/", "names_.dat"};
        QTest::newRow("empty file")
            << QByteArray() << QStringList{} << QByteArray() << QStringList{"names_.dat"};
        // The byte EB is ë in Windows-1252. As UTF-8 it would be invalid here, so the row fails if
        // the reader assumes that.
        QTest::newRow("Windows-1252 and LF ends")
            << QByteArray(" 1\n Zo\xEB \n") << QStringList{QStringLiteral("Zoë")} << QByteArray()
            << QStringList{QStringLiteral("Zoë/"), "names_.dat"};
        // Names that would lead out of the folder load as text and get no folder.
        QTest::newRow("path names") << QByteArray(" 5 \r\n..\r\n../up\r\na\\b\r\n\r\nok\r\n")
                                    << QStringList{"..", "../up", "a\\b", "", "ok"} << QByteArray()
                                    << QStringList{"names_.dat", "ok/"};
        // The length is passed because the data holds a zero byte, at which a plain string would
        // end.
        QTest::newRow("binary") << QByteArray("\x02\x00\xff\r\n\x01\x80", 7) << QStringList{}
                                << QByteArray() << QStringList{"names_.dat"};
        // The zero byte stays inside the name, which is listed but gets no folder. As the count of
        // 3 was wrong, the rewrite has to put the same byte back.
        QTest::newRow("short binary")
            << QByteArray(" 3 \r\nA\x00z\r\n", 10)
            << QStringList{QStringLiteral("A") + QChar(0) + "z"}
            << QByteArray(" 1 \r\nA\x00z\r\n", 10) << QStringList{"names_.dat", "names_.old"};
    }
    // Each row starts with just names_.dat in the folder, so the folder column shows the side
    // effects of the load: folders made, and a backup when the file was rewritten.
    void loadNames() {
        QFETCH(QByteArray, file);
        QFETCH(QStringList, names);
        QFETCH(QByteArray, rewritten);
        QFETCH(QStringList, folder);
        TestEnv env;
        env.write("names_.dat", file);
        NamesRegistry(env.state, env.services).loadNames();
        QCOMPARE(loaded(env), names);
        QCOMPARE(entries(env), folder);
        QCOMPARE(env.read("names_.dat"), rewritten.isEmpty() ? file : rewritten);
        if (!rewritten.isEmpty()) {
            QCOMPARE(env.read("names_.old"), rewritten);
            QVERIFY(listLoadReportsUnreadable(env, "Nobody"));
        }
        QVERIFY(!QFileInfo::exists(env.path("../up")));
    }

    // 45 names are in the file and the first 40 are taken. The other five stay on disk, as the
    // load does not write the shortened list back.
    void loadNamesCapsAt40() {
        TestEnv env;
        const QByteArray file = listBytes(numbered("n", 1, 45));
        env.write("names_.dat", file);
        NamesRegistry(env.state, env.services).loadNames();
        QCOMPARE(loaded(env), numbered("n", 1, 40));
        QCOMPARE(env.read("names_.dat"), file);
    }

    // Names are matched to what is in the folder without regard to case: ann uses the folder ANN.
    // For Bob there is already a file bob, which is neither replaced nor joined by a folder.
    void existingEntriesKeepTheirCase() {
        TestEnv env;
        env.write("names_.dat", listBytes({"ann", "Bob"}));
        QDir(env.state.programFolder).mkdir("ANN");
        env.write("bob", "a file, not a folder");
        NamesRegistry(env.state, env.services).loadNames();
        QCOMPARE(entries(env), (QStringList{"ANN/", "bob", "names_.dat"}));
    }

    void peopleFallBackOnBackup() {
        TestEnv env;
        env.write("names_.old", listBytes({"Ann", "Bob"}));
        NamesRegistry registry(env.state, env.services);
        // With names_.dat missing, the names come from names_.old. The load does not restore the
        // main file; the save made by addName() does, and brings both files up to date.
        registry.loadNames();
        QCOMPARE(loaded(env), (QStringList{"Ann", "Bob"}));
        QVERIFY(!QFileInfo::exists(env.path("names_.dat")));
        env.dialogs.expectInput(kAddPerson, "Cy");
        registry.addName();
        const QByteArray three = listBytes({"Ann", "Bob", "Cy"});
        QCOMPARE(env.read("names_.dat"), three);
        QCOMPARE(env.read("names_.old"), three);
    }

    void wordListsHaveNoFoldersNorBackup() {
        TestEnv env;
        env.state.activity = Activity::WordJumble;
        // The count says 6 but four names follow, so the file is rewritten with 4. Unlike the
        // people's registry it gets no backup and its names get no folders; names_.dat is there to
        // show that it is left alone.
        env.write("wornames.lst", listBytes({"easy", "medium", "hard", "mine"}, 6));
        env.write("names_.dat", listBytes({"Ann"}));
        NamesRegistry(env.state, env.services).loadNames();
        QCOMPARE(loaded(env), (QStringList{"easy", "medium", "hard", "mine"}));
        QCOMPARE(env.read("wornames.lst"), listBytes({"easy", "medium", "hard", "mine"}));
        QCOMPARE(entries(env), (QStringList{"names_.dat", "wornames.lst"}));
    }

    void missingRegistry_data() {
        QTest::addColumn<int>("activity");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QStringList>("folder");
        QTest::newRow("people, yes") << 1 << int(msg::Button::Yes) << QStringList{"names_.dat"};
        QTest::newRow("people, no") << 1 << int(msg::Button::No) << QStringList{};
        QTest::newRow("word lists, yes")
            << 2 << int(msg::Button::Yes) << QStringList{"wornames.lst"};
        QTest::newRow("word lists, no") << 2 << int(msg::Button::No) << QStringList{};
    }
    void missingRegistry() {
        QFETCH(int, activity);
        QFETCH(int, answer);
        QFETCH(QStringList, folder);
        TestEnv env;
        env.state.activity = Activity(activity);
        // Old names in memory, to prove that a failed load empties the list instead of leaving
        // them in use.
        setRegistry(env, {"stale"});
        NamesRegistry registry(env.state, env.services);
        // Reading says nothing: the activity's start asks.
        QVERIFY(!registry.loadNames().read);
        QVERIFY(env.dialogs.messages.isEmpty());
        // Set after the silent load, whose lack of messages was just checked.
        // loadNamesOrOfferEmpty() is what asks: Yes writes an empty registry, No leaves the folder
        // empty.
        env.dialogs.expect(kUnreadable, msg::Button(answer));
        NamesRegistry::loadNamesOrOfferEmpty(registry, env.dialogs);
        QVERIFY(env.dialogs.allShown());
        QCOMPARE(env.dialogs.messages.first().icon, msg::Icon::Exclamation);
        QCOMPARE(env.dialogs.messages.first().buttons, msg::YesNo);
        QVERIFY(env.state.names.isEmpty());
        QCOMPARE(entries(env), folder);
        if (!folder.isEmpty())
            QCOMPARE(env.read(folder.first()), kEmptyList);
    }

    // A fresh install has the shipped empty registry, so the first start asks nothing.
    void theShippedRegistryIsEmptyAndReadable() {
        TestEnv env;
        // The source copy: the one in the build's program folder is the user's once the
        // program has run there.
        for (const QString& folder : {qEnvironmentVariable("TW_SOURCE_DIR") + "/data"}) {
            QFile shipped(folder + "/names_.dat");
            QVERIFY2(shipped.open(QIODevice::ReadOnly), qPrintable(shipped.fileName()));
            const QByteArray bytes = shipped.readAll();
            QCOMPARE(bytes, kEmptyList);
            env.write("names_.dat", bytes);
            setRegistry(env, {"stale"});
            NamesRegistry(env.state, env.services).loadNames(); // no message expected
            QVERIFY(env.dialogs.messages.isEmpty());
            QVERIFY(env.state.names.isEmpty());
            QCOMPARE(env.read("names_.dat"), kEmptyList);
        }
    }

    void saveNamesWritesBothFiles() {
        TestEnv env;
        setRegistry(env, {"Ann", QStringLiteral("Zoë"), "group B"});
        QVERIFY(NamesRegistry(env.state, env.services).saveNames());
        // ë must be stored as the single byte EB; two bytes would mean the file was written as
        // UTF-8.
        const QByteArray bytes(" 3 \r\nAnn\r\nZo\xEB\r\ngroup B\r\n");
        QCOMPARE(env.read("names_.dat"), bytes);
        QCOMPARE(env.read("names_.old"), bytes);
        QVERIFY(listLoadReportsUnreadable(env, "Ann"));

        setRegistry(env, {});
        QVERIFY(NamesRegistry(env.state, env.services).saveNames());
        QCOMPARE(env.read("names_.dat"), kEmptyList);
    }

    void saveNamesFailureKeepsBackup() {
        TestEnv env;
        env.write("names_.old", listBytes({"Ann"}));
        QDir(env.state.programFolder).mkdir("NAMES_.DAT"); // cannot be replaced by a file
        setRegistry(env, {"Ann", "Bob"});
        QVERIFY(!NamesRegistry(env.state, env.services).saveNames());
        QVERIFY(env.dialogs.allShown());
        // The backup still holds the last good list, so it must not be written once the main file
        // has failed. The names in memory stay at two, the unsaved Bob included.
        QCOMPARE(env.read("names_.old"), listBytes({"Ann"}));
        QCOMPARE(loaded(env), (QStringList{"Ann", "Bob"}));
        QVERIFY(listLoadReportsUnreadable(env, "Ann"));
    }

    void fullDiskKeepsRegistryAndBackup() {
        TestEnv env;
        env.write("names_.dat", listBytes({"Ann"}));
        env.write("names_.old", listBytes({"Ann"}));
        setRegistry(env, {"Ann", "Bob"});
        bool saved = true;
        {
            // The disk counts as full just while this object lives; the inner block ends that
            // before the files are read back.
            FullDisk full;
            saved = NamesRegistry(env.state, env.services).saveNames();
        }
        QVERIFY(!saved);
        QVERIFY(env.dialogs.allShown());
        QCOMPARE(env.read("names_.dat"), listBytes({"Ann"}));
        QCOMPARE(env.read("names_.old"), listBytes({"Ann"}));
    }

    void oversizedRegistryIsUnreadableNotShortened() {
        TestEnv env;
        // Its first 4 MiB end inside the second name, so they would read as a short file.
        const QByteArray big =
            " 3 \r\nAnn\r\nBob" + QByteArray(4 * 1024 * 1024, ' ') + "\r\nCy\r\n";
        env.write("names_.dat", big);
        // Refused as a whole. If the part that fits were accepted, the rule for short files would
        // rewrite it with a smaller count and lose Cy.
        QVERIFY(!NamesRegistry(env.state, env.services).loadNames().read);
        QVERIFY(env.state.names.isEmpty());
        QCOMPARE(env.read("names_.dat"), big);
        QVERIFY(!QFile::exists(env.path("names_.old")));
    }

    void namesFromFilesFollowTheTypedPathRule_data() {
        QTest::addColumn<int>("activity");
        QTest::newRow("people") << 1;
        QTest::newRow("word lists") << 3;
    }
    void namesFromFilesFollowTheTypedPathRule() {
        QFETCH(int, activity);
        TestEnv env;
        QTemporaryDir elsewhere;
        const QString before = QDir::currentPath();
        // An empty folder becomes the current one, so a file made from a bare or odd path would
        // turn up there and be noticed.
        QDir::setCurrent(elsewhere.path());
        env.state.activity = Activity(activity);
        env.write(activity == 1 ? "names_.dat" : "wornames.lst",
                  listBytes({":evil", "a*b", "Ann"}));
        NamesRegistry registry(env.state, env.services);
        registry.loadNames();
        // Every name is listed, but only the one a user could type gets files.
        QCOMPARE(loaded(env), (QStringList{":evil", "a*b", "Ann"}));
        env.dialogs.expect(kSure, msg::Button::Yes);
        env.dialogs.expect(kSure, msg::Button::Yes);
        // Both names leave the registry by the usual question and answer, though there are no
        // files for them. Each delete uses up one of the two expected answers.
        for (const QString& name : {QStringLiteral(":evil"), QStringLiteral("a*b")}) {
            env.state.currentName = name;
            registry.deleteName();
        }
        if (activity == 1) {
            // Nor does saving the list of such a name make a file.
            ScriptedSoundLookup lookup(env.state);
            SpellingList list(env.state, env.services, lookup);
            env.state.currentName = ":evil";
            env.state.spellings = QStringList{"cat"};
            QCOMPARE(list.saveList().problem, SaveProblem::ListUnwritable);
        }
        QVERIFY(env.dialogs.allShown());
        QCOMPARE(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList());
        // Put back before elsewhere is destroyed with its folder, since the tests that follow
        // share the current directory.
        QDir::setCurrent(before);
        QCOMPARE(entries(env), activity == 1 ? (QStringList{"Ann/", "names_.dat", "names_.old"})
                                             : (QStringList{"wornames.lst"}));
    }

    void validateName_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("activity");
        QTest::addColumn<bool>("valid");
        // The limits are 2 and 20 characters, each tested with the length just outside it: 1 and
        // 21.
        QTest::newRow("two") << "Al" << 1 << true;
        QTest::newRow("one") << "A" << 1 << false;
        QTest::newRow("twenty") << "abcdefghijklmnopqrst" << 1 << true;
        QTest::newRow("twenty-one") << "abcdefghijklmnopqrstu" << 1 << false;
        QTest::newRow("spaces, comma, accents") << QStringLiteral("Zoë, Ann & Sö") << 1 << true;
        // Each character is tried inside a name of three, such as ab:, so that the length cannot
        // be the reason for the refusal.
        for (const char* c : {"\\", "/", ":", "*", "<", ">", "?", "|", "\""})
            QTest::addRow("holds %s", c)
                << QStringLiteral("ab%1").arg(QLatin1String(c)) << 1 << false;
        // Two dots have a permitted length but mean the parent folder in a path. Three dots are
        // accepted.
        QTest::newRow("dot dot") << ".." << 1 << false;
        QTest::newRow("dot dot, word list") << ".." << 2 << false;
        QTest::newRow("three dots") << "..." << 1 << true;
        QTest::newRow("tab") << "Ann\tB" << 1 << false;
        // Names are stored in Windows-1252, which has no ą but does have the euro sign.
        QTest::newRow("outside Windows-1252") << QStringLiteral("Anną") << 1 << false;
        QTest::newRow("euro sign is stored") << QStringLiteral("Ann €") << 1 << true;
        // A person's lists are named after the person, so Names_ would have Names_.old, the same
        // file as the registry's backup when case is ignored. A word list has the one file
        // names_.wor and may use the name.
        QTest::newRow("names_ person") << "Names_" << 1 << false;
        QTest::newRow("spelopt person") << "SPELOPT" << 1 << false;
        QTest::newRow("names_ word list") << "names_" << 2 << true;
        QTest::newRow("spelopt word list") << "spelopt" << 3 << true;
    }
    void validateName() {
        QFETCH(QString, name);
        QFETCH(int, activity);
        QFETCH(bool, valid);
        TestEnv env;
        env.state.activity = Activity(activity);
        // validateName() shows the message itself, so addName() does not add one of its own: its
        // test expects a single message for each refusal.
        if (!valid)
            env.dialogs.expect(kInvalidName);
        QCOMPARE(NamesRegistry(env.state, env.services).validateName(name), valid);
        QVERIFY(env.dialogs.allShown());
        if (!valid)
            QCOMPARE(env.dialogs.messages.first().icon, msg::Icon::Exclamation);
    }

    void addPerson() {
        TestEnv env;
        setRegistry(env, {"Ann"});
        env.state.nameSelected = true;
        // Refused names open the box again; the valid one is added as typed, trimmed.
        env.dialogs.expectInput(kAddPerson, "B");
        env.dialogs.expect(kInvalidName);
        env.dialogs.expectInput(kAddPerson, "what?");
        env.dialogs.expect(kInvalidName);
        env.dialogs.expectInput(kAddPerson, QStringLiteral("  Zoë Bell  "));
        // Two refusals and one valid name make three rounds. The returned name has lost its outer
        // spaces and is the one stored, listed and used for the files.
        const QString added = NamesRegistry(env.state, env.services).addName();
        QVERIFY(env.dialogs.allShown());
        QCOMPARE(env.dialogs.inputTitles, (QStringList{"Add a name", "Add a name", "Add a name"}));
        QCOMPARE(added, QStringLiteral("Zoë Bell"));
        QCOMPARE(loaded(env), (QStringList{"Ann", QStringLiteral("Zoë Bell")}));
        // The new person is the one chosen.
        QVERIFY(env.state.nameSelected);
        QCOMPARE(env.state.currentName, QStringLiteral("Zoë Bell"));
        const QByteArray registry(" 2 \r\nAnn\r\nZo\xEB Bell\r\n");
        QCOMPARE(env.read("names_.dat"), registry);
        QCOMPARE(env.read("names_.old"), registry);
        QCOMPARE(env.read(QStringLiteral("Zoë Bell.spl")), kEmptyList);
        QCOMPARE(env.read(QStringLiteral("Zoë Bell.old")), kEmptyList);
        QVERIFY(QFileInfo(env.path(QStringLiteral("Zoë Bell"))).isDir());
    }

    void addWordList() {
        TestEnv env;
        env.state.activity = Activity::FindTheWord;
        setRegistry(env, {"easy", "medium", "hard"});
        env.state.nameSelected = true;
        // A name refused for a person is allowed here. The new list gets names_.wor, with no
        // folder and no second file.
        env.dialogs.expectInput(kAddList, "names_");
        NamesRegistry(env.state, env.services).addName();
        QVERIFY(env.dialogs.allShown());
        QVERIFY(env.state.nameSelected);
        QCOMPARE(env.state.currentName, QStringLiteral("names_"));
        QCOMPARE(env.read("wornames.lst"), listBytes({"easy", "medium", "hard", "names_"}));
        QCOMPARE(env.read("names_.wor"), kEmptyList);
        QCOMPARE(entries(env), (QStringList{"names_.wor", "wornames.lst"}));
    }

    void addRefusals_data() {
        QTest::addColumn<int>("count");
        QTest::addColumn<QString>("typed"); // the answer to the prompt
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("title");
        QTest::newRow("cancelled") << 3 << ""
                                   << ""
                                   << "";
        QTest::newRow("spaces only") << 3 << "   "
                                     << ""
                                     << "";
        // Trimmed, n2 equals the N2 made by numbered() when case is ignored, so it counts as
        // present. Nothing is typed in the next row, because a full registry is reported before
        // any question.
        QTest::newRow("same name, other case") << 3 << " n2 " << kPresent << "Name already present";
        QTest::newRow("registry full") << 40 << "" << kFull << "Names file full!";
    }
    void addRefusals() {
        QFETCH(int, count);
        QFETCH(QString, typed);
        QFETCH(QString, message);
        QFETCH(QString, title);
        TestEnv env;
        setRegistry(env, numbered("N", 1, count));
        env.state.nameSelected = true;
        if (count < 40)
            env.dialogs.expectInput(kAddPerson, typed);
        if (!message.isEmpty())
            env.dialogs.expect(message);
        NamesRegistry(env.state, env.services).addName();
        QVERIFY(env.dialogs.allShown());
        if (!message.isEmpty()) {
            QCOMPARE(env.dialogs.messages.first().title, title);
            QCOMPARE(env.dialogs.messages.first().icon,
                     count == 40 ? msg::Icon::Exclamation : msg::Icon::Information);
        }
        QCOMPARE(loaded(env), numbered("N", 1, count));
        QVERIFY(env.state.nameSelected);
        QVERIFY(entries(env).isEmpty());
    }

    void fortiethNameCanBeAdded() {
        TestEnv env;
        // The highest count that still leaves room: 39 plus one gives 40, at which a further add
        // is refused.
        setRegistry(env, numbered("N", 1, 39));
        env.dialogs.expectInput(kAddPerson, "Last");
        NamesRegistry(env.state, env.services).addName();
        QCOMPARE(env.state.names.size(), 40);
        QCOMPARE(env.read("names_.dat"), listBytes(numbered("N", 1, 39) << "Last"));
    }

    void addKeepsExistingFolderAndEmptiesLists() {
        TestEnv env;
        // Left-overs in another case are taken over: the folder ann serves for Ann and its sound
        // stays, while the old word list is emptied.
        env.write("ann/cat.wav", "RIFF");
        env.write("ANN.SPL", listBytes({"cat"}));
        env.dialogs.expectInput(kAddPerson, "Ann");
        NamesRegistry(env.state, env.services).addName();
        QCOMPARE(env.read("ann/cat.wav"), QByteArray("RIFF"));
        QCOMPARE(env.read("ANN.SPL"), kEmptyList); // replaced, under its own name
        QCOMPARE(env.read("Ann.old"), kEmptyList);
        QCOMPARE(entries(env),
                 (QStringList{"ANN.SPL", "Ann.old", "ann/", "names_.dat", "names_.old"}));
    }

    void listFileFailureStillSavesRegistry() {
        TestEnv env;
        // A folder of that name keeps the list file from being made. The person is registered all
        // the same, with a message about the files.
        QDir(env.state.programFolder).mkdir("Ann.old");
        env.dialogs.expectInput(kAddPerson, "Ann");
        env.dialogs.expect(QStringLiteral("Disk error. Cannot create word file(s)."));
        NamesRegistry(env.state, env.services).addName();
        QVERIFY(env.dialogs.allShown());
        QCOMPARE(env.read("names_.dat"), listBytes({"Ann"}));
        // A person without list files is not chosen.
        QVERIFY(!env.state.nameSelected);
    }

    void deletePerson_data() {
        QTest::addColumn<int>("canPlay");
        QTest::addColumn<QStringList>("folder");
        // Without a sound device the clean-up leaves Ann's folder and sounds, but her lists and
        // registry entry go in both rows.
        QTest::newRow("with sounds")
            << 1 << QStringList{"Bob.old", "Bob.spl", "Bob/", "names_.dat", "names_.old"};
        QTest::newRow("without sound device")
            << 0 << QStringList{"Ann/", "Bob.old", "Bob.spl", "Bob/", "names_.dat", "names_.old"};
    }
    void deletePerson() {
        QFETCH(int, canPlay);
        QFETCH(QStringList, folder);
        TestEnv env;
        setRegistry(env, {"Ann", "Bob"});
        // dog is in both lists but has one sound file; the second mention must not keep the folder
        // from going.
        makePerson(env, "Ann", {"cat", "dog"}, {"Cow", "dog"});
        makePerson(env, "Bob", {"cat"}, {});
        env.state.currentName = "Ann";
        env.state.canPlay = canPlay;
        env.state.nameSelected = true;
        env.dialogs.expect(kSure, msg::Button::Yes);
        // The clean-up handed over is what removes the sounds; deleteName() alone takes away the
        // lists and the entry, as the second half shows with Bob.
        QVERIFY(NamesRegistry(env.state, env.services)
                    .deleteName(SpellingList::personCleanUp(env.state)));
        QVERIFY(env.dialogs.allShown());
        QCOMPARE(env.dialogs.messages.first().icon, msg::Icon::Question);
        QCOMPARE(entries(env), folder);
        QCOMPARE(env.read("Bob/cat.wav"), QByteArray("RIFF"));
        QCOMPARE(env.read("names_.dat"), listBytes({"Bob"}));
        QCOMPARE(env.read("names_.old"), listBytes({"Bob"}));
        QCOMPARE(loaded(env), QStringList{"Bob"});
        QVERIFY(!env.state.nameSelected);
        // Bob's sounds stay when he goes without a clean-up, and his lists are gone.
        env.state.currentName = "Bob";
        env.dialogs.expect(kSure, msg::Button::Yes);
        QVERIFY(NamesRegistry(env.state, env.services).deleteName());
        QCOMPARE(env.read("Bob/cat.wav"), QByteArray("RIFF"));
        QVERIFY(listLoadReportsUnreadable(env, "Bob"));
    }

    void folderWithOtherFilesStays() {
        TestEnv env;
        setRegistry(env, {"Ann"});
        makePerson(env, "Ann", {"cat"}, {});
        // Not the sound of a listed word, so the clean-up passes over it, and a folder that is not
        // empty is kept. cat.wav does go.
        env.write("Ann/left.tmp", "RIFF");
        // Given in small letters, to check that Ann's files are found regardless of case.
        env.state.currentName = "ann";
        env.state.canPlay = true;
        env.dialogs.expect(kSure, msg::Button::Yes);
        NamesRegistry(env.state, env.services).deleteName(SpellingList::personCleanUp(env.state));
        QCOMPARE(entries(env), (QStringList{"Ann/", "names_.dat", "names_.old"}));
        QCOMPARE(QDir(env.path("Ann")).entryList(QDir::Files), QStringList{"left.tmp"});
    }

    void deleteWithListFileMissing() {
        TestEnv env;
        setRegistry(env, {"Ann"});
        makePerson(env, "Ann", {"cat"}, {});
        // cat is still listed in Ann.spl, so its sound is found and the emptied folder can go.
        QFile::remove(env.path("Ann.old"));
        env.state.currentName = "Ann";
        env.state.canPlay = true;
        // The lists are read silently; the missing file is skipped.
        env.dialogs.expect(kSure, msg::Button::Yes);
        NamesRegistry(env.state, env.services).deleteName(SpellingList::personCleanUp(env.state));
        QVERIFY(env.dialogs.allShown());
        QCOMPARE(entries(env), (QStringList{"names_.dat", "names_.old"}));
    }

    void deleteAnsweredNo() {
        TestEnv env;
        setRegistry(env, {"Ann"});
        makePerson(env, "Ann", {"cat"}, {});
        env.state.currentName = "Ann";
        env.state.canPlay = true;
        env.state.nameSelected = true;
        env.dialogs.expect(kSure, msg::Button::No);
        // Answering No returns false and keeps names, lists and sounds, but the selection is
        // dropped all the same. No registry file appears in the folder, as nothing was saved.
        QVERIFY(!NamesRegistry(env.state, env.services)
                     .deleteName(SpellingList::personCleanUp(env.state)));
        QCOMPARE(entries(env), (QStringList{"Ann.old", "Ann.spl", "Ann/"}));
        QVERIFY(QFileInfo::exists(env.path("Ann/cat.wav")));
        QCOMPARE(loaded(env), QStringList{"Ann"});
        QVERIFY(!env.state.nameSelected);
        QVERIFY(listLoadReportsUnreadable(env, "Nobody"));
    }

    void providedWordLists_data() {
        QTest::addColumn<int>("activity");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("deleted");
        // The provided lists are protected by their whole name, whatever its case: Hard and MEDIUM
        // are refused, easier is not. The protection is for word lists, so a person called easy
        // can be deleted.
        QTest::newRow("easy list") << 2 << "easy" << false;
        QTest::newRow("Hard list") << 3 << "Hard" << false;
        QTest::newRow("MEDIUM list") << 2 << "MEDIUM" << false;
        QTest::newRow("easier list") << 2 << "easier" << true;
        QTest::newRow("easy person") << 1 << "easy" << true;
    }
    void providedWordLists() {
        QFETCH(int, activity);
        QFETCH(QString, name);
        QFETCH(bool, deleted);
        TestEnv env;
        env.state.activity = Activity(activity);
        setRegistry(env, {name, "other"});
        const QString file = name + (activity == 1 ? ".spl" : ".wor");
        env.write(file, kEmptyList);
        env.state.currentName = name;
        env.dialogs.expect(kSure, msg::Button::Yes);
        if (!deleted)
            env.dialogs.expect(kProvided);
        QCOMPARE(NamesRegistry(env.state, env.services).deleteName(), deleted);
        QVERIFY(env.dialogs.allShown());
        QCOMPARE(QFileInfo::exists(env.path(file)), !deleted);
        QCOMPARE(loaded(env), (deleted ? QStringList{"other"} : QStringList{name, "other"}));
    }

    void deletePathNameTouchesNoFiles() {
        TestEnv env;
        setRegistry(env, {"..", "Ann"});
        // The name .. with .spl added gives ...spl, the file a careless delete would hit, and
        // ..spl is a near neighbour. Both must be there afterwards, though the name itself leaves
        // the registry.
        env.write("..spl", kEmptyList);
        env.write("...spl", kEmptyList);
        env.state.currentName = "..";
        env.state.canPlay = true;
        env.dialogs.expect(kSure, msg::Button::Yes);
        NamesRegistry(env.state, env.services).deleteName(SpellingList::personCleanUp(env.state));
        QCOMPARE(loaded(env), QStringList{"Ann"});
        QCOMPARE(entries(env), (QStringList{"...spl", "..spl", "names_.dat", "names_.old"}));
    }

    void pickWithoutNames() {
        TestEnv env;
        ScriptedNamePicker picker;
        NamesRegistry registry(env.state, env.services);
        registry.setNamePicker(&picker);
        env.state.canPlay = true;
        env.dialogs.expect(
            QStringLiteral("There aren't any names in the file. Add some names first!"));
        // With no names the message comes at once: the picker is not opened and no delete is
        // begun.
        QVERIFY(!registry.startDeleteName(SpellingList::personCleanUp(env.state)));
        QVERIFY(env.dialogs.allShown());
        QVERIFY(picker.shown.isEmpty());
        QVERIFY(listLoadReportsUnreadable(env, "Nobody"));
    }

    void pickSelects() {
        TestEnv env;
        // Ann and ann differ only in case, so the pick must go by position; a search that ignores
        // case would find Ann.
        setRegistry(env, {"Ann", "ann", "Bob"});
        ScriptedNamePicker picker;
        // Positions count from 1, and 0 means that nothing was taken: 2 picks ann, and the next
        // answer leaves it in place.
        picker.answers = {2, 0};
        NamesRegistry registry(env.state, env.services);
        registry.setNamePicker(&picker);
        registry.pickName();
        QCOMPARE(env.state.currentName, QString("ann"));
        QVERIFY(env.state.nameSelected);
        // Nothing taken: the choice before stays.
        registry.pickName();
        QCOMPARE(env.state.currentName, QString("ann"));
        QVERIFY(env.state.nameSelected);
        QCOMPARE(picker.shown, (QList<QStringList>{{"Ann", "ann", "Bob"}, {"Ann", "ann", "Bob"}}));
        QCOMPARE(picker.deleting, (QList<bool>{false, false}));
    }

    void pickDeletes() {
        TestEnv env;
        setRegistry(env, {"Ann", "Bob"});
        makePerson(env, "Bob", {"cat"}, {"dog"});
        env.state.canPlay = true;
        env.state.nameSelected = true;
        // Ann is current when the delete starts, yet Bob is picked. The deletion has to follow the
        // pick.
        env.state.currentName = "Ann";
        ScriptedNamePicker picker;
        picker.answers = {2, 1};
        env.dialogs.expect(kSure, msg::Button::Yes);
        NamesRegistry registry(env.state, env.services);
        registry.setNamePicker(&picker);
        // The clean-up is built while Ann is current, but Bob's folder has to be gone afterwards,
        // so it must take the name when it runs and not when it is made.
        QVERIFY(registry.startDeleteName(SpellingList::personCleanUp(env.state)));
        QVERIFY(env.dialogs.allShown());
        QCOMPARE(picker.deleting, QList<bool>{true});
        QCOMPARE(env.read("names_.dat"), listBytes({"Ann"}));
        QCOMPARE(entries(env), (QStringList{"names_.dat", "names_.old"}));
        QVERIFY(!env.state.nameSelected);
        // The next pick selects again.
        registry.pickName();
        // The delete mode lasts for one pick: without being set back, this answer of 1 would go on
        // to delete Ann.
        QCOMPARE(picker.deleting, (QList<bool>{true, false}));
        QVERIFY(env.state.nameSelected);
        QCOMPARE(env.read("names_.dat"), listBytes({"Ann"}));
    }

    void pickDeleteCancelled() {
        TestEnv env;
        setRegistry(env, {"Ann"});
        env.state.canPlay = true;
        ScriptedNamePicker picker;
        // 0 gives up the delete, so no question is expected; 1 then picks Ann.
        picker.answers = {0, 1};
        NamesRegistry registry(env.state, env.services);
        registry.setNamePicker(&picker);
        QVERIFY(!registry.startDeleteName(SpellingList::personCleanUp(env.state)));
        QCOMPARE(loaded(env), QStringList{"Ann"});
        // A cancelled delete leaves nothing behind: the next pick selects.
        registry.pickName();
        QCOMPARE(picker.deleting, (QList<bool>{true, false}));
        QCOMPARE(env.state.currentName, QString("Ann"));
        QVERIFY(env.state.nameSelected);
        QCOMPARE(loaded(env), QStringList{"Ann"});
    }
};

// Makes a QCoreApplication without a window system; the dialogs and the picker are scripted here,
// so no widgets are needed.
QTEST_GUILESS_MAIN(TestNamesRegistry)
#include "TestNamesRegistry.moc"
