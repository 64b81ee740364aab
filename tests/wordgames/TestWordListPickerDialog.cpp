// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScriptedServices.h"
#include "SoundPlayer.h"
#include "WhenShown.h"
#include "WordEntryDialogs.h"
#include "WordList.h"
#include "WordListPickerDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

// The count stands between two spaces and each line ends in CRLF. Saved files are compared with
// this byte for byte, so an untouched list must come back in exactly this form.
const QByteArray kThree = " 3 \r\n\"ANT\",\"Small\"\r\n\"BEE\",\"Buzzes\"\r\n\"CAT\",\"Miaow\"\r\n";

// Declares env before sound, because the player is built from the environment's state and
// services.
struct Fixture {
    TestEnv env;
    SoundPlayer sound{env.state, env.services};
    Fixture() {
        env.state.currentName = QStringLiteral("pets");
        env.state.nameSelected = true;
        env.write(QStringLiteral("pets.wor"), kThree);
        // Gets nothing but the state and the dialogs, so the name must be set and the file written
        // before it.
        readWordList(env.state, env.dialogs);
    }
};

QListWidget* listOf(QWidget* w) {
    return w->findChild<QListWidget*>(QStringLiteral("List1"));
}
QPushButton* button(QWidget* w, const char* name) {
    return w->findChild<QPushButton*>(QString::fromLatin1(name));
}
// Clicks the viewport, not the list itself, because visualItemRect gives viewport coordinates.
// Rows count from 0 and the row must exist.
void clickLine(QWidget* picker, int row) {
    QListWidget* list = listOf(picker);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
}

} // namespace

// Runs the picker in its three uses on a list of three words and checks the file each leaves
// behind. Every test arms whenShown before calling showWordListPicker, since the checks after that
// call rely on the callback having already worked the dialog and closed it.
class TestWordListPickerDialog : public QObject {
    Q_OBJECT
  private slots:
    void displayShowsEveryEntry() {
        Fixture f;
        QStringList seen;
        QString title, instruction;
        // Starts as true so that the check below fails if the callback never ran.
        bool cancelShown = true;
        int okLeft = 0;
        whenShown<WordListPickerDialog>([&](WordListPickerDialog* picker) {
            for (int i = 0; i < listOf(picker)->count(); ++i)
                seen << listOf(picker)->item(i)->text();
            title = picker->windowTitle();
            instruction = picker->findChild<QLabel*>(QStringLiteral("Instruction"))->text();
            cancelShown = button(picker, "cancel")->isVisible();
            okLeft = picker->designRect(button(picker, "OK")).left();
            QTest::mouseClick(button(picker, "OK"), Qt::LeftButton);
        });
        showWordListPicker(f.env.state, f.env.services, f.sound, WordListPickerUse::Display);
        QCOMPARE(seen, (QStringList{"ANT   -   Small", "BEE   -   Buzzes", "CAT   -   Miaow"}));
        QCOMPARE(title, QStringLiteral("Here are the words :  pets"));
        QCOMPARE(instruction, title);
        QVERIFY(!cancelShown);
        QCOMPARE(okLeft, 3100);
        // Showing the words must not rewrite the file.
        QCOMPARE(f.env.read(QStringLiteral("pets.wor")), kThree);
    }

    void deleteNeedsAClickedLine() {
        Fixture f;
        QString okCaption;
        // First round: Delete is pressed with no line clicked, so nothing may be removed.
        whenShown<WordListPickerDialog>([&](WordListPickerDialog* picker) {
            okCaption = button(picker, "OK")->text();
            QTest::mouseClick(button(picker, "OK"), Qt::LeftButton);
        });
        showWordListPicker(f.env.state, f.env.services, f.sound, WordListPickerUse::Delete);
        QCOMPARE(okCaption, QStringLiteral("Delete"));
        QCOMPARE(f.env.read(QStringLiteral("pets.wor")), kThree);

        // Second round: row 1 is BEE. It goes, the count drops from 3 to 2 and the other two keep
        // their order.
        whenShown<WordListPickerDialog>([&](WordListPickerDialog* picker) {
            clickLine(picker, 1);
            QTest::mouseClick(button(picker, "OK"), Qt::LeftButton);
        });
        showWordListPicker(f.env.state, f.env.services, f.sound, WordListPickerUse::Delete);
        QCOMPARE(f.env.read(QStringLiteral("pets.wor")),
                 QByteArray(" 2 \r\n\"ANT\",\"Small\"\r\n\"CAT\",\"Miaow\"\r\n"));
    }

    void amendRewritesAtOnceAndStaysOpen() {
        Fixture f;
        QStringList afterFirst;
        QStringList shownInSecond;
        // Arms the answer to the entry dialog that a click on a line opens, so it has to be called
        // before that click. The word is copied into the callback, which runs after this lambda
        // has returned; shown may be null when the old contents don't matter.
        const auto amend = [](const QString& word, QStringList* shown) {
            whenShown<WordHintDialog>([word, shown](WordHintDialog* dialog) {
                auto* text1 = dialog->findChild<QLineEdit*>(QStringLiteral("Text1"));
                auto* text2 = dialog->findChild<QLineEdit*>(QStringLiteral("Text2"));
                if (shown)
                    *shown << text1->text() << text2->text();
                // Only the word is replaced. The hint stays as the dialog filled it in, which is
                // why "Buzzes" survives both changes.
                text1->setText(word);
                QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("Command2")),
                                  Qt::LeftButton);
            });
        };
        whenShown<WordListPickerDialog>([&](WordListPickerDialog* picker) {
            amend(QStringLiteral("bees"), nullptr);
            clickLine(picker, 1);
            // Read while the picker is still open, to show that the file changes with the entry
            // and not with the final OK.
            afterFirst << listOf(picker)->item(1)->text() << f.env.read("pets.wor");
            // The second round must find BEES already in the entry, not the BEE the list started
            // with.
            amend(QStringLiteral("wasp"), &shownInSecond);
            clickLine(picker, 1);
            QVERIFY(picker->isVisible());
            QTest::mouseClick(button(picker, "OK"), Qt::LeftButton);
        });
        showWordListPicker(f.env.state, f.env.services, f.sound, WordListPickerUse::Amend);
        QCOMPARE(afterFirst.value(0), QStringLiteral("BEES   -   Buzzes"));
        QCOMPARE(afterFirst.value(1).toLatin1(),
                 QByteArray(" 3 \r\n\"ANT\",\"Small\"\r\n\"BEES\",\"Buzzes\"\r\n"
                            "\"CAT\",\"Miaow\"\r\n"));
        QCOMPARE(shownInSecond, (QStringList{"BEES", "Buzzes"}));
        QCOMPARE(f.env.read(QStringLiteral("pets.wor")),
                 QByteArray(" 3 \r\n\"ANT\",\"Small\"\r\n\"WASP\",\"Buzzes\"\r\n"
                            "\"CAT\",\"Miaow\"\r\n"));
    }

    // From the keyboard: the list has the focus, the arrows move, Enter takes the line.
    // Deleting then closes; amending opens the entry and keeps the picker open.
    void keyboardTakesTheLineItMovesTo() {
        Fixture f;
        whenShown<WordListPickerDialog>([&](WordListPickerDialog* picker) {
            QListWidget* list = listOf(picker);
            QCOMPARE(picker->focusWidget(), list);
            // From row 0 two steps down reach row 2, CAT. Return alone has to delete it and close
            // the picker, as no button is clicked.
            list->setCurrentRow(0);
            QTest::keyClick(list, Qt::Key_Down);
            QTest::keyClick(list, Qt::Key_Down);
            QTest::keyClick(list, Qt::Key_Return);
        });
        showWordListPicker(f.env.state, f.env.services, f.sound, WordListPickerUse::Delete);
        QCOMPARE(f.env.read(QStringLiteral("pets.wor")),
                 QByteArray(" 2 \r\n\"ANT\",\"Small\"\r\n\"BEE\",\"Buzzes\"\r\n"));

        QString amended;
        bool stayedOpen = false;
        // The same file now holds ANT and BEE, so row 1 is BEE. This round uses the keypad's
        // Enter, a different key code from Return.
        whenShown<WordListPickerDialog>([&](WordListPickerDialog* picker) {
            whenShown<WordHintDialog>([&](WordHintDialog* dialog) {
                amended = dialog->findChild<QLineEdit*>(QStringLiteral("Text1"))->text();
                QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("Command2")),
                                  Qt::LeftButton);
            });
            listOf(picker)->setCurrentRow(1);
            QTest::keyClick(listOf(picker), Qt::Key_Enter);
            // Taken after the entry dialog was dealt with and before OK closes the picker.
            stayedOpen = picker->isVisible();
            QTest::mouseClick(button(picker, "OK"), Qt::LeftButton);
        });
        showWordListPicker(f.env.state, f.env.services, f.sound, WordListPickerUse::Amend);
        QCOMPARE(amended, QStringLiteral("BEE"));
        QVERIFY(stayedOpen);
    }
};

// The Q_OBJECT class is defined in this source file, so moc's output has to be included below it.
QTEST_MAIN(TestWordListPickerDialog)
#include "TestWordListPickerDialog.moc"
