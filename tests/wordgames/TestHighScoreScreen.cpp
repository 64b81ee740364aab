// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "HighScoreScreen.h"
#include "HighScoreTable.h"
#include "ListItems.h"
#include "ScriptedServices.h"
#include "WhenShown.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

// Builds the high score dialog over a scratch TestEnv and checks what it shows, where its parts
// lie and how it closes. The activity in the state decides which file is read, the heading and the
// window colour, so each test sets it before the dialog or enterHighScore runs. The lists are
// filled by the constructor, which means a test's score file and expected messages have to be in
// place before that. The last test comes in through enterHighScore, which shows the dialog itself.
class TestHighScoreScreen : public QObject {
    Q_OBJECT
  private slots:
    void showsTheGamesTable() {
        TestEnv env;
        env.state.activity = Activity::FindTheWord;
        // The second name holds a comma, so the file keeps it in double quotes. The list must show
        // it whole and without the quotes.
        env.write(QStringLiteral("Hiscore2.lst"),
                  " 90          Ann\r\n 80          \"Lee, Bo\"\r\n 41          Cy\r\n"
                  " 0           ****\r\n 0           ****\r\n 0           ****\r\n");
        // A row for the other game: if the wrong file were read, 5 and Jumbler would turn up
        // instead of 90 and Ann.
        env.write(QStringLiteral("Hiscore.lst"), " 5           Jumbler\r\n");
        HighScoreScreen screen(env.state, env.services);
        QCOMPARE(screen.objectName(), QStringLiteral("hiscor"));
        QCOMPARE(screen.windowTitle(), QStringLiteral("High Scores Table"));
        QCOMPARE(screen.findChild<QLabel*>("Label8(0)")->text(), QStringLiteral("Find the Word"));
        QCOMPARE(screen.palette().color(QPalette::Window), QColor(128, 0, 128));
        auto* scores = screen.findChild<QListWidget*>("List1");
        auto* names = screen.findChild<QListWidget*>("List2");
        QCOMPARE(items(scores), (QStringList{"90", "80", "41", "0", "0", "0"}));
        QCOMPARE(items(names), (QStringList{"Ann", "Lee, Bo", "Cy", "****", "****", "****"}));

        screen.show();
        // The click lands near the top of the list, where the names start, and must select
        // nothing: the lists are for reading only.
        QTest::mouseClick(names->viewport(), Qt::LeftButton, {}, QPoint(10, 5));
        QCOMPARE(names->selectedItems().size(), 0);
        QTest::mouseClick(screen.findChild<QPushButton*>("OK"), Qt::LeftButton);
        QVERIFY(!screen.isVisible());
        QCOMPARE(screen.result(), int(QDialog::Accepted));
    }

    // Qt Test calls the slot ending in _data first, then runs the test of the same name once for
    // each row.
    void okIsWhollyInsideTheWindow_data() {
        QTest::addColumn<QSize>("display");
        QTest::newRow("1024x768") << QSize(1024, 768);
        QTest::newRow("1920x1080") << QSize(1920, 1080);
    }
    void okIsWhollyInsideTheWindow() {
        QFETCH(QSize, display);
        TestEnv env;
        env.desktop.display = display;
        env.state.activity = Activity::WordJumble;
        env.write(QStringLiteral("Hiscore.lst"), QByteArray(" 0           ****\r\n").repeated(6));
        HighScoreScreen screen(env.state, env.services);
        const QRect ok = screen.findChild<QPushButton*>("OK")->geometry();
        // QRect::bottom() is the last pixel row inside the rectangle. In a window 100 high the
        // button may reach row 97 at most, which leaves rows 98 and 99 clear below it.
        QVERIFY(ok.bottom() < screen.height() - 2);
        QVERIFY(screen.findChild<QListWidget*>("List1")->geometry().bottom() < ok.top());
    }

    void emptyTableSaysSo() {
        TestEnv env;
        env.state.activity = Activity::WordJumble;
        env.write(QStringLiteral("Hiscore.lst"), QByteArray());
        // Queued before the dialog is built, because the message comes up during construction.
        env.dialogs.expect(QStringLiteral("There are no High Scores."));
        HighScoreScreen screen(env.state, env.services);
        QVERIFY(env.dialogs.allShown());
        QCOMPARE(screen.findChild<QLabel*>("Label8(0)")->text(), QStringLiteral("Word Jumble"));
        QCOMPARE(screen.palette().color(QPalette::Window), QColor(128, 0, 0));
        QCOMPARE(screen.findChild<QListWidget*>("List1")->count(), 0);
        QCOMPARE(screen.findChild<QListWidget*>("List2")->count(), 0);
    }

    void enteredScoreShowsTheTable() {
        TestEnv env;
        env.state.activity = Activity::FindTheWord;
        env.dialogs.expectInput(QStringLiteral("Type in your first name"), QStringLiteral("Bob"));
        QStringList seen;
        // Set up before the score is entered, since the dialog opens inside enterHighScore. The
        // names are copied while it is up, then OK is clicked to close it.
        whenShown<HighScoreScreen>([&](HighScoreScreen* shown) {
            seen = items(shown->findChild<QListWidget*>("List2"));
            QTest::mouseClick(shown->findChild<QPushButton*>("OK"), Qt::LeftButton);
        });
        QVERIFY(enterHighScore(env.state, env.services, 37));
        QCOMPARE(seen.value(0), QStringLiteral("Bob"));
        QVERIFY(env.read(QStringLiteral("Hiscore2.lst"))
                    .startsWith(QByteArray(" 37 ") + QByteArray(10, ' ') + "Bob\r\n"));
    }
};

QTEST_MAIN(TestHighScoreScreen)
#include "TestHighScoreScreen.moc"
