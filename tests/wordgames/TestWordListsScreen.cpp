// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "NamePicker.h"
#include "PasswordGuard.h"
#include "ScriptedServices.h"
#include "SoundPlayer.h"
#include "WhenShown.h"
#include "WordEntryDialogs.h"
#include "WordList.h"
#include "WordListsScreen.h"

#include "Controls.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {

/// Takes the name at a fixed position.
class ScriptedNamePicker : public NamePicker {
  public:
    int answer = 0;
    int shown = 0;
    void pickName(const QStringList&, bool,
                  const std::function<void(int position)>& take) override {
        ++shown;
        if (answer > 0)
            take(answer);
    }
};

class ScriptedGuard : public PasswordGuard {
  public:
    bool answer = false;
    int asked = 0;
    bool askPassword() override {
        ++asked;
        return answer;
    }
};

QByteArray listFile(int words) {
    QByteArray out = " " + QByteArray::number(words) + " \r\n";
    for (int i = 0; i < words; ++i)
        out += "\"WORD" + QByteArray(1, char('A' + i)) + "\",\"Hint\"\r\n";
    return out;
}

struct Fixture {
    TestEnv env;
    SoundPlayer sound{env.state, env.services};
    ScriptedShell shell;
    ScriptedNamePicker picker;
    ScriptedGuard guard;
    std::unique_ptr<WordListsScreen> screen;

    explicit Fixture(int activity = 2) {
        env.state.activity = Activity(activity);
        env.write(QStringLiteral("wornames.lst"), " 2 \r\neasy\r\nmine\r\n");
        env.state.names = QStringList{"easy", "mine"};
        screen = std::make_unique<WordListsScreen>(env.state, env.services, sound, shell, &guard);
        screen->setNamePicker(&picker);
    }
    /// Chooses "mine" with the given file content.
    void choose(const QByteArray& file) {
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
    void loadsForEitherGame_data() {
        QTest::addColumn<int>("activity");
        QTest::addColumn<QString>("title");
        QTest::newRow("Find the Word") << 2 << "Find the Word";
        QTest::newRow("Word Jumble") << 3 << "Word Jumble";
    }
    void loadsForEitherGame() {
        QFETCH(int, activity);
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
        const QString on = screen.findChild<Image*>("Image2")->picture();
        const QString off = screen.findChild<Image*>("Image1")->picture();
        QCOMPARE(picture("Picture4"), on);
        QCOMPARE(picture("Picture5"), on);
        QCOMPARE(picture("Picture1"), on);
        QCOMPARE(picture("Picture3"), off);
        QCOMPARE(screen.designRect(screen.findChild<QLabel*>("Label2")).top(), 2430 - 157 + 250);
        QCOMPARE(screen.designRect(screen.findChild<QLabel*>("Label3")).top(), 3465 - 157 + 250);
        QCOMPARE(screen.findChild<QAction*>("foreignchar")->isChecked(), true);
        QCOMPARE(screen.findChild<QAction*>("sndoff")->isChecked(), false);
        QCOMPARE(screen.findChild<QAction*>("manualview")->isVisible(), activity == 2);
        QCOMPARE(screen.findChild<QAction*>("wordjum")->isVisible(), activity == 3);
        QCOMPARE(screen.findChild<QWidget*>("Picture2(2)")->property("tag").toString(),
                 QStringLiteral(" Click here when you are ready to begin - you MUST choose a "
                                "word list first. "));
    }

    void optionPicturesSetTheOptions() {
        Fixture f;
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
        QTest::mouseClick(f.screen->findChild<Image*>("Picture5"), Qt::LeftButton);
        QCOMPARE(f.env.state.showHints, false);
        QCOMPARE(f.env.audio.names().size(), 3);
    }

    void wordJumbleIsBuiltWhileTheClickPlays() {
        Fixture f(3);
        f.screen->show();
        f.choose(listFile(10));
        f.env.audio.plays.clear();
        f.env.audio.stillPlaying = 2;
        int waitsWhenOpened = -1;
        f.screen->setGameOpener([&] { waitsWhenOpened = f.env.desktop.paintWaits; });
        f.screen->begin();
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
        if (words == -2) {
            f.choose(listFile(1));
            QFile::remove(f.env.path(QStringLiteral("mine.wor")));
        }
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
        QTEST(opened == 1, "handedOver");
        QTEST(!f.screen->isVisible(), "handedOver");
        QCOMPARE(f.env.desktop.programEnds, 0);
        if (words > 0)
            QCOMPARE(f.env.state.currentWordList.count(), words);
    }

    void beginWithoutAGameKeepsTheScreen() {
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
        whenShown<WordHintDialog>([](WordHintDialog* dialog) {
            dialog->findChild<QLineEdit*>("Text1")->setText(QStringLiteral("last"));
            dialog->findChild<QLineEdit*>("Text2")->setText(QStringLiteral("at the end"));
            dialog->okCommand();
        });
        f.action("addspelling")->trigger();
        QCOMPARE(f.env.read(QStringLiteral("mine.wor")),
                 QByteArray(" 2 \r\n\"MIDDLE\",\"Between\"\r\n\"LAST\",\"At the end\"\r\n"));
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
        QCOMPARE(f.env.read(QStringLiteral("mine.wor")).count("\r\n"), 4);
    }

    void addWordLeavesADamagedFileAlone() {
        Fixture f;
        const QByteArray damaged = " 3 \r\n\"ONE\",\"First\"\r\n\"TWO\"";
        f.choose(damaged);
        f.env.dialogs.expect(QStringLiteral(
            "Unable to open/read the word file for this person! Restart the program and try "
            "again. If the problem persists, you may have to delete this name and enter it "
            "again."));
        bool opened = false;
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
        QCOMPARE(f.env.read(QStringLiteral("mine.wor")), damaged);
    }

    void fullListRefusesAddAWord() {
        Fixture f;
        QByteArray file = " 400 \r\n";
        for (int i = 0; i < 400; ++i)
            file += "\"AB\",\"Hint\"\r\n";
        f.choose(file);
        f.env.dialogs.expect(
            QStringLiteral("The word file is full - you must delete a word first."));
        bool opened = false;
        const QPointer<QObject> watch = whenShown<WordHintDialog>([&](WordHintDialog* dialog) {
            opened = true;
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
        for (const char* bad : {"..", "a/b", "a\\b", "x"}) {
            f.env.dialogs.expectInput(prompt, QLatin1String(bad));
            f.env.dialogs.expect(invalid);
        }
        f.env.dialogs.expectInput(prompt, QStringLiteral("Animals"));
        f.action("addname")->trigger();
        QVERIFY(f.env.dialogs.allShown());
        QCOMPARE(f.env.state.names, (QStringList{"easy", "mine", "Animals"}));
        QCOMPARE(f.env.read(QStringLiteral("Animals.wor")), QByteArray(" 0 \r\n"));
        // The new list is the chosen one.
        QVERIFY(f.env.state.nameSelected);
        QCOMPARE(f.screen->windowTitle(), programTitle() + QStringLiteral(" :  Animals"));

        f.env.state.names = QStringList(40, QStringLiteral("list"));
        f.env.dialogs.expect(QStringLiteral(
            "There are already 40 names in the file. You must delete a name first."));
        f.action("addname")->trigger();
        QVERIFY(f.env.dialogs.allShown());
        QCOMPARE(f.env.dialogs.messages.last().title, QStringLiteral("Names file full!"));
    }

    void guardedMenusAskFirst() {
        Fixture f;
        f.env.state.passwordProtected = true;
        f.env.state.storedPassword = QStringLiteral("BDF");
        f.screen->show();
        QVERIFY(QTest::qWaitForWindowExposed(f.screen.get()));
        QMenuBar* bar = f.screen->menuBar();
        auto* words = f.screen->findChild<QMenu*>("spellmnu");
        const QPoint title = bar->actionGeometry(words->menuAction()).center();

        // The menu pops up, if at all, while the click is handled: a refusal shows nothing.
        QSignalSpy popups(words, &QMenu::aboutToShow);
        QTest::mouseClick(bar, Qt::LeftButton, {}, title);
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
        words->hide();

        // Accepted once: the other guarded menu opens without asking.
        auto* lists = f.screen->findChild<QMenu*>("nammnu");
        QTest::mouseClick(bar, Qt::LeftButton, {},
                          bar->actionGeometry(lists->menuAction()).center());
        QTRY_VERIFY(lists->isVisible());
        QCOMPARE(f.guard.asked, 2);
        lists->hide();
    }

    void leavingAndQuitting() {
        Fixture f;
        f.screen->show();
        f.action("retmain")->trigger();
        QVERIFY(!f.screen->isVisible());
        QCOMPARE(f.shell.chooserShown, 1);
        QCOMPARE(f.env.desktop.programEnds, 0);

        Fixture g;
        g.screen->show();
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
        QCOMPARE(f.shell.helpTopics, (QList<int>{1, 3}));
        QCOMPARE(f.env.state.helpTopic, 3);
        f.action("helpoff")->trigger();
        QVERIFY(f.env.state.popupHelpOn);
        QCOMPARE(f.shell.popupHelpBox, 1);
        f.action("sndoff")->trigger();
        QVERIFY(f.env.state.soundOff);
        f.action("about")->trigger();
        QCOMPARE(f.shell.aboutShown, 1);
        QVERIFY(!f.action("passprot")->isEnabled());
        int opened = 0;
        f.screen->setPasswordProtectionOpener([&] { ++opened; });
        f.action("passprot")->trigger();
        QCOMPARE(opened, 1);
    }
};

QTEST_MAIN(TestWordListsScreen)
#include "TestWordListsScreen.moc"
