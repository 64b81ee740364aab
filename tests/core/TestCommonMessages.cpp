// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommonMessages.h"
#include "ScriptedServices.h"

#include <QTest>

// Tests the shared message helpers and the gate in front of the desktop's web opener. Scripted
// dialogs record each message with its icon and title, and a scripted desktop records the
// addresses handed to it, so no real window or browser is involved.
class TestCommonMessages : public QObject {
    Q_OBJECT
  private slots:
    void standardMessages() {
        TestEnv env;
        env.dialogs.expect("You must select a name or wordlist first!");
        showSelectFirst(env.dialogs);
        env.dialogs.expect("Unable to open/save data file.");
        showDataFileError(env.dialogs);
        // Messages are recorded in the order shown: index 0 is the selection reminder, index 1 the
        // data file error.
        QCOMPARE(env.dialogs.messages[0].icon, msg::Icon::Exclamation);
        QVERIFY(env.dialogs.messages[0].title.isEmpty());
        QCOMPARE(env.dialogs.messages[1].icon, msg::Icon::Exclamation);
        QCOMPARE(env.dialogs.messages[1].title, QString(" Error"));
    }

    void onlyWebAddressesAreOpened_data() {
        QTest::addColumn<QString>("target");
        QTest::addColumn<bool>("handedOver");
        QTest::newRow("the lists page") << kSpellingListsPage << true;
        QTest::newRow("http") << "http://example.org/lists" << true;
        QTest::newRow("file") << "file:///etc/passwd" << false;
        QTest::newRow("program") << "/usr/bin/xterm" << false;
        QTest::newRow("javascript") << "javascript:alert(1)" << false;
        // The right scheme is not enough; an address without a host is refused too.
        QTest::newRow("no host") << "https://" << false;
        QTest::newRow("empty") << "" << false;
    }
    void onlyWebAddressesAreOpened() {
        QFETCH(QString, target);
        QFETCH(bool, handedOver);
        TestEnv env;
        if (!handedOver)
            env.dialogs.expect("Web page could not be opened");
        QCOMPARE(openWithDesktop(env.desktop, env.dialogs, target), handedOver);
        // A refused target must never reach the desktop, so the list stays empty as well as the
        // result being false.
        QCOMPARE(env.desktop.openedUrls.size(), handedOver ? 1 : 0);
        QVERIFY(env.dialogs.allShown());
    }

    void desktopRefusalIsReported() {
        TestEnv env;
        // The address itself is acceptable here, so the message can only come from the desktop's
        // failure.
        env.desktop.openSucceeds = false;
        env.dialogs.expect("Web page could not be opened");
        QVERIFY(!openWithDesktop(env.desktop, env.dialogs, kSpellingListsPage));
        QCOMPARE(env.dialogs.messages.value(0).icon, msg::Icon::Exclamation);
    }
};

// Only scripted services are used, so no graphical application object is needed.
QTEST_GUILESS_MAIN(TestCommonMessages)
#include "TestCommonMessages.moc"
