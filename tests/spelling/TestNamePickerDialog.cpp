// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "NamePickerDialog.h"
#include "NamesRegistry.h"
#include "PickerFixtures.h"
#include "ScriptedServices.h"
#include "SoundPlayer.h"
#include "SpellingFixtures.h"

#include <QFileInfo>
#include <QLabel>

namespace {
/// Dialogs that also note which modal window was open when each message came.
class WatchingDialogs : public ScriptedDialogs {
  public:
    // One entry per message, with an empty string when no modal window was open, so the entries
    // match the messages in number and order.
    QStringList openOver;
    msg::Button message(const QString& text, msg::Icon icon, msg::Buttons buttons,
                        const QString& title) override {
        // Read before the scripted answer is given, while the picker, if open, is still up.
        QWidget* modal = QApplication::activeModalWidget();
        openOver << (modal ? modal->objectName() : QString());
        return ScriptedDialogs::message(text, icon, buttons, title);
    }
};

// The services are TestEnv's own except for the dialogs, which are replaced by watching; registry,
// sound and picker all get that set. Expected messages must therefore be put on env.watching, not
// on the dialogs of TestEnv. The members are built in declared order and later ones use those
// above them, so the order matters.
struct PickerEnv : TestEnv {
    WatchingDialogs watching;
    Services watched{watching, clock, desktop, keyboard, audio, random, noWaveDevice(), printer};
    SoundPlayer sound{state, watched};
    NamesRegistry registry{state, watched};
    DialogNamePicker picker{state, watched, sound};
    // The files must exist before loadNames() reads them. Bob gets empty list files, so that a
    // delete has something to remove from the disk.
    PickerEnv() {
        write("names_.dat", listBytes({"Ann", "Bob"}));
        write("Bob.spl", listBytes({}));
        write("Bob.old", listBytes({}));
        registry.loadNames();
        registry.setNamePicker(&picker);
    }
};
} // namespace

class TestNamePickerDialog : public QObject {
    Q_OBJECT
  private slots:
    void selectsTheClickedName() {
        PickerEnv env;
        env.state.currentName = "Old";
        // The callback is set first because pickName() does not return until the picker has
        // closed.
        whenModal([&](QWidget* picker) {
            QCOMPARE(picker->objectName(), QString("small"));
            QCOMPARE(picker->windowTitle(), QString("Click on your choice"));
            // The instruction shows inside the window too.
            QCOMPARE(picker->findChild<QLabel*>("Instruction")->text(),
                     QString("Click on your choice"));
            QCOMPARE(picker->findChild<QPushButton*>("OK")->text(), QString("OK"));
            pickAndPress(picker, {}, "OK"); // OK without a click takes nothing
        });
        env.registry.pickName();
        QCOMPARE(env.state.currentName, QString("Old"));
        QVERIFY(!env.state.nameSelected);

        whenModal([](QWidget* picker) { pickAndPress(picker, "Bob", "OK"); });
        env.registry.pickName();
        QCOMPARE(env.state.currentName, QString("Bob"));
        QVERIFY(env.state.nameSelected);
        // The list covers both rounds: the first OK, pressed with no name clicked, made no sound,
        // or there would be three entries.
        QCOMPARE(env.audio.names(), (QStringList{"2", "2"})); // the click and OK
    }

    void keyboardTakesTheNameItMovesTo() {
        PickerEnv env;
        whenModal([](QWidget* picker) {
            auto* list = picker->findChild<QListWidget*>("List1");
            QCOMPARE(picker->focusWidget(), list);
            // Starting on row 0, Ann, one Down reaches Bob. Enter then takes him without a mouse
            // click or the OK button.
            list->setCurrentRow(0);
            QTest::keyClick(list, Qt::Key_Down);
            QTest::keyClick(list, Qt::Key_Enter);
        });
        env.registry.pickName();
        QCOMPARE(env.state.currentName, QString("Bob"));
        QVERIFY(env.state.nameSelected);
    }

    void deleteAsksWhileThePickerIsOpen() {
        PickerEnv env;
        // The answer is set up in advance: the question comes while the picker is still open,
        // which the single entry "small" in openOver confirms.
        env.watching.expect("Are you sure you want to delete this name?", msg::Button::Yes);
        whenModal([](QWidget* picker) {
            QCOMPARE(picker->windowTitle(), QString("Select the name you want to delete"));
            QCOMPARE(picker->findChild<QLabel*>("Instruction")->text(),
                     QString("Select the name you want to delete"));
            QCOMPARE(picker->findChild<QPushButton*>("OK")->text(), QString("Delete"));
            pickAndPress(picker, "Bob", "OK");
        });
        env.registry.startDeleteName();
        QVERIFY(env.watching.allShown());
        QCOMPARE(env.watching.openOver, QStringList{"small"});
        // Deleting saves the registry at once, so the file on disk already lacks Bob.
        QCOMPARE(env.read("names_.dat"), listBytes({"Ann"}));
        QVERIFY(!QFileInfo::exists(env.path("Bob.spl")));
        QVERIFY(!env.state.nameSelected);
        // The next pick selects.
        whenModal([](QWidget* picker) {
            QCOMPARE(picker->windowTitle(), QString("Click on your choice"));
            pickAndPress(picker, "Ann", "OK");
        });
        env.registry.pickName();
        QVERIFY(env.state.nameSelected);
        QCOMPARE(env.read("names_.dat"), listBytes({"Ann"}));
    }

    void cancelDeletesNothing() {
        PickerEnv env;
        // No answer is scripted for the delete question, since Cancel ends the matter before it.
        whenModal([](QWidget* picker) { pickAndPress(picker, "Bob", "cancel"); });
        env.registry.startDeleteName();
        QCOMPARE(env.read("names_.dat"), listBytes({"Ann", "Bob"}));
        // Nothing of the cancelled delete is left: the next pick selects.
        whenModal([](QWidget* picker) {
            QCOMPARE(picker->windowTitle(), QString("Click on your choice"));
            pickAndPress(picker, "Bob", "OK");
        });
        env.registry.pickName();
        QCOMPARE(env.state.currentName, QString("Bob"));
        // Both names are still on disk after the pick: a delete left pending would have removed
        // Bob here.
        QCOMPARE(env.read("names_.dat"), listBytes({"Ann", "Bob"}));
    }
};

QTEST_MAIN(TestNamePickerDialog)
#include "TestNamePickerDialog.moc"
