// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Controls.h"
#include "HelpViewer.h"
#include "ScriptedServices.h"
#include "WhenShown.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

// The viewer loads its file while it is being built, so each test first writes the file and sets
// helpTopic, and then makes the viewer. Labels and lists are reached by object name, and renaming
// one breaks these tests.
class TestHelpViewer : public QObject {
    Q_OBJECT
    static void clickRow(QListWidget* list, int row) {
        // An item's rectangle is given in the viewport's coordinates, so the click goes to the
        // viewport and not to the list around it. A row that doesn't exist is reported here, but
        // the failed check leaves only this helper by default.
        QListWidgetItem* item = list->item(row);
        QVERIFY(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(item).center());
    }
    // The name must belong to a Label in the viewer, as the result of findChild is used unchecked.
    static QString shown(HelpViewer& v, const char* name) {
        return v.findChild<Label*>(name)->text();
    }
  private slots:
    void clickingARowShowsItsEntry() {
        TestEnv env;
        env.write("spelhelp.hyp", "One\r\nfirst\r\n\"\r\nTwo\r\nline a\r\n\r\nline b\r\n\"\r\n"
                                  "Empty\r\n\"\r\n");
        // Topic 2 reads spelhelp.hyp, the file just written.
        env.state.helpTopic = 2;
        HelpViewer viewer(env.state, env.services);
        viewer.show();
        QCOMPARE(viewer.objectName(), QString("ezhelp"));
        QVERIFY(!viewer.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
        QCOMPARE(shown(viewer, "Label3"), QString("Tarnwick's Spelling and Word Games v3.2"));
        // Until a row is clicked, the text pane holds this prompt.
        QCOMPARE(shown(viewer, "Label6"), QString("Click on an index item for help."));
        auto* list = viewer.findChild<QListWidget*>("List1");
        QCOMPARE(list->count(), 3);
        QCOMPARE(list->item(0)->text(), QString("One"));
        QCOMPARE(list->item(2)->text(), QString("Empty"));

        clickRow(list, 1);
        QCOMPARE(shown(viewer, "Label5"), QString("Two"));
        // The file's CR LF pairs are shown as single line feeds, and the empty line between the
        // two stays.
        QCOMPARE(shown(viewer, "Label6"), QString("line a\n\nline b\n"));
        // An entry without text must empty the pane, or the text of "Two" would stand under the
        // title "Empty".
        clickRow(list, 2);
        QCOMPARE(shown(viewer, "Label5"), QString("Empty"));
        QCOMPARE(shown(viewer, "Label6"), QString());
        QVERIFY(env.dialogs.messages.isEmpty());
    }

    // Row 0 is clicked but the second entry's text appears: the row leads to an entry by its
    // title, and of two equal titles the later one wins.
    void duplicateTitlesShowTheLastEntry() {
        TestEnv env;
        env.write("findword.hyp", "Same\r\nfirst\r\n\"\r\nSame\r\nsecond\r\n\"\r\n");
        env.state.helpTopic = 3;
        HelpViewer viewer(env.state, env.services);
        viewer.show();
        clickRow(viewer.findChild<QListWidget*>("List1"), 0);
        QCOMPARE(shown(viewer, "Label6"), QString("second\n"));
    }

    void missingFileShowsTheErrorAndAnEmptyIndex() {
        TestEnv env;
        env.state.helpTopic = 4;
        // Lined up before the viewer is made, since the message comes from the constructor and not
        // from show().
        env.dialogs.expect("Error loading help file.");
        HelpViewer viewer(env.state, env.services);
        QVERIFY(env.dialogs.allShown());
        QCOMPARE(env.dialogs.messages.value(0).icon, msg::Icon::None);
        QCOMPARE(env.dialogs.messages.value(0).buttons, msg::OkOnly);
        QCOMPARE(env.dialogs.messages.value(0).title, QString());
        QCOMPARE(viewer.findChild<QListWidget*>("List1")->count(), 0);
    }

    void unfinishedImportHelpKeepsWhatWasReadWithoutPasswordEntry() {
        TestEnv env;
        env.write("import.hyp", "How\r\nsteps\r\n\"\r\nMore\r\nhalf\r\n");
        env.state.helpTopic = 6;
        env.dialogs.expect("Error loading help file.");
        HelpViewer viewer(env.state, env.services);
        auto* list = viewer.findChild<QListWidget*>("List1");
        // Two rows, the finished entry and the half one. A third would mean that the password
        // entry was added after a bad read.
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->item(1)->text(), QString("More"));
    }

    void importHelpEndsWithThePasswordEntry() {
        TestEnv env;
        env.write("import.hyp", "How\r\nsteps\r\n\"\r\n");
        env.state.helpTopic = 6;
        HelpViewer viewer(env.state, env.services);
        viewer.show();
        auto* list = viewer.findChild<QListWidget*>("List1");
        QCOMPARE(list->count(), 2);
        QCOMPARE(list->item(1)->text(), QString("Import Password"));
        // The added entry is clicked and shown like any entry from the file, its empty line
        // included.
        clickRow(list, 1);
        QVERIFY(shown(viewer, "Label6").endsWith("\n\nPlease enter the following: 580316"));
    }

    // Topic 1, the one the chooser opens, stays above other windows, as the chooser itself does.
    // Topic 2 is checked above not to.
    void overviewStaysOnTop() {
        TestEnv env;
        env.write("wordhelp.hyp", "A\r\n\"\r\n");
        env.state.helpTopic = 1;
        HelpViewer viewer(env.state, env.services);
        QVERIFY(viewer.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    }

    void okAndEscapeClose() {
        TestEnv env;
        env.write("Start.hyp", "A\r\n\"\r\n");
        env.state.helpTopic = 5;
        HelpViewer viewer(env.state, env.services);
        viewer.show();
        QTest::mouseClick(viewer.findChild<QPushButton*>("Command1"), Qt::LeftButton);
        QVERIFY(!viewer.isVisible());

        // The first viewer is closed by now, so Escape gets a new one to close.
        HelpViewer again(env.state, env.services);
        again.show();
        QTest::keyClick(&again, Qt::Key_Escape);
        QVERIFY(!again.isVisible());
    }

    // Every entry of the shipped help files reads without scrolling on a common display: its
    // text fits the pane, its title the frame it stands over, and the index shows each title
    // whole without a scroll bar. A too-long entry written later fails here.
    void shippedEntriesFitTheViewer_data() {
        QTest::addColumn<QSize>("display");
        QTest::newRow("1024x768") << QSize(1024, 768);
        QTest::newRow("800x600") << QSize(800, 600);
        QTest::newRow("1920x1080") << QSize(1920, 1080);
    }
    void shippedEntriesFitTheViewer() {
        QFETCH(QSize, display);
        const QDir data(qEnvironmentVariable("TW_SOURCE_DIR") + "/data");
        for (int topic = 1; topic <= 6; ++topic) {
            TestEnv env;
            // Set before the viewer is built, so that it is laid out for this display.
            env.desktop.display = display;
            const QString name = helpFileName(topic);
            QFile file(data.filePath(name));
            QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(name));
            // The shipped file is copied into the test folder, which is where the viewer looks for
            // it.
            env.write(name, file.readAll());
            env.state.helpTopic = topic;
            HelpViewer viewer(env.state, env.services);
            viewer.show();
            // Sizes and scroll ranges are only worth measuring once the window is really on
            // screen. The processEvents below then lets any layout work still queued finish.
            QVERIFY(QTest::qWaitForWindowExposed(&viewer));
            auto* list = viewer.findChild<QListWidget*>("List1");
            auto* title = viewer.findChild<Label*>("Label5");
            auto* frame = viewer.findChild<Label*>("Label2");
            auto* text = viewer.findChild<Label*>("Label6");
            QVERIFY(list->count() >= 3);
            QCoreApplication::processEvents();
            // A scroll bar whose maximum is 0 has nowhere to scroll, so all rows fit, both in
            // height and in width.
            QVERIFY2(list->verticalScrollBar()->maximum() == 0, qPrintable(name));
            QVERIFY2(list->horizontalScrollBar()->maximum() == 0, qPrintable(name));
            for (int row = 0; row < list->count(); ++row) {
                QListWidgetItem* item = list->item(row);
                // Raises the click signal directly, which spares a mouse click at a worked-out
                // position for each row.
                emit list->itemClicked(item);
                const QString where = name + ": " + item->text();
                QCOMPARE(title->text(), item->text());
                // Compares right edges, so a title that is too long shows up as sticking out past
                // the frame.
                QVERIFY2(title->geometry().right() <= frame->geometry().right(), qPrintable(where));
                // heightForWidth gives the height the wrapped text would take at the pane's
                // present width. If it comes to 420 in a pane of 400, the test fails and the
                // message ends in "needs 420 of 400 pixels".
                QVERIFY2(text->heightForWidth(text->width()) <= text->height(),
                         qPrintable(where + QString(" needs %1 of %2 pixels")
                                                .arg(text->heightForWidth(text->width()))
                                                .arg(text->height())));
            }
        }
    }

    void openHelpSetsTheTopicAndShowsModally() {
        TestEnv env;
        env.write("jumword.hyp", "Jumble\r\ntext\r\n\"\r\n");
        // A value no list can have, so the last check also fails if the viewer was never shown.
        int rows = -1;
        // Arranged before openHelp, which doesn't return until the viewer is closed. The rows are
        // counted first, while the viewer still exists, and the click on OK then lets openHelp go
        // on.
        whenShown<HelpViewer>([&](HelpViewer* viewer) {
            rows = viewer->findChild<QListWidget*>("List1")->count();
            QTest::mouseClick(viewer->findChild<QPushButton*>("Command1"), Qt::LeftButton);
        });
        openHelp(env.state, env.services, 4);
        QCOMPARE(env.state.helpTopic, 4);
        QCOMPARE(rows, 1);
    }
};

// Widgets are built and shown here, so the test needs a full QApplication.
QTEST_MAIN(TestHelpViewer)
#include "TestHelpViewer.moc"
