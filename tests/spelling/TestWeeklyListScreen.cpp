// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "../sound/ScriptedWaveDevice.h"
#include "ListItems.h"
#include "ScriptedServices.h"
#include "ScriptedShell.h"
#include "SoundPlayer.h"
#include "SpellingFixtures.h"
#include "SpellingList.h"
#include "SpellingListOut.h"
#include "WaveFile.h"
#include "WeeklyListScreen.h"
#include "WhenShown.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// Finds the button by object name, so a renamed widget fails here with the name in the report.
// QVERIFY2 returns from this helper alone: the test is marked failed, but the caller carries on
// with its next line.
void click(QWidget* form, const char* name) {
    auto* button = form->findChild<QPushButton*>(name);
    QVERIFY2(button, name);
    QTest::mouseClick(button, Qt::LeftButton);
}

/// Anna with last week's list, a machine that records, and the recorder's scripted device.
struct ScreenEnv : TestEnv {
    ScriptedWaveDevice device;
    // Members are initialised in the order they are declared, so device has to stand above
    // withDevice, and withDevice above sound.
    Services withDevice{dialogs, clock, desktop, keyboard, audio, random, device, printer};
    SoundPlayer sound{state, withDevice};
    ScriptedShell shell;

    // Last week's list holds one word and the previous list none, so a rollover shows up as "old1"
    // moving from Anna.spl to Anna.old. The Anna folder is where the tests look for her sounds.
    ScreenEnv() {
        state.currentName = "Anna";
        state.nameSelected = true;
        state.canRecord = true;
        QDir(folder.path()).mkpath("Anna");
        write("Anna.spl", listBytes({"old1"}));
        write("Anna.old", listBytes({}));
    }
    /// Records and saves a sound as soon as the recorder has opened.
    void recordWhenAsked() {
        // Call this before the key press that opens the recorder, because the callback has to be
        // waiting by then. It moves the scripted clock on by 8 * 160 = 1280 between record and
        // save, so no real time is spent. It captures this, so the environment must outlive it.
        whenShown(QStringLiteral("Record"), [this](QWidget* recorder) {
            click(recorder, "btnRecord");
            clock.advance(8 * 160);
            click(recorder, "Command1");
        });
    }
};

} // namespace

// Each test drives startWeeklyList from outside. The dialog answers and window callbacks are
// queued first, since the call does not return until the entry is over; the files and state are
// checked afterwards. It returns true when a list was saved, false when it was refused or
// declined.
class TestWeeklyListScreen : public QObject {
    Q_OBJECT
  private slots:
    // Every row breaks one condition and leaves the other two good, so the message shown can come
    // from that condition alone.
    void startRefusals_data() {
        QTest::addColumn<int>("usePrevious");
        QTest::addColumn<int>("nameSelected");
        QTest::addColumn<bool>("filesThere");
        QTest::addColumn<QString>("message");
        QTest::newRow("previous spellings") << 1 << 1 << true
                                            << "Please uncheck the 'Previous spellings' box "
                                               "before entering this weeks spelling list.";
        QTest::newRow("no name") << 0 << 0 << true << "You must select a name or wordlist first!";
        QTest::newRow("files missing")
            << 0 << 1 << false
            << "One or both of the spelling files for this person  are missing!  Try "
               "retstarting the program. If the problem persists, you may have to delete this "
               "name and install it again.";
    }
    void startRefusals() {
        QFETCH(int, usePrevious);
        QFETCH(int, nameSelected);
        QFETCH(bool, filesThere);
        QFETCH(QString, message);
        ScreenEnv env;
        env.state.usePrevious = usePrevious ? WhichList::Previous : WhichList::Current;
        env.state.nameSelected = nameSelected == 1;
        // Anna.spl stays in place: one missing file out of the two is enough for the refusal.
        if (!filesThere)
            QFile::remove(env.path("Anna.old"));
        // Read before the call, so the last check can show that a refusal leaves the current list
        // byte for byte as it was.
        const QByteArray list = env.read("Anna.spl");
        env.dialogs.expect(message);
        QVERIFY(!startWeeklyList(env.state, env.withDevice, env.sound, env.shell));
        QVERIFY(env.dialogs.allShown());
        QCOMPARE(env.read("Anna.spl"), list);
    }

    void declinedRolloverOpensNothing() {
        ScreenEnv env;
        // Both files are read first because the rollover would change both: the old words leave
        // one and join the other.
        const QByteArray list = env.read("Anna.spl");
        const QByteArray old = env.read("Anna.old");
        env.dialogs.expect("These new words will become your current spelling list. Last week's "
                           "spellings will be added to the 'previous spellings' list. Do you "
                           "want to continue?",
                           msg::Button::No);
        QVERIFY(!startWeeklyList(env.state, env.withDevice, env.sound, env.shell));
        QVERIFY(env.dialogs.allShown());
        QCOMPARE(env.dialogs.messages.first().title, QStringLiteral("Take care!"));
        QCOMPARE(env.read("Anna.old"), old);
        QCOMPARE(env.read("Anna.spl"), list);
    }

    void enterRecordImportAndSave() {
        ScreenEnv env;
        // Bob's list shares "old1" with Anna's last week. It is left unselected later, so it must
        // not turn up in her new list.
        env.write("Bob.spl", listBytes({"tree", "old1"}));
        env.dialogs.expect("These new words will become your current spelling list. Last week's "
                           "spellings will be added to the 'previous spellings' list. Do you "
                           "want to continue?",
                           msg::Button::Yes);
        // The questions are queued in the order they are asked: the rollover first, then
        // recording. The file choice below is used later, when Command8 is clicked.
        env.dialogs.expect("Do you want to record sounds for the spellings?", msg::Button::Yes);
        env.dialogs.expectOpenFile(env.path("Bob.spl"));
        // A failed check inside the callback leaves the callback, not the test. This flag is set
        // near its end, so a callback that never ran or stopped early is noticed after the call.
        bool checked = false;
        whenShown(QStringLiteral("listspell"), [&](QWidget* screen) {
            QCOMPARE(screen->findChild<QLabel*>("Label2")->text(),
                     QStringLiteral("Input Weekly Spellings for Anna"));
            QVERIFY(screen->findChild<QPushButton*>("Command6")->isHidden());
            // The width before any import, kept to compare with the widened window.
            const int narrow = screen->width();
            // Every caption keeps clear of its button's edges.
            for (auto* button : screen->findChildren<QPushButton*>()) {
                // Allows 16 pixels beside the text, 8 on each side when centred: a caption 60 wide
                // needs a button of at least 76.
                const int text = button->fontMetrics().horizontalAdvance(button->text());
                QVERIFY2(text + 16 <= button->width(), qPrintable(button->text()));
            }

            // Enter in the word box records the word and adds it.
            auto* text1 = screen->findChild<QLineEdit*>("Text1");
            QTest::keyClicks(text1, "cat");
            env.recordWhenAsked();
            QTest::keyClick(text1, Qt::Key_Return);
            auto* list1 = screen->findChild<QListWidget*>("List1");
            QCOMPARE(list1->count(), 1);
            QVERIFY(text1->text().isEmpty());
            // Until the list is saved the sound is kept as cat.tmp; the check after the call finds
            // it as cat.wav.
            QCOMPARE(folderEntries(env.path("Anna")), QStringList{"cat.tmp"});
            // A word may go on without a sound.
            QTest::keyClicks(text1, "dog");
            // Set up before Return, as the recorder opens and closes within that key press. The
            // word is added but no file joins cat.tmp.
            whenShown(QStringLiteral("Record"),
                      [](QWidget* recorder) { click(recorder, "btnNoSound"); });
            QTest::keyClick(text1, Qt::Key_Return);
            QCOMPARE(list1->count(), 2);
            QCOMPARE(folderEntries(env.path("Anna")), QStringList{"cat.tmp"});

            // Importing widens the window and shows the file's words; the window takes no
            // input while it reads.
            int busyChecks = 0;
            // Adds one for each event-processing call made while the window is disabled, and
            // nothing for a call made while it is enabled. The import must therefore give exactly
            // two such calls.
            env.desktop.onProcessEvents = [&] { busyChecks += screen->isEnabled() ? 0 : 1; };
            click(screen, "Command8");
            // The hook refers to busyChecks, a local of this callback, so it is taken off before
            // that variable goes away.
            env.desktop.onProcessEvents = nullptr;
            QCOMPARE(busyChecks, 2);
            QVERIFY(screen->isEnabled());
            QVERIFY(screen->width() > narrow);
            auto* list2 = screen->findChild<QListWidget*>("List2");
            QCOMPARE(list2->count(), 2);
            // Row 0 is "tree". It joins "cat" and "dog" as the third word, hence index 2 below.
            list2->item(0)->setSelected(true);
            click(screen, "Command10");
            QCOMPARE(list1->count(), 3);
            QCOMPARE(list1->item(2)->text(), QStringLiteral("tree"));

            click(screen, "Command9");
            QCOMPARE(env.shell.helpTopics, QList<int>{6});
            // The box changes the shared state at once, without waiting for the list to be saved.
            QTest::mouseClick(screen->findChild<QCheckBox*>("Check1"), Qt::LeftButton);
            QVERIFY(env.state.popupHelpOn);
            checked = true;
            click(screen, "Command4");
        });
        QVERIFY(startWeeklyList(env.state, env.withDevice, env.sound, env.shell));
        QVERIFY(checked);
        QVERIFY(env.dialogs.allShown());
        // Saving turned cat.tmp into cat.wav. "dog" was added without a sound and "tree" brought
        // none, so nothing else is there.
        QCOMPARE(folderEntries(env.path("Anna")), QStringList{"cat.wav"});
        // The saved order is the order of entry: typed words first, then the imported one.
        QCOMPARE(env.read("Anna.spl"), listBytes({"cat", "dog", "tree"}));
        QCOMPARE(env.read("Anna.old"), listBytes({"old1"}));
        // The spelling screen's pop-up help follows the entry's box.
        QCOMPARE(env.shell.popupHelpBox, 1);
        QVERIFY(env.state.popupHelpOn);
    }

    // A list sent out as text or CSV comes back in whole, accents and all, with the sound
    // that was put beside the file; saved, it is the list it was.
    void anExportedListComesBackIn() {
        ScreenEnv env;
        const QStringList words{QString::fromUtf8("caf\u00e9"), QString::fromUtf8("na\u00efve"),
                                "cat"};
        env.write("Anna.spl", listBytes(words));
        QTemporaryDir out;
        SpellingList list(env.state, env.withDevice, env.sound);
        // The name is given without an ending; the import below opens Anna.txt, so the text export
        // has to add ".txt" itself.
        env.dialogs.expectSaveFile(out.filePath("Anna"));
        exportSpellingList(env.state, env.withDevice, list, textlist::Format::Text);
        env.dialogs.expectSaveFile(out.filePath("Anna.csv"));
        exportSpellingList(env.state, env.withDevice, list, textlist::Format::Csv);
        // Only "naïve" gets a sound, named after the word and put beside the exported files, where
        // the import has to find it.
        QVERIFY(writeWaveFile(out.filePath(QString::fromUtf8("na\u00efve.wav")),
                              QByteArray(400, char(90)), WaveFormat{}));

        env.dialogs.expect("These new words will become your current spelling list. Last week's "
                           "spellings will be added to the 'previous spellings' list. Do you "
                           "want to continue?",
                           msg::Button::Yes);
        // With No here the recorder is not expected, so any sound found later came from the
        // import.
        env.dialogs.expect("Do you want to record sounds for the spellings?", msg::Button::No);
        // Taken in turn by the two Command8 clicks: the text file on the first pass, the CSV on
        // the second.
        env.dialogs.expectOpenFile(out.filePath("Anna.txt"));
        env.dialogs.expectOpenFile(out.filePath("Anna.csv"));
        whenShown(QStringLiteral("listspell"), [&](QWidget* screen) {
            auto* list2 = screen->findChild<QListWidget*>("List2");
            for (int i = 0; i < 2; ++i) {
                click(screen, "Command8");
                // Compared with the whole list on both passes, so the second import has to replace
                // the first: three words again, not six.
                QCOMPARE(items(list2), words);
            }
            // Importing twice still leaves one waiting copy, under its temporary name until the
            // save.
            QCOMPARE(folderEntries(env.path("Anna")),
                     QStringList{QString::fromUtf8("na\u00efve.tmp")});
            list2->selectAll();
            click(screen, "Command10");
            click(screen, "Command4");
        });
        QVERIFY(startWeeklyList(env.state, env.withDevice, env.sound, env.shell));
        QVERIFY(env.dialogs.allShown());
        QCOMPARE(env.read("Anna.spl"), listBytes(words));
        QCOMPARE(folderEntries(env.path("Anna")), QStringList{QString::fromUtf8("na\u00efve.wav")});
    }
};

QTEST_MAIN(TestWeeklyListScreen)
#include "TestWeeklyListScreen.moc"
