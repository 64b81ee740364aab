// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ListItems.h"
#include "NamePicker.h"
#include "PasswordGuard.h"
#include "ScriptedServices.h"
#include "ScriptedShell.h"
#include "SoundPlayer.h"
#include "VocabularyChooser.h"
#include "WhenShown.h"
#include "WordEntryDialogs.h"
#include "WordList.h"
#include "WordListsScreen.h"

#include "Controls.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

/// Takes the name at a fixed position.
class ScriptedNamePicker : public NamePicker {
  public:
    // Positions count from 1, so 2 takes "mine" from the fixture's names. With 0 the callback is
    // not called, as if nothing had been picked.
    int answer = 0;
    int shown = 0;
    // Calls take before returning, so the choice is complete as soon as selectWordList comes back.
    void pickName(const QStringList&, bool,
                  const std::function<void(int position)>& take) override {
        ++shown;
        if (answer > 0)
            take(answer);
    }
};

// Answers the password question without a dialog. It refuses until a test sets answer, and the
// count lets a test show that no further question was put.
class ScriptedGuard : public PasswordGuard {
  public:
    bool answer = false;
    int asked = 0;
    bool askPassword() override {
        ++asked;
        return answer;
    }
};

// Builds a list file whose count matches its entries: 3 gives " 3 " and then WORDA, WORDB and
// WORDC. 0 gives the count line alone. The last letter runs on from 'A', so more than 26 words
// would leave the alphabet.
QByteArray listFile(int words) {
    QByteArray out = " " + QByteArray::number(words) + " \r\n";
    for (int i = 0; i < words; ++i)
        out += "\"WORD" + QByteArray(1, char('A' + i)) + "\",\"Hint\"\r\n";
    return out;
}

/// A vocabulary file in the shape the desktop installs.
QByteArray vocabulary(const QString& title, const QList<std::pair<QString, QString>>& entries) {
    // The texts go into the XML unescaped, so titles, words and hints must not contain markup
    // characters such as & or <.
    QString xml = QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                 "<!DOCTYPE kvtml PUBLIC \"kvtml2.dtd\" "
                                 "\"http://edu.kde.org/kvtml/kvtml2.dtd\">\n"
                                 "<kvtml version=\"2.0\"><information><title>%1</title>"
                                 "</information><entries>\n")
                      .arg(title);
    // Both texts are filled in by one arg call, so a percent sign followed by a digit in the word
    // is not taken for a placeholder.
    for (const auto& [word, hint] : entries)
        xml += QStringLiteral("<entry><translation id=\"0\"><text>%1</text><comment>%2</comment>"
                              "</translation></entry>\n")
                   .arg(word, hint);
    return (xml + QStringLiteral("</entries></kvtml>\n")).toUtf8();
}

/// The desktop's data folders pointed at a folder of the test's own for as long as it lives;
/// vocabularies go in its apps/kvtml/en.
struct DataFolders {
    QTemporaryDir root;
    // These initialisers run before the constructor's body, so they catch the old values before
    // the variables are overwritten.
    QByteArray oldDirs = qgetenv("XDG_DATA_DIRS");
    QByteArray oldHome = qgetenv("XDG_DATA_HOME");
    DataFolders() {
        QDir(root.path()).mkpath("home");
        QDir(root.path()).mkpath("share/apps/kvtml/en");
        qputenv("XDG_DATA_HOME", QFile::encodeName(root.filePath("home")));
        qputenv("XDG_DATA_DIRS", QFile::encodeName(root.filePath("share")));
    }
    ~DataFolders() {
        qputenv("XDG_DATA_DIRS", oldDirs);
        qputenv("XDG_DATA_HOME", oldHome);
    }
    // Returns the full path, ready to be handed to expectOpenFile. A failed or short write ends
    // the run at once, since the tests would otherwise fail for a misleading reason.
    QString add(const QString& file, const QByteArray& bytes) {
        const QString path = root.filePath("share/apps/kvtml/en/" + file);
        QFile f(path);
        if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size())
            qFatal("cannot write a vocabulary fixture");
        return path;
    }
};

// Puts a word lists screen on top of scripted services, with two names registered. The screen is
// declared last and so destroyed first, while the state, services, sound, shell, picker and guard
// it was given still exist.
struct Fixture {
    TestEnv env;
    SoundPlayer sound{env.state, env.services};
    ScriptedShell shell;
    ScriptedNamePicker picker;
    ScriptedGuard guard;
    std::unique_ptr<WordListsScreen> screen;

    // 2 stands for Find the Word and 3 for Word Jumble, as in the rows of loadsForEitherGame_data.
    explicit Fixture(int activity = 2) {
        env.state.activity = Activity(activity);
        env.write(QStringLiteral("wornames.lst"), " 2 \r\neasy\r\nmine\r\n");
        // Filled in by hand to agree with the registry file written above; the order decides which
        // position the picker takes.
        env.state.names = QStringList{"easy", "mine"};
        screen = std::make_unique<WordListsScreen>(env.state, env.services, sound, shell, &guard);
        screen->setNamePicker(&picker);
    }
    /// Chooses "mine" with the given file content.
    void choose(const QByteArray& file) {
        // The file has to exist before the list is chosen. Position 2 is "mine", and the picker
        // keeps that answer for later calls.
        env.write(QStringLiteral("mine.wor"), file);
        picker.answer = 2;
        screen->selectWordList();
    }
    QAction* action(const char* name) {
        return screen->findChild<QAction*>(QString::fromLatin1(name));
    }
};

} // namespace

class TestWordListsScreen : public QObject {
    Q_OBJECT
  private slots:
    // An installed vocabulary, ticked in the chooser, becomes a word list that can be played
    // at once; the entries the game cannot use are counted and named.
    void anInstalledVocabularyBecomesAWordList() {
        // Has to come before the fixture, so that the screen is built with the data folders
        // already redirected.
        DataFolders data;
        // "sea lion" is two words and is left out; the other two fit. That makes the 2 words and 1
        // entry of the message below.
        data.add("animals.kvtml", vocabulary("Animals", {{"cat", "a pet that purrs"},
                                                         {"sea lion", "A seal with ears"},
                                                         {"elephant", "A big grey animal"}}));
        data.add("fruits.kvtml", vocabulary("Fruits", {{"apple", "A red fruit"}}));
        Fixture f;
        int games = 0;
        f.screen->setGameOpener([&] { ++games; });
        QAction* entry = f.action("addvocab");
        QVERIFY(entry->isEnabled());
        whenShown<VocabularyChooser>([](VocabularyChooser* chooser) {
            auto* list = chooser->findChild<QListWidget*>("vocabList");
            QCOMPARE(items(list), (QStringList{"Animals", "Fruits"}));
            auto* add = chooser->findChild<QPushButton*>("vocabAdd");
            // Nothing is ticked yet, so there is nothing to add. Ticking row 0 alone takes Animals
            // and leaves Fruits out.
            QVERIFY(!add->isEnabled());
            list->item(0)->setCheckState(Qt::Checked);
            QTest::mouseClick(add, Qt::LeftButton);
        });
        f.env.dialogs.expect("The word list \"Animals\" was added with 2 words. 1 entry was left "
                             "out, because it does not fit the rules for words and hints (one "
                             "word of 2 to 12 letters, a hint of up to 40 characters): sea lion.",
                             msg::Icon::Exclamation, msg::OkOnly);
        entry->trigger();
        QVERIFY(f.env.dialogs.allShown());
        // The new name goes last and the count rises from 2 to 3, while the existing names keep
        // their places.
        QCOMPARE(f.env.read("wornames.lst"), QByteArray(" 3 \r\neasy\r\nmine\r\nAnimals\r\n"));
        // Words are stored in capitals and the first letter of a hint is raised: "a pet that
        // purrs" becomes "A pet that purrs".
        QCOMPARE(f.env.read("Animals.wor"), QByteArray(" 2 \r\n\"CAT\",\"A pet that purrs\"\r\n"
                                                       "\"ELEPHANT\",\"A big grey animal\"\r\n"));
        QCOMPARE(f.env.state.currentName, QString("Animals"));
        // begin is called without choosing a list first, because the import has already made
        // Animals the current one. Two words bring up a notice but don't stop the game.
        f.env.dialogs.expect("There are only 2 words in this file!");
        f.screen->begin();
        QCOMPARE(games, 1);
        QCOMPARE(f.env.state.currentWordList.words, (QStringList{"CAT", "ELEPHANT"}));
    }

    // Chosen in an open dialog a file works the same way, but not past the registry's 40
    // names; without installed vocabularies the entry says so.
    void aChosenVocabularyAndAFullRegistry() {
        DataFolders data;
        Fixture f;
        QAction* installed = f.action("addvocab");
        // The data folders are still empty here, so the entry is greyed from the start.
        QVERIFY(!installed->isEnabled());
        QCOMPARE(installed->text(),
                 QString("Add lists from installed vocabularies (none installed)"));
        const QString path = data.add("space.kvtml", vocabulary("Space", {{"moon", "It orbits"}}));
        // Sent by hand because the menu never pops up in this test. It is the cue on which the
        // screen looks for vocabularies again and finds the file added since it was built.
        emit f.screen->findChild<QMenu*>("nammnu")->aboutToShow();
        QVERIFY(installed->isEnabled());
        // The document breaks off with both elements still open, which makes it damaged XML.
        const QString broken = data.add("broken.kvtml", "<kvtml version=\"2.0\"><entries>");
        f.env.dialogs.expectOpenFile(broken);
        f.env.dialogs.expect("\"broken.kvtml\" could not be added: the file is damaged.");
        f.action("openvocab")->trigger();
        // Fills only the list in memory, from list2 to list39, to reach 40 names. The file still
        // holds two, so the refusal must come from the state.
        for (int i = f.env.state.names.size(); i < 40; ++i)
            f.env.state.names << QString("list%1").arg(i);
        const QByteArray registry = f.env.read("wornames.lst");
        f.env.dialogs.expectOpenFile(path);
        f.env.dialogs.expect("\"Space\" was not added: there are already 40 word lists. You "
                             "must delete a list first.",
                             msg::Icon::Exclamation, msg::OkOnly);
        f.action("openvocab")->trigger();
        QVERIFY(f.env.dialogs.allShown());
        QCOMPARE(f.env.read("wornames.lst"), registry);
        QVERIFY(!QFile::exists(f.env.path("Space.wor")));

        // A registry that cannot be written takes nothing in, and leaves no list file behind.
        f.env.state.names.removeLast();
        const QStringList names = f.env.state.names;
        QVERIFY(QFile::remove(f.env.path("wornames.lst")));
        // A directory now stands where the registry belongs. It can't be opened for writing as a
        // file, so the save fails.
        QVERIFY(QDir(f.env.state.programFolder).mkdir("WORNAMES.LST"));
        f.env.dialogs.expectOpenFile(path);
        f.env.dialogs.expect("\"Space\" was not added: its word list could not be saved.");
        f.action("openvocab")->trigger();
        QVERIFY(f.env.dialogs.allShown());
        // The name must not stay in memory either, or the state would list a word list that has no
        // file.
        QCOMPARE(f.env.state.names, names);
        QVERIFY(!QFile::exists(f.env.path("Space.wor")));
        // With the obstacle gone the same vocabulary goes in, which shows that the failed attempt
        // left nothing in its way. 39 names and this one make 40, the most allowed.
        QVERIFY(QDir(f.env.state.programFolder).rmdir("WORNAMES.LST"));

        f.env.dialogs.expectOpenFile(path);
        // Nothing was left out this time, so the icon is Information instead of Exclamation, and a
        // single word is put in the singular.
        f.env.dialogs.expect("The word list \"Space\" was added with 1 word.",
                             msg::Icon::Information, msg::OkOnly);
        f.action("openvocab")->trigger();
        QCOMPARE(f.env.state.names.size(), 40);
    }

    // A word list goes out as CSV: a heading, then word and hint, one entry a row.
    void exportsAWordListAsCsv() {
        Fixture f;
        // The list file holds É as the single byte C9. The comma inside the first hint is there to
        // test the quoting in the CSV.
        f.choose(" 2 \r\n\"CAF\xc9\",\"A drink, hot\"\r\n\"DOG\",\"Barks\"\r\n");
        QTemporaryDir out;
        // The name is given without an extension; the export has to add .csv itself.
        f.env.dialogs.expectSaveFile(out.filePath("mine"));
        f.action("exportlist")->trigger();
        QVERIFY(f.env.dialogs.allShown());
        QFile csv(out.filePath("mine.csv"));
        QVERIFY(csv.open(QIODevice::ReadOnly));
        // The output is UTF-8 with a byte order mark, so the single byte C9 becomes C3 89. Only
        // the field that contains a comma is quoted. The escape \xbf ends at the W because W is no
        // hexadecimal digit; a heading beginning with A to F would be swallowed by it.
        QCOMPARE(csv.readAll(),
                 QByteArray("\xef\xbb\xbfWord,Hint\r\nCAF\xc3\x89,\"A drink, hot\"\r\n"
                            "DOG,Barks\r\n"));
    }

    void loadsForEitherGame_data() {
        QTest::addColumn<int>("activity");
        QTest::addColumn<QString>("title");
        QTest::newRow("Find the Word") << 2 << "Find the Word";
        QTest::newRow("Word Jumble") << 3 << "Word Jumble";
    }
    void loadsForEitherGame() {
        QFETCH(int, activity);
        // Built without the fixture, because these values must be in the state before the screen's
        // constructor runs. The chosen name and the 4 are leftovers it has to reset, to no name
        // and 10; the three options are settings it has to show.
        TestEnv env;
        env.state.activity = Activity(activity);
        env.state.nameSelected = true;
        env.state.livesWordCount = 4;
        env.state.showFirstLetter = true;
        env.state.upperCase = true;
        env.state.foreignCharacters = true;
        SoundPlayer sound(env.state, env.services);
        ScriptedShell shell;
        WordListsScreen screen(env.state, env.services, sound, shell);
        QCOMPARE(screen.objectName(), QStringLiteral("wmspell"));
        QCOMPARE(screen.windowTitle(), programTitle());
        QTEST(screen.findChild<QLabel*>("Label1")->text(), "title");
        QVERIFY(!env.state.nameSelected);
        QCOMPARE(env.state.livesWordCount, 10);
        const auto picture = [&](const char* name) {
            return screen.findChild<Image*>(QLatin1String(name))->picture();
        };
        // Image2 and Image1 hold the pictures for a chosen and an unchosen option, so the others
        // are compared with them and no file names are needed.
        const QString on = screen.findChild<Image*>("Image2")->picture();
        const QString off = screen.findChild<Image*>("Image1")->picture();
        QCOMPARE(picture("Picture4"), on);
        // Picture5 shows the hints option, which this test doesn't set: it is on by default.
        QCOMPARE(picture("Picture5"), on);
        QCOMPARE(picture("Picture1"), on);
        QCOMPARE(picture("Picture3"), off);
        // Both labels move by the same amount, 250 - 157 = 93, so 2430 becomes 2523 and 3465
        // becomes 3558.
        QCOMPARE(screen.designRect(screen.findChild<QLabel*>("Label2")).top(), 2430 - 157 + 250);
        QCOMPARE(screen.designRect(screen.findChild<QLabel*>("Label3")).top(), 3465 - 157 + 250);
        QCOMPARE(screen.findChild<QAction*>("foreignchar")->isChecked(), true);
        QCOMPARE(screen.findChild<QAction*>("sndoff")->isChecked(), false);
        // Each of these two entries belongs to one game and must be hidden in the other.
        QCOMPARE(screen.findChild<QAction*>("manualview")->isVisible(), activity == 2);
        QCOMPARE(screen.findChild<QAction*>("wordjum")->isVisible(), activity == 3);
        QCOMPARE(screen.findChild<QWidget*>("Picture2(2)")->property("tag").toString(),
                 QStringLiteral(" Click here when you are ready to begin - you MUST choose a "
                                "word list first. "));
    }

    void optionPicturesSetTheOptions() {
        Fixture f;
        // These two work as a pair: choosing one gives it the "on" picture and takes that from the
        // other.
        auto* upper = f.screen->findChild<Image*>("Picture1");
        auto* lower = f.screen->findChild<Image*>("Picture3");
        const QString on = f.screen->findChild<Image*>("Image2")->picture();
        QTest::mouseClick(upper, Qt::LeftButton);
        QCOMPARE(f.env.state.upperCase, true);
        QCOMPARE(upper->picture(), on);
        QVERIFY(lower->picture() != on);
        QTest::mouseClick(upper, Qt::LeftButton); // already chosen: no second click sound
        QCOMPARE(f.env.audio.names(), QStringList{"2"});
        QTest::mouseClick(f.screen->findChild<Image*>("Picture4"), Qt::LeftButton);
        QCOMPARE(f.env.state.showFirstLetter, true);
        // Hints start switched on, so this click turns them off, whereas the click on Picture4
        // turned its option on.
        QTest::mouseClick(f.screen->findChild<Image*>("Picture5"), Qt::LeftButton);
        QCOMPARE(f.env.state.showHints, false);
        // One sound for each click that changed something: the first on Picture1, then Picture4
        // and Picture5.
        QCOMPARE(f.env.audio.names().size(), 3);
    }

    void wordJumbleIsBuiltWhileTheClickPlays() {
        Fixture f(3);
        f.screen->show();
        f.choose(listFile(10));
        // Drops whatever choosing the list may have played, so that the names checked below come
        // from begin alone.
        f.env.audio.plays.clear();
        f.env.audio.stillPlaying = 2;
        // Starts at -1 so that an opener that was never called can't be mistaken for one called
        // before any wait.
        int waitsWhenOpened = -1;
        f.screen->setGameOpener([&] { waitsWhenOpened = f.env.desktop.paintWaits; });
        f.screen->begin();
        // No wait had happened when the opener ran, so the game is built first and the sound is
        // waited for afterwards.
        QCOMPARE(waitsWhenOpened, 0);
        // Then held until the click ended, before this screen went.
        QCOMPARE(f.env.desktop.paintWaits, 1);
        QCOMPARE(f.env.audio.stillPlaying, 0);
        QCOMPARE(f.env.audio.names(), QStringList{"2"});
        QVERIFY(!f.screen->isVisible());
    }

    void beginChecksAndHandsOver_data() {
        QTest::addColumn<int>("words"); // -1: no list chosen, -2: list file missing
        QTest::addColumn<QString>("message");
        QTest::addColumn<int>("livesWordCount");
        QTest::addColumn<bool>("handedOver");
        QTest::newRow("no list") << -1 << "You must choose a name first!" << 10 << false;
        QTest::newRow("missing file")
            << -2
            << "The word file for this person is missing! Restart the program and try again. If "
               "the problem persists, you may have to delete this name and install it again."
            << 10 << false;
        QTest::newRow("empty") << 0 << "There are no words in this file!" << 10 << false;
        // A short list lowers livesWordCount to its own size, here from 10 to 7, and the game
        // still opens. The refused rows leave it at 10.
        QTest::newRow("7 words") << 7 << "There are only 7 words in this file!" << 7 << true;
        QTest::newRow("10 words") << 10 << QString() << 10 << true;
    }
    void beginChecksAndHandsOver() {
        QFETCH(int, words);
        QFETCH(QString, message);
        Fixture f;
        int opened = 0;
        f.screen->setGameOpener([&] { ++opened; });
        f.screen->show();
        if (words >= 0)
            f.choose(listFile(words));
        // The list is chosen while its file is still good and the file is removed afterwards, so
        // that begin is the first to meet the gap.
        if (words == -2) {
            f.choose(listFile(1));
            QFile::remove(f.env.path(QStringLiteral("mine.wor")));
        }
        // The row with 10 words has an empty message: no box is queued and none may appear.
        if (!message.isEmpty())
            f.env.dialogs.expect(message);
        f.screen->begin();
        QVERIFY(f.env.dialogs.allShown());
        if (!message.isEmpty()) {
            const auto& shown = f.env.dialogs.messages.last();
            if (words == 7) {
                QCOMPARE(shown.title, QStringLiteral("The game will use all these words."));
                QCOMPARE(shown.icon, msg::Icon::Exclamation);
            } else if (words == -1) {
                QCOMPARE(shown.icon, msg::Icon::None);
            } else if (words == -2) {
                QCOMPARE(shown.icon, msg::Icon::Stop);
                QCOMPARE(shown.title, QStringLiteral("Error!"));
            }
        }
        QTEST(f.env.state.livesWordCount, "livesWordCount");
        // Both checks use the same column, because the screen must go away exactly when the game
        // was opened. After a refusal it stays, so that another list can be chosen.
        QTEST(opened == 1, "handedOver");
        QTEST(!f.screen->isVisible(), "handedOver");
        // Not even a missing file may end the program.
        QCOMPARE(f.env.desktop.programEnds, 0);
        if (words > 0)
            QCOMPARE(f.env.state.currentWordList.count(), words);
    }

    void beginWithoutAGameKeepsTheScreen() {
        // No game opener is set, so begin has nothing to hand over to. It still loads the 12
        // words, but must not hide the screen and leave the user with no window.
        Fixture f;
        f.screen->show();
        f.choose(listFile(12));
        f.screen->begin();
        QVERIFY(f.screen->isVisible());
        QCOMPARE(f.env.state.currentWordList.count(), 12);
    }

    void selectingAListNamesItInTheCaption() {
        Fixture f;
        f.choose(listFile(3));
        QCOMPARE(f.screen->windowTitle(), programTitle() + QStringLiteral(" :  mine"));
        QVERIFY(f.env.state.nameSelected);
        QCOMPARE(f.env.state.currentName, QStringLiteral("mine"));
    }

    void addWordGoesLastAndBatchFirst() {
        Fixture f;
        f.choose(" 1 \r\n\"MIDDLE\",\"Between\"\r\n");
        // Typed in small letters, the word is stored in capitals and the hint with a capital first
        // letter. A single word goes after MIDDLE.
        whenShown<WordHintDialog>([](WordHintDialog* dialog) {
            dialog->findChild<QLineEdit*>("Text1")->setText(QStringLiteral("last"));
            dialog->findChild<QLineEdit*>("Text2")->setText(QStringLiteral("at the end"));
            dialog->okCommand();
        });
        f.action("addspelling")->trigger();
        QCOMPARE(f.env.read(QStringLiteral("mine.wor")),
                 QByteArray(" 2 \r\n\"MIDDLE\",\"Between\"\r\n\"LAST\",\"At the end\"\r\n"));
        // A batch goes in front of the existing words instead. The typed pair must first be added
        // to the dialog's own list, as saveCommand is called with that list filled.
        whenShown<WordBatchDialog>([](WordBatchDialog* dialog) {
            dialog->findChild<QLineEdit*>("Text1")->setText(QStringLiteral("first"));
            dialog->findChild<QLineEdit*>("Text2")->setText(QStringLiteral("at the front"));
            dialog->addToListCommand();
            dialog->saveCommand();
        });
        f.action("newspellings")->trigger();
        QCOMPARE(f.env.read(QStringLiteral("mine.wor")),
                 QByteArray(" 3 \r\n\"FIRST\",\"At the front\"\r\n\"MIDDLE\",\"Between\"\r\n"
                            "\"LAST\",\"At the end\"\r\n"));

        // Cancelled: nothing is stored.
        whenShown<WordHintDialog>([](WordHintDialog* dialog) { dialog->cancelCommand(); });
        f.action("addspelling")->trigger();
        QCOMPARE(f.env.state.currentWordList.count(), 3);
        // Four line ends: one for the count and one for each of the three entries.
        QCOMPARE(f.env.read(QStringLiteral("mine.wor")).count("\r\n"), 4);
    }

    void addWordLeavesADamagedFileAlone() {
        Fixture f;
        // The count promises three entries, but the file stops inside the second, before its hint.
        const QByteArray damaged = " 3 \r\n\"ONE\",\"First\"\r\n\"TWO\"";
        f.choose(damaged);
        // Queued after choose, since picking the list raises no box. The damage is reported when a
        // word is to be added.
        f.env.dialogs.expect(QStringLiteral(
            "Unable to open/read the word file for this person! Restart the program and try "
            "again. If the problem persists, you may have to delete this name and enter it "
            "again."));
        bool opened = false;
        // The dialog must not open, so the callback is still waiting afterwards and has to be
        // deleted: it refers to a local variable and could answer a dialog opened later. QPointer
        // turns null if the watcher has already gone, which makes the delete harmless.
        const QPointer<QObject> watch = whenShown<WordHintDialog>([&](WordHintDialog* dialog) {
            opened = true;
            dialog->findChild<QLineEdit*>("Text1")->setText(QStringLiteral("new"));
            dialog->findChild<QLineEdit*>("Text2")->setText(QStringLiteral("Hint"));
            dialog->okCommand();
        });
        f.action("addspelling")->trigger();
        QVERIFY(f.env.dialogs.allShown());
        delete watch;
        QVERIFY(!opened);
        // Saving over the damaged file would lose the entries that can still be recovered by hand,
        // so its bytes must be unchanged.
        QCOMPARE(f.env.read(QStringLiteral("mine.wor")), damaged);
    }

    void fullListRefusesAddAWord() {
        Fixture f;
        // 400 words is a full list. The entries are all alike, since only their number matters
        // here.
        QByteArray file = " 400 \r\n";
        for (int i = 0; i < 400; ++i)
            file += "\"AB\",\"Hint\"\r\n";
        f.choose(file);
        f.env.dialogs.expect(
            QStringLiteral("The word file is full - you must delete a word first."));
        bool opened = false;
        const QPointer<QObject> watch = whenShown<WordHintDialog>([&](WordHintDialog* dialog) {
            opened = true;
            // Closes the dialog should it open after all, so that the test can go on to its check
            // instead of waiting for input.
            dialog->cancelCommand();
        });
        f.action("addspelling")->trigger();
        delete watch;
        QVERIFY(f.env.dialogs.allShown());
        QVERIFY(!opened);
        QCOMPARE(f.env.read(QStringLiteral("mine.wor")), file);
    }

    void wordsMenuNeedsAList() {
        Fixture f;
        // One box is queued for each entry just before it is triggered, so an entry that worked
        // without a chosen list would leave its box unused.
        for (const char* entry :
             {"newspellings", "addspelling", "delspelling", "amendentry", "dispspellings"}) {
            f.env.dialogs.expect(QStringLiteral("You must select a name or wordlist first!"));
            f.action(entry)->trigger();
        }
        QVERIFY(f.env.dialogs.allShown());
    }

    void listNamesFollowTheRegistryRules() {
        Fixture f;
        const QString invalid = QStringLiteral(
            "Invalid name!  Names should have between 2 and 20 characters and should not contain "
            "any of these characters: \\  /  :  *  <  >  ?  |  \"");
        const QString prompt = QStringLiteral("What name do you want to give the new list?");
        // "x" is too short and two others contain a slash or a backslash. ".." has two characters
        // and none of those listed, yet must be refused too, as it would name the parent folder.
        for (const char* bad : {"..", "a/b", "a\\b", "x"}) {
            // All five prompts are answered within the single trigger below: after each refusal
            // the question is put again, until "Animals" is accepted.
            f.env.dialogs.expectInput(prompt, QLatin1String(bad));
            f.env.dialogs.expect(invalid);
        }
        f.env.dialogs.expectInput(prompt, QStringLiteral("Animals"));
        f.action("addname")->trigger();
        QVERIFY(f.env.dialogs.allShown());
        QCOMPARE(f.env.state.names, (QStringList{"easy", "mine", "Animals"}));
        // A new list gets its file at once, with a count of 0 and no entries.
        QCOMPARE(f.env.read(QStringLiteral("Animals.wor")), QByteArray(" 0 \r\n"));
        // The new list is the chosen one.
        QVERIFY(f.env.state.nameSelected);
        QCOMPARE(f.screen->windowTitle(), programTitle() + QStringLiteral(" :  Animals"));

        // Only the number of names counts here, so forty copies of one will do. No input is
        // queued, because the refusal has to come before a name is asked for.
        f.env.state.names = QStringList(40, QStringLiteral("list"));
        f.env.dialogs.expect(QStringLiteral(
            "There are already 40 names in the file. You must delete a name first."));
        f.action("addname")->trigger();
        QVERIFY(f.env.dialogs.allShown());
        QCOMPARE(f.env.dialogs.messages.last().title, QStringLiteral("Names file full!"));
    }

    void guardedMenusAskFirst() {
        Fixture f;
        // The scripted guard gives the answer without looking at the stored password.
        f.env.state.passwordProtected = true;
        f.env.state.storedPassword = QStringLiteral("BDF");
        f.screen->show();
        // The menu bar needs its final layout before the position of a title is taken from it.
        QVERIFY(QTest::qWaitForWindowExposed(f.screen.get()));
        QMenuBar* bar = f.screen->menuBar();
        auto* words = f.screen->findChild<QMenu*>("spellmnu");
        const QPoint title = bar->actionGeometry(words->menuAction()).center();

        // The menu pops up, if at all, while the click is handled: a refusal shows nothing.
        QSignalSpy popups(words, &QMenu::aboutToShow);
        QTest::mouseClick(bar, Qt::LeftButton, {}, title);
        // Waits for the question, which need not come while the click itself is being handled. A
        // refusal must also leave passwordAccepted unset, so that the next click asks again.
        QTRY_COMPARE(f.guard.asked, 1);
        QCOMPARE(popups.size(), 0);
        QVERIFY(!words->isVisible());
        QVERIFY(!f.env.state.passwordAccepted);

        f.guard.answer = true;
        QTest::mouseClick(bar, Qt::LeftButton, {}, title);
        QTRY_VERIFY(words->isVisible());
        QCOMPARE(popups.size(), 1);
        QCOMPARE(f.guard.asked, 2);
        QVERIFY(f.env.state.passwordAccepted);
        // Closed so that no menu is open when the next title is clicked.
        words->hide();

        // Accepted once: the other guarded menu opens without asking.
        auto* lists = f.screen->findChild<QMenu*>("nammnu");
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          bar->actionGeometry(lists->menuAction()).center());
        QTRY_VERIFY(lists->isVisible());
        // Still 2, one refusal and one acceptance: the state remembers that the password was
        // accepted.
        QCOMPARE(f.guard.asked, 2);
        lists->hide();
    }

    void leavingAndQuitting() {
        Fixture f;
        f.screen->show();
        f.action("retmain")->trigger();
        QVERIFY(!f.screen->isVisible());
        QCOMPARE(f.shell.chooserShown, 1);
        // Going back to the chooser only hides this screen; the program goes on.
        QCOMPARE(f.env.desktop.programEnds, 0);

        Fixture g;
        g.screen->show();
        // The second argument is the button the scripted box answers with. No keeps everything as
        // it was, and the same entry must then ask again.
        g.env.dialogs.expect(QStringLiteral("Are you sure you want to quit?"), msg::Button::No);
        g.action("exitprog")->trigger();
        QVERIFY(g.screen->isVisible());
        g.env.dialogs.expect(QStringLiteral("Are you sure you want to quit?"), msg::Button::Yes);
        g.action("exitprog")->trigger();
        QVERIFY(g.env.dialogs.allShown());
        QVERIFY(!g.screen->isVisible());
        QCOMPARE(g.env.desktop.programEnds, 1);
    }

    void helpAndOptionEntries() {
        Fixture f;
        f.action("masterword")->trigger();
        f.action("manualview")->trigger();
        // The first entry opens topic 1 and the second topic 3; the state keeps the latest.
        QCOMPARE(f.shell.helpTopics, (QList<int>{1, 3}));
        QCOMPARE(f.env.state.helpTopic, 3);
        f.action("helpoff")->trigger();
        // Despite the entry's name, its first use switches the popup help on, since it starts
        // switched off.
        QVERIFY(f.env.state.popupHelpOn);
        QCOMPARE(f.shell.popupHelpBox, 1);
        f.action("sndoff")->trigger();
        QVERIFY(f.env.state.soundOff);
        f.action("about")->trigger();
        QCOMPARE(f.shell.aboutShown, 1);
        // The entry stays greyed until an opener is set. A disabled action ignores trigger, so the
        // count of 1 below also shows that it has been enabled.
        QVERIFY(!f.action("passprot")->isEnabled());
        int opened = 0;
        f.screen->setPasswordProtectionOpener([&] { ++opened; });
        f.action("passprot")->trigger();
        QCOMPARE(opened, 1);
    }
};

QTEST_MAIN(TestWordListsScreen)
#include "TestWordListsScreen.moc"
