// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Password.h"
#include "PasswordDialog.h"
#include "PasswordScreen.h"
#include "ScriptedServices.h"
#include "SettingsFile.h"
#include "WhenShown.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {
// Every scripted password input in these tests is queued under this text.
const QString kPrompt = QStringLiteral("Please enter a memorable password.");
// The password is quoted as accepted, not as typed: the input " Zebra9 " is confirmed as 'Zebra9',
// with its outer spaces gone.
QString confirm(const QString& p) {
    return QStringLiteral("You have chosen '") + p + QStringLiteral("' as your password. OK?");
}
void click(QWidget* w) {
    QTest::mouseClick(w, Qt::LeftButton);
}
} // namespace

// Each test builds its own TestEnv, so state, folder and scripted dialogs start afresh. Answers to
// message and input boxes are queued in env.dialogs before the click that uses them. The password
// entry dialog is a real window instead, so a whenShown handler is registered before the call that
// opens it, and types and presses keys from inside that call.
class TestPasswordScreen : public QObject {
    Q_OBJECT
  private slots:
    // The whole road: protection switched on with a new password, the program restarted,
    // the password asked and accepted.
    void chosenPasswordSurvivesARestart() {
        TestEnv env;
        // Six lines, of which the third and fourth start empty. After saving, the fourth holds the
        // protection flag, and the third is checked for traces of the password.
        env.write("spelopt.dat", " 1 \r\n 0 \r\n\r\n\r\n 0 \r\n 0 \r\n");
        SettingsFile(env.state).loadSettings();
        {
            PasswordScreen screen(env.state, env.services);
            QCOMPARE(screen.objectName(), QString("configform"));
            QCOMPARE(screen.windowTitle(), QString("Password Protection"));
            screen.show();
            auto* choose = screen.findChild<QPushButton*>("Command1");
            QVERIFY(!choose->isEnabled());
            click(screen.findChild<QCheckBox*>("Check1"));
            QVERIFY(choose->isEnabled());
            QVERIFY(env.state.passwordProtected);
            // Three rounds are queued for one click: the space inside "Zebra 9" is refused, the
            // first "Zebra9" is answered No, and the last is accepted once its outer spaces are
            // trimmed. The order of the queue is the order in which the screen asks.
            env.dialogs.expectInput(kPrompt, "  Zebra 9 ");
            env.dialogs.expect("Please use letters and numbers only and leave no spaces.");
            env.dialogs.expectInput(kPrompt, "Zebra9");
            env.dialogs.expect(confirm("Zebra9"), msg::Button::No);
            env.dialogs.expectInput(kPrompt, " Zebra9 ");
            env.dialogs.expect(confirm("Zebra9"), msg::Button::Yes);
            click(choose);
            QCOMPARE(env.dialogs.inputTitles.value(0), QString("Password"));
            QCOMPARE(env.dialogs.messages.value(0).icon, msg::Icon::Exclamation);
            QCOMPARE(env.dialogs.messages.value(1).icon, msg::Icon::Question);
            // Choosing changes only the state in memory; the file is written when Command2 is
            // clicked below.
            QVERIFY(env.read("spelopt.dat").startsWith(" 1 \r\n 0 \r\n\r\n")); // not yet saved
            // Set by hand so that the check after Command2 shows the flag being cleared, not
            // merely never set.
            env.state.passwordAccepted = true;
            click(screen.findChild<QPushButton*>("Command2"));
            QVERIFY(!screen.isVisible());
            QVERIFY(!env.state.passwordAccepted);
        }
        // Six lines that each end in a newline split into seven parts, the last one empty.
        const QList<QByteArray> lines = env.read("spelopt.dat").split('\n');
        QCOMPARE(lines.size(), 7);
        QCOMPARE(lines[3], QByteArray(" 1 \r"));
        // Upper-casing the line first finds the plain password in whatever letter case it might
        // have been written.
        QVERIFY(!lines[2].toUpper().contains("ZEBRA"));

        TestEnv after; // the program again, on the same folder
        // Only the folder is carried over, so everything checked from here on must have come
        // through the file.
        after.state.programFolder = env.state.programFolder;
        SettingsFile(after.state).loadSettings();
        QVERIFY(password::protectionOn(after.state));
        QVERIFY(after.state.passwordProtectedSet);
        QCOMPARE(after.state.spellingPreference, 1);
        // This has to be registered before guardMenu runs, because the dialog is answered while
        // that call is still in progress.
        whenShown(QStringLiteral("passentr"), [](QWidget* dialog) {
            // Typed in lower case although "Zebra9" was chosen: matching ignores letter case.
            QTest::keyClicks(dialog->findChild<QLineEdit*>("Text1"), "zebra9");
            click(dialog->findChild<QPushButton*>("Command2"));
        });
        PasswordDialogGuard guard(after.state, after.services);
        QCOMPARE(password::guardMenu(after.state, guard), password::MenuGuard::OpenAfterAsking);
    }

    void choosing_data() {
        QTest::addColumn<QStringList>("answers"); // input answers; "?" marks a No to confirm
        QTest::addColumn<bool>("changed");
        QTest::newRow("cancel keeps the old") << QStringList{""} << false;
        // Three spaces trim to nothing and end the asking just as an empty answer does, without a
        // message.
        QTest::newRow("blank keeps the old") << QStringList{"   "} << false;
        QTest::newRow("No, then cancel") << QStringList{"Lion?", ""} << false;
        QTest::newRow("punctuation, then cancel") << QStringList{"li-on", ""} << false;
        QTest::newRow("letters and digits") << QStringList{"Lion2"} << true;
    }
    void choosing() {
        QFETCH(QStringList, answers);
        QFETCH(bool, changed);
        TestEnv env;
        // An old password must exist, or the rows that keep it would have nothing to compare with.
        env.state.storedPassword = password::hash("old");
        const QString before = env.state.storedPassword;
        for (QString a : answers) {
            // "Lion?" becomes the answer "Lion" with a No to its confirmation. The mark is removed
            // before queuing, since punctuation would be refused.
            const bool no = a.endsWith('?');
            a.remove('?');
            env.dialogs.expectInput(kPrompt, a);
            // An empty or blank answer brings up no message, so none is queued for it.
            if (a.trimmed().isEmpty())
                continue;
            if (a.contains('-'))
                env.dialogs.expect("Please use letters and numbers only and leave no spaces.");
            else
                env.dialogs.expect(confirm(a), no ? msg::Button::No : msg::Button::Yes);
        }
        choosePassword(env.state, env.dialogs);
        QCOMPARE(env.state.storedPassword != before, changed);
        // The loop strips marks from copies, so answers still holds the original text; its last
        // entry is the password that was accepted.
        if (changed)
            QCOMPARE(password::check(answers.last(), env.state.storedPassword),
                     password::Match::Right);
    }

    void okNeedsAPasswordWhenTicked() {
        TestEnv env;
        PasswordScreen screen(env.state, env.services);
        screen.show();
        // Ticked while no password is stored, which is the one state in which OK has to refuse.
        click(screen.findChild<QCheckBox*>("Check1"));
        env.dialogs.expect("Please select a password.");
        click(screen.findChild<QPushButton*>("Command2"));
        QVERIFY(screen.isVisible());
        QCOMPARE(env.dialogs.messages.value(0).icon, msg::Icon::Information);
        // The refused OK must not have saved anything, so the settings file is still empty or
        // absent.
        QVERIFY(env.read("spelopt.dat").isEmpty());
    }

    void switchingOffKeepsThePassword() {
        TestEnv env;
        env.state.passwordProtected = true;
        env.state.passwordProtectedSet = true;
        env.state.storedPassword = password::hash("owl");
        const QString stored = env.state.storedPassword;
        PasswordScreen screen(env.state, env.services); // loads ticked, without a message
        auto* check = screen.findChild<QCheckBox*>("Check1");
        QVERIFY(check->isChecked());
        screen.show();
        click(check);
        QVERIFY(!env.state.passwordProtected);
        // The box is clicked three times: off, on, off. Only ticking it again with a password
        // already stored brings this message, so it is queued after the first click.
        env.dialogs.expect("Click OK to use your current password. Otherwise, choose another.");
        click(check);
        click(check);
        click(screen.findChild<QPushButton*>("Command2"));
        // The fourth line is the protection flag, now 0, while the stored password below is
        // unchanged.
        QCOMPARE(env.read("spelopt.dat").split('\n').value(3), QByteArray(" 0 \r"));
        QCOMPARE(env.state.storedPassword, stored);
    }

    void protectionScreenAsksEveryTime() {
        TestEnv env;
        env.state.passwordProtected = true;
        env.state.storedPassword = password::hash("owl");
        // Already accepted, yet the password dialog must still appear: this screen does not rely
        // on an earlier answer.
        env.state.passwordAccepted = true;
        QStringList seen;
        // The inner wait is set up before Return is pressed, because openPasswordProtection goes
        // straight on to configform within the same call once the password is right.
        whenShown(QStringLiteral("passentr"), [&seen](QWidget* dialog) {
            seen << dialog->objectName();
            whenShown(QStringLiteral("configform"), [&seen](QWidget* options) {
                seen << options->objectName();
                options->close();
            });
            QTest::keyClicks(dialog->findChild<QLineEdit*>("Text1"), "owl");
            QTest::keyClick(dialog->findChild<QLineEdit*>("Text1"), Qt::Key_Return);
        });
        openPasswordProtection(env.state, env.services);
        // The order matters as much as the names: the password is asked before the options appear.
        QCOMPARE(seen, (QStringList{"passentr", "configform"}));

        env.dialogs.expect("Sorry, wrong password.");
        whenShown(QStringLiteral("passentr"), [](QWidget* dialog) {
            auto* box = dialog->findChild<QLineEdit*>("Text1");
            QTest::keyClicks(box, "cat");
            QTest::keyClick(box, Qt::Key_Return);
        });
        openPasswordProtection(env.state, env.services); // no configform after a wrong one
    }
};

QTEST_MAIN(TestPasswordScreen)
#include "TestPasswordScreen.moc"
