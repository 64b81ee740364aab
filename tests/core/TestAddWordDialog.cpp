// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AddWordDialog.h"
#include "Controls.h"
#include "ForeignCharsPanel.h"
#include "ScriptedServices.h"

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

// Exercises the word-entry dialog in both of its uses. As a blocking call, enterWord shows the
// dialog and returns a word or nothing, so a zero-delay timer queued beforehand finds the visible
// dialog and plays the user. As a palette, the dialog is built directly, its letters are clicked,
// and a signal spy collects the characters it hands out. The tests build their own TestEnv, whose
// state and scripted services feed the dialog, and a message box has to be announced to
// env.dialogs before the step that raises it.
QColor face(const QWidget* w) {
    return w->palette().color(QPalette::Window);
}

AddWordDialog* shownDialog() {
    // enterWord keeps its dialog to itself, so the only way to reach it is through the
    // application's top-level widgets. Hidden dialogs are skipped; with none visible the result is
    // null, which callers must check.
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<AddWordDialog*>(w); d && d->isVisible())
            return d;
    return nullptr;
}

} // namespace

class TestAddWordDialog : public QObject {
    Q_OBJECT
  private slots:
    // Plays a refused entry and then an accepted one in a single dialog: " 7" raises the message
    // and leaves the dialog open, while " gar" plus a clicked letter comes back as "garÇ".
    void entryAcceptsATestedWord() {
        TestEnv env;
        // With this setting the special-letters button is shown; entryCancelled leaves it at its
        // default and finds the button hidden.
        env.state.foreignCharacters = 1;
        env.dialogs.expect("Words or phrases should contain between 2 and 24 characters and "
                           "must not begin with a number.");
        // A failed check inside the lambda leaves only the lambda, so this flag shows the test
        // function that the script reached its end.
        bool ran = false;
        // Must be queued before enterWord, which does not return until the dialog ends. Capturing
        // by reference works because these locals outlive that call.
        QTimer::singleShot(0, [&] {
            AddWordDialog* d = shownDialog();
            QVERIFY(d);
            QCOMPARE(d->objectName(), QStringLiteral("addword"));
            auto* text = d->findChild<QLineEdit*>("Text1");
            auto* special = d->findChild<QPushButton*>("Command3");
            QVERIFY(!special->isHidden());
            // Without its leading space the entry is a single character and a digit, so it breaks
            // both parts of the rule in the message.
            QTest::keyClicks(text, " 7");
            QTest::keyClick(text, Qt::Key_Return); // refused; the dialog stays
            QVERIFY(d->isVisible());
            QVERIFY(d->word().isEmpty());

            // The letters, then their case; a letter goes into the box.
            QVERIFY(d->panel().label(5)->isHidden());
            // The first click only reveals the letters, still in lower case. From then on the
            // caption names the case that the next click will switch to.
            QTest::mouseClick(special, Qt::LeftButton);
            QVERIFY(!d->panel().label(5)->isHidden());
            QCOMPARE(special->text(), QStringLiteral("Upper Case"));
            QTest::mouseClick(special, Qt::LeftButton);
            QCOMPARE(special->text(), QStringLiteral("Lower Case"));
            // ß has no single-character capital, so it stays as it is while its neighbours change.
            QCOMPARE(d->panel().label(4)->text(), QString::fromUtf8("ß"));
            text->setText(" gar");
            QTest::mouseClick(d->panel().label(5), Qt::LeftButton);
            // The box keeps the leading space as typed; it is gone only from the word that
            // enterWord returns.
            QCOMPARE(text->text(), QString::fromUtf8(" garÇ"));
            ran = true;
            // Accepting ends the dialog and lets enterWord return, so this has to be the last step
            // of the script.
            QTest::mouseClick(d->findChild<QPushButton*>("Command1"), Qt::LeftButton);
        });
        QCOMPARE(enterWord(env.state, env.services), std::optional(QString::fromUtf8("garÇ")));
        QVERIFY(ran);
        QVERIFY(env.dialogs.allShown());
    }

    // "cat" would be a valid word, so the empty result comes from Cancel and not from a refused
    // entry.
    void entryCancelled() {
        TestEnv env;
        QTimer::singleShot(0, [&] {
            AddWordDialog* d = shownDialog();
            QVERIFY(d);
            QVERIFY(d->findChild<QPushButton*>("Command3")->isHidden());
            QTest::keyClicks(d->findChild<QLineEdit*>("Text1"), "cat");
            QTest::mouseClick(d->findChild<QPushButton*>("Command2"), Qt::LeftButton);
        });
        QCOMPARE(enterWord(env.state, env.services), std::nullopt);
    }

    // In palette mode the text box and the accept button are not created at all, rather than
    // hidden. Letters leave through characterChosen instead.
    void paletteHandsOutLetters() {
        TestEnv env;
        AddWordDialog palette(env.state, env.services, AddWordDialog::Mode::Palette);
        QVERIFY(!palette.findChild<QLineEdit*>("Text1"));
        QVERIFY(!palette.findChild<QPushButton*>("Command1"));
        QCOMPARE(palette.findChild<QLabel*>("Label1")->text(),
                 QStringLiteral("Click on any Letter"));
        QCOMPARE(palette.findChild<QPushButton*>("Command2")->text(), QStringLiteral("Exit"));
        QVERIFY(palette.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        palette.show();
        QSignalSpy chosen(&palette, &AddWordDialog::characterChosen);
        // Counting from 0 in àäáâßçé, label 6 is é.
        Label* e = palette.panel().label(6);
        QTest::mousePress(e, Qt::LeftButton);
        QCOMPARE(face(e), QColor(255, 255, 192));
        QTest::mouseRelease(e, Qt::LeftButton);
        QCOMPARE(face(e), QColor(192, 192, 192));
        QTest::mouseClick(palette.findChild<QPushButton*>("Command3"), Qt::LeftButton);
        QTest::mouseClick(e, Qt::LeftButton);
        // The separate press and release count as one choice and the later click as the second.
        // The case button in between turns é (0xE9) into É (0xC9).
        QCOMPARE(chosen.size(), 2);
        QCOMPARE(chosen.at(0).at(0).value<QChar>(), QChar(0xE9));
        QCOMPARE(chosen.at(1).at(0).value<QChar>(), QChar(0xC9));
        QTest::mouseClick(palette.findChild<QPushButton*>("Command2"), Qt::LeftButton);
        QVERIFY(!palette.isVisible());
    }

    // Covers the options for a palette whose letters can be spent: capitals from the start, no
    // case button, a chosen letter that stays pressed, and an exit that only hides.
    void findTheWordPalette() {
        TestEnv env;
        AddWordDialog palette(
            env.state, env.services, AddWordDialog::Mode::Palette, nullptr,
            {.capitals = true, .caseButton = false, .holdPressed = true, .hideOnExit = true});
        QVERIFY(palette.findChild<QPushButton*>("Command3")->isHidden());
        palette.show();
        QSignalSpy chosen(&palette, &AddWordDialog::characterChosen);
        Label* a = palette.panel().label(0);
        QCOMPARE(a->text(), QString::fromUtf8("À"));
        QTest::mouseClick(a, Qt::LeftButton);
        QTest::mouseClick(a, Qt::LeftButton); // spent: stays yellow, ignored
        QCOMPARE(chosen.size(), 1);
        QCOMPARE(face(a), QColor(255, 255, 192));
        // Puts spent letters back to the resting grey.
        palette.resetLetters();
        QCOMPARE(face(a), QColor(192, 192, 192));
        // Exit hides the palette for the next word.
        QTest::mouseClick(palette.findChild<QPushButton*>("Command2"), Qt::LeftButton);
        QVERIFY(palette.isHidden());
        // Exit must not count as closing here, or the same palette could not serve the next word.
        QVERIFY(!palette.isClosing());
    }
};

// The tests create widgets, so the main function has to set up a full QApplication.
QTEST_MAIN(TestAddWordDialog)
#include "TestAddWordDialog.moc"
