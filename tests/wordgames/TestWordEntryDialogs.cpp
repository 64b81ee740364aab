// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScriptedServices.h"
#include "WordEntryDialogs.h"
#include "WordList.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

// Works the two word entry dialogs through their named controls, with typed keys and mouse clicks,
// and checks what they hand back or write to the .wor file. Each test prepares the state, and any
// stored file, before it builds the dialog, since labels and boxes are already filled from them on
// construction. A message is registered with expect() before the click or key that raises it. The
// single-word dialog adds a word or, given a row number, amends one; the batch dialog gathers
// pairs in a list and stores them together. The list built here pairs words[i] with hints[i], so
// both lists need the same length.
void setList(AppState& state, const QStringList& words, const QStringList& hints) {
    state.currentWordList = WordList();
    for (int i = 0; i < words.size(); ++i) {
        state.currentWordList.append(words[i], hints[i]);
    }
}

// Finds a control by both type and name and ends the run with that name if there is none, so
// callers can use the result without a null check.
template <class T> T* child(QWidget& w, const char* name) {
    T* c = w.findChild<T*>(QString::fromLatin1(name));
    if (!c)
        qFatal("no control %s", name);
    return c;
}

// Sends a real mouse click, so a disabled button would not react; the button's handler has
// finished on return.
void click(QWidget& w, const char* name) {
    QTest::mouseClick(child<QPushButton>(w, name), Qt::LeftButton);
}

// Returns the rows from top to bottom. In the batch dialog a word and its hint take one row each.
QStringList lines(QListWidget* list) {
    QStringList out;
    for (int i = 0; i < list->count(); ++i)
        out << list->item(i)->text();
    return out;
}

} // namespace

class TestWordEntryDialogs : public QObject {
    Q_OBJECT
  private slots:
    void addModeRefusesAWordTheListHolds() {
        TestEnv env;
        setList(env.state, {"APPLE", "BANANA"}, {"Red or green", "Long and yellow"});
        WordHintDialog dialog(env.state, env.services);
        dialog.show();
        // The focus checks below need an active window.
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        auto* word = child<QLineEdit>(dialog, "Text1");
        auto* hint = child<QLineEdit>(dialog, "Text2");
        QVERIFY(word->hasFocus());
        QVERIFY(!child<QPushButton>(dialog, "Command3")->isVisibleTo(&dialog));

        // Typed in lower case but stored as BANANA: the duplicate check must not depend on the
        // case typed.
        QTest::keyClicks(word, QStringLiteral("banana"));
        // Return in the word box moves on to the hint; in the hint box it submits the pair.
        QTest::keyClick(word, Qt::Key_Return);
        QVERIFY(hint->hasFocus());
        QTest::keyClicks(hint, QStringLiteral(" small cat "));
        env.dialogs.expect(QStringLiteral(
            "This word already exists in the selected list. Please select another."));
        QTest::keyClick(hint, Qt::Key_Return);
        QVERIFY(env.dialogs.allShown());
        // A refusal hands nothing back, keeps the dialog open and returns the focus to the word.
        QVERIFY(dialog.acceptedWord().isEmpty());
        QCOMPARE(env.dialogs.messages.last().icon, msg::Icon::Information);
        QVERIFY(dialog.isVisible());
        QVERIFY(word->hasFocus());

        // Just the word is replaced. The hint typed before the refusal is still in its box and is
        // accepted with the new word.
        word->setText(QStringLiteral("kitten"));
        click(dialog, "Command2");
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.acceptedWord(), QStringLiteral("KITTEN"));
        // " small cat " has lost its outer spaces and gained a capital.
        QCOMPARE(dialog.acceptedHint(), QStringLiteral("Small cat"));
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
    }

    void cancelAcceptsNothing() {
        TestEnv env;
        WordHintDialog dialog(env.state, env.services);
        dialog.show();
        child<QLineEdit>(dialog, "Text1")->setText(QStringLiteral("kitten"));
        click(dialog, "Command1");
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        // The typed word stays in its box; Cancel does not pass it on.
        QVERIFY(dialog.acceptedWord().isEmpty());
    }

    void amendModeRewritesTheFileWithoutDuplicateCheck() {
        TestEnv env;
        env.state.currentName = QStringLiteral("pets");
        setList(env.state, {"BANANA", "CAT", "DOG"}, {"Fruit", "Miaow", "Woof"});
        // The last argument is a row counted from 0, so 1 selects CAT and puts the dialog in amend
        // mode.
        WordHintDialog dialog(env.state, env.services, nullptr, 1);
        QCOMPARE(child<QLabel>(dialog, "Label3")->text(), QStringLiteral("Make your Changes Here"));
        QCOMPARE(child<QLineEdit>(dialog, "Text1")->text(), QStringLiteral("CAT"));
        QCOMPARE(child<QLineEdit>(dialog, "Text2")->text(), QStringLiteral("Miaow"));
        dialog.show();
        // Repeats the word in row 0, which add mode would refuse; here it is saved without a
        // message.
        child<QLineEdit>(dialog, "Text1")->setText(QStringLiteral("banana"));
        click(dialog, "Command2");
        QVERIFY(!dialog.isVisible());
        // The whole list is written, not just the amended row: a count with a space on either
        // side, then one quoted word and hint per line, with CRLF endings.
        QCOMPARE(env.read(QStringLiteral("pets.wor")),
                 QByteArray(" 3 \r\n\"BANANA\",\"Fruit\"\r\n\"BANANA\",\"Miaow\"\r\n"
                            "\"DOG\",\"Woof\"\r\n"));
    }

    void specialCharactersFollowTheLastFocusedBox() {
        TestEnv env;
        // Set before the dialog is built; without it the special character button is not shown.
        env.state.foreignCharacters = true;
        WordHintDialog dialog(env.state, env.services);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        auto* special = child<QPushButton>(dialog, "Command3");
        QVERIFY(special->isVisible());
        const int closedHeight = dialog.height();
        QTest::mouseClick(special, Qt::LeftButton);
        QVERIFY(dialog.height() > closedHeight);
        // The caption names what the next click will do: the characters are in lower case now.
        QCOMPARE(special->text(), QStringLiteral("Upper Case"));
        QVERIFY(child<QLineEdit>(dialog, "Text1")->hasFocus());

        auto* hint = child<QLineEdit>(dialog, "Text2");
        // The label clicked next must write to the box that had the focus last, so the focus is
        // moved to the hint first.
        hint->setFocus();
        QTest::mouseClick(child<QLabel>(dialog, "forsym(6)"), Qt::LeftButton);
        QCOMPARE(hint->text(), QStringLiteral("é"));
        QVERIFY(hint->hasFocus());
        QCOMPARE(child<QLineEdit>(dialog, "Text1")->text(), QString());

        // With the panel open, the same button switches the case of the characters.
        QTest::mouseClick(special, Qt::LeftButton);
        QCOMPARE(special->text(), QStringLiteral("Lower Case"));
        QCOMPARE(child<QLabel>(dialog, "forsym(6)")->text(), QStringLiteral("É"));
        QVERIFY(hint->hasFocus());
    }

    void batchCollectsFiftyAndSavesInFront() {
        TestEnv env;
        env.state.currentName = QStringLiteral("mine");
        // One stored entry, to show that saving keeps it and puts the new ones in front.
        env.write(QStringLiteral("mine.wor"), " 1 \r\n\"OLD\",\"Stored before\"\r\n");
        WordBatchDialog dialog(env.state, env.services);
        QCOMPARE(child<QLabel>(dialog, "Label3")->text(),
                 QStringLiteral("New Words and Hints will be added to the 'mine' word list."));
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        auto* word = child<QLineEdit>(dialog, "Text1");
        auto* hint = child<QLineEdit>(dialog, "Text2");
        auto* list = child<QListWidget>(dialog, "List1");

        QTest::keyClicks(word, QStringLiteral("zebra"));
        QTest::keyClick(word, Qt::Key_Return);
        QTest::keyClicks(hint, QStringLiteral("stripes"));
        QTest::keyClick(hint, Qt::Key_Return);
        QCOMPARE(lines(list), (QStringList{"ZEBRA", "Stripes"}));
        QVERIFY(word->hasFocus());
        QCOMPARE(word->text(), QString());
        // The same word again, and one the file holds: no duplicate check here.
        for (int i = 1; i < WordBatchDialog::kMaxBatch; ++i) {
            // The second entry is OLD and the remaining 48 are ZEBRA again.
            word->setText(i == 1 ? QStringLiteral("old") : QStringLiteral("zebra"));
            hint->setText(QStringLiteral("again"));
            click(dialog, "Command2");
        }
        // One typed pair and 49 clicked ones make 50 entries of two rows each.
        QCOMPARE(list->count(), 100);
        word->setText(QStringLiteral("extra"));
        hint->setText(QStringLiteral("one too many"));
        env.dialogs.expect(QStringLiteral(
            "The list already contains the maximum 50 items to be added at one time."));
        click(dialog, "Command2");
        QVERIFY(env.dialogs.allShown());
        // The 51st pair is refused without touching the rows already collected.
        QCOMPARE(list->count(), 100);

        click(dialog, "Command4");
        QVERIFY(!dialog.isVisible());
        const QByteArray file = env.read(QStringLiteral("mine.wor"));
        // The count is 50 new entries plus 1 stored, and the new ones keep the order in which they
        // were entered.
        QVERIFY(file.startsWith(" 51 \r\n\"ZEBRA\",\"Stripes\"\r\n\"OLD\",\"Again\"\r\n"));
        QVERIFY(file.endsWith("\"ZEBRA\",\"Again\"\r\n\"OLD\",\"Stored before\"\r\n"));
    }

    void batchAmendDeleteAndEmptySave() {
        TestEnv env;
        env.state.currentName = QStringLiteral("mine");
        env.write(QStringLiteral("mine.wor"), " 0 \r\n");
        WordBatchDialog dialog(env.state, env.services);
        dialog.show();
        auto* word = child<QLineEdit>(dialog, "Text1");
        auto* hint = child<QLineEdit>(dialog, "Text2");
        auto* list = child<QListWidget>(dialog, "List1");

        word->setText(QStringLiteral("ant"));
        // The list is empty at both saves, yet the first message is about the untransferred word,
        // so the boxes are checked before the list.
        env.dialogs.expect(
            QStringLiteral("You must transfer your word/hint to the list before saving."));
        click(dialog, "Command4");
        word->clear();
        env.dialogs.expect(QStringLiteral("There is nothing to save."));
        click(dialog, "Command4");
        QVERIFY(env.dialogs.allShown());
        QVERIFY(dialog.isVisible());
        // Neither refused save has touched the file.
        QCOMPARE(env.read(QStringLiteral("mine.wor")), QByteArray(" 0 \r\n"));

        for (const char* w : {"ant", "bee"}) {
            word->setText(QLatin1String(w));
            hint->setText(QStringLiteral("Small"));
            click(dialog, "Command2");
        }
        // Rows are now ANT, Small, BEE, Small: words on even rows, hints on odd ones. Amending and
        // removing both insist on a word row.
        list->setCurrentRow(1); // a hint line
        env.dialogs.expect(
            QStringLiteral("Please click on (select) the word you wish to amend (not the hint)."));
        click(dialog, "Command5");
        env.dialogs.expect(
            QStringLiteral("Please click on (select) the word you wish to remove (not the hint)."));
        click(dialog, "Command3");
        QVERIFY(env.dialogs.allShown());

        list->setCurrentRow(2);
        // Amending moves the pair back into the boxes and takes both of its rows out of the list.
        click(dialog, "Command5");
        QCOMPARE(word->text(), QStringLiteral("BEE"));
        QCOMPARE(hint->text(), QStringLiteral("Small"));
        QCOMPARE(lines(list), (QStringList{"ANT", "Small"}));
        list->setCurrentRow(0);
        click(dialog, "Command3");
        // Removing the word takes its hint along, so no row is left.
        QCOMPARE(list->count(), 0);

        // BEE is still in the boxes at this point; the dialog closes all the same and the file
        // keeps its count of 0.
        click(dialog, "Command1"); // Cancel stores nothing
        QVERIFY(!dialog.isVisible());
        QCOMPARE(env.read(QStringLiteral("mine.wor")), QByteArray(" 0 \r\n"));
    }
};

// The test class is defined in a .cpp file, so the moc output for its Q_OBJECT has to be included
// after the class.
QTEST_MAIN(TestWordEntryDialogs)
#include "TestWordEntryDialogs.moc"
