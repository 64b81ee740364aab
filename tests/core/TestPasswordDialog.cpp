// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Password.h"
#include "PasswordDialog.h"
#include "ScriptedServices.h"
#include "SettingsFile.h"
#include "WhenShown.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {
// Types text into the next password dialog, then ends it with key (Enter) or a button.
void answerSoon(const QString& text, const QString& button = {}) {
    // The dialog blocks its caller, so the answer is arranged beforehand and runs once the dialog
    // is on screen. answerSoon has returned by then, which is why text and button are captured by
    // value.
    whenShown<PasswordDialog>([text, button](PasswordDialog* dialog) {
        auto* box = dialog->findChild<QLineEdit*>("Text1");
        QVERIFY(box->text().isEmpty());
        QTest::keyClicks(box, text);
        // What is typed shows as one "*" a character.
        QCOMPARE(box->echoMode(), QLineEdit::Password);
        QCOMPARE(box->displayText(), QString(text.size(), '*'));
        // An empty button name stands for pressing Enter in the box.
        if (!button.isEmpty())
            QTest::mouseClick(dialog->findChild<QPushButton*>(button), Qt::LeftButton);
        else
            QTest::keyClick(box, Qt::Key_Return);
    });
}

// Imitates a new start of the program: only the folder is carried over and the rest is read from
// disk, so what the result holds was really saved. The folder has to be set before loading.
AppState restarted(TestEnv& env) {
    AppState fresh;
    fresh.programFolder = env.state.programFolder;
    SettingsFile(fresh).loadSettings();
    return fresh;
}
} // namespace

// Tests the password dialog through its public ways in: askPassword directly, and guardMenu with a
// PasswordDialogGuard that shows the real dialog. In both cases answerSoon must be called first,
// once per expected dialog, and the outcome is read from the result, the state and the settings
// file.
class TestPasswordDialog : public QObject {
    Q_OBJECT
  private slots:
    void looksAsDesigned() {
        TestEnv env;
        // A fixed screen size makes the expected position predictable.
        env.desktop.display = {1024, 768};
        PasswordDialog dialog(env.state, env.services);
        QCOMPARE(dialog.objectName(), QString("passentr"));
        QCOMPARE(dialog.windowTitle(), QString("Password"));
        QCOMPARE(dialog.findChild<QLabel*>("Label3")->text(),
                 QString("Names and data are password protected."));
        QCOMPARE(dialog.findChild<QLabel*>("Label2")->text(),
                 QString("Please enter the password:"));
        QCOMPARE(dialog.findChild<QPushButton*>("Command2")->text(), QString("OK"));
        QCOMPARE(dialog.findChild<QPushButton*>("Command1")->text(), QString("Cancel"));
        // Both coordinates come from the width by whole-number division: 1024 / 16 = 64 and 1024 /
        // 50 = 20.
        QCOMPARE(dialog.pos(), QPoint(1024 / 16, 1024 / 50));
    }

    void entries_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("button"); // empty: Enter in the box
        QTest::addColumn<bool>("accepted");
        QTest::addColumn<QString>("message");
        QTest::newRow("right, Enter") << "Tiger42"
                                      << "" << true << "";
        // Stored as "tiger42" and typed in capitals: case makes no difference.
        QTest::newRow("other case, OK") << "TIGER42"
                                        << "Command2" << true << "";
        QTest::newRow("wrong") << "tiger43"
                               << "Command2" << false << "Sorry, wrong password.";
        // An empty entry gets the same message as a wrong one.
        QTest::newRow("empty") << ""
                               << "" << false << "Sorry, wrong password.";
        // The password typed is right, so only the Cancel button can be the reason for the
        // refusal.
        QTest::newRow("cancel says nothing") << "Tiger42"
                                             << "Command1" << false << "";
    }
    void entries() {
        QFETCH(QString, typed);
        QFETCH(QString, button);
        QFETCH(bool, accepted);
        QFETCH(QString, message);
        TestEnv env;
        env.state.passwordProtected = true;
        env.state.storedPassword = password::hash("tiger42");
        // Starting from accepted shows that a failed attempt clears the flag and does not merely
        // leave it unset.
        env.state.passwordAccepted = true; // a wrong entry or Cancel takes it back
        if (!message.isEmpty())
            env.dialogs.expect(message);
        answerSoon(typed, button);
        QCOMPARE(askPassword(env.state, env.services), accepted);
        QCOMPARE(env.state.passwordAccepted, accepted);
        if (!message.isEmpty())
            QCOMPARE(env.dialogs.messages.value(0).icon, msg::Icon::Exclamation);
        // The settings file was never written, so there is nothing to read.
        QVERIFY(env.read("spelopt.dat").isEmpty()); // a hashed password needs no rewrite
    }

    // Follows an old-form password from the settings file through one correct entry. The password
    // is then saved as a hash, the neighbouring settings survive, and the same password still
    // works after a restart.
    void oldScrambledPasswordOpensAndIsRewrittenAsHash() {
        TestEnv env;
        // "abc" scrambled is "BDF"; protection on.
        env.write("spelopt.dat", " 0 \r\n 1 \r\nBDF\r\n 1 \r\n 0 \r\n 1 \r\n");
        SettingsFile(env.state).loadSettings();
        QVERIFY(password::protectionOn(env.state));
        PasswordDialogGuard guard(env.state, env.services);
        // Scrambling "ABC" gives "BDF", the value on the third line of the file.
        answerSoon("ABC");
        QCOMPARE(password::guardMenu(env.state, guard), password::MenuGuard::OpenAfterAsking);
        QVERIFY(env.state.passwordAccepted);
        const QList<QByteArray> lines = env.read("spelopt.dat").split('\n');
        // Six lines, each with its line end, split into six parts and an empty seventh. Splitting
        // at the line feed leaves the carriage return on each part.
        QCOMPARE(lines.size(), 7);
        QVERIFY(!lines[2].contains("BDF"));
        QCOMPARE(lines[3], QByteArray(" 1 \r"));
        QCOMPARE(lines[1], QByteArray(" 1 \r"));
        const AppState fresh = restarted(env);
        QVERIFY(password::isHash(fresh.storedPassword));
        QCOMPARE(password::check("abc", fresh.storedPassword), password::Match::Right);
        // The old scrambled text must not have been hashed as though it were the password itself.
        QCOMPARE(password::check("BDF", fresh.storedPassword), password::Match::Wrong);
        // Accepted once: the next guarded menu opens without a question.
        QCOMPARE(password::guardMenu(env.state, guard), password::MenuGuard::Open);
    }

    // The guard asks again after each failure: first a wrong password, then the right one given up
    // with Cancel. Neither may open the menu or mark the password as accepted.
    void wrongPasswordKeepsTheMenuClosed() {
        TestEnv env;
        env.state.passwordProtected = true;
        env.state.storedPassword = password::hash("lion");
        PasswordDialogGuard guard(env.state, env.services);
        // One message is announced for two dialogs, because only the wrong entry produces one.
        env.dialogs.expect("Sorry, wrong password.");
        answerSoon("tiger");
        QCOMPARE(password::guardMenu(env.state, guard), password::MenuGuard::Closed);
        answerSoon("lion", "Command1"); // Cancel: closed, no message
        QCOMPARE(password::guardMenu(env.state, guard), password::MenuGuard::Closed);
        QVERIFY(!env.state.passwordAccepted);
    }
};

QTEST_MAIN(TestPasswordDialog)
#include "TestPasswordDialog.moc"
