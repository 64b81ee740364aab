// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Controls.h"
#include "ExerciseScreen.h"
#include "ListItems.h"
#include "ResultsScreen.h"
#include "ScriptedHome.h"
#include "ScriptedServices.h"
#include "ScriptedShell.h"
#include "SoundPlayer.h"
#include "SpellingExercise.h"
#include "SpellingFixtures.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

namespace {

// Everything a ResultsScreen is built from, held in one place for the length of a test. Member
// order matters: sound is initialised from env, and spellingScreen refers into home, so each must
// come after what it uses. Tests declare the screen after this struct, so the screen is destroyed
// before the objects it was given.
struct Results {
    TestEnv env;
    SoundPlayer sound{env.state, env.services};
    ScriptedShell shell;
    ScriptedHome home;
    QWidget& spellingScreen = home.window;
    ExerciseResults results;

    /// A finished run: words got wrong with what was typed ("word=answer").
    Results(int mode, const QStringList& wrong, int runSize) {
        // The name goes into both the shared state and the results. The heading follows
        // displayName: groupHeadingHasNoName clears that one alone and the name goes from the
        // text.
        env.state.currentName = QStringLiteral("Tom");
        results.person = QStringLiteral("Tom");
        results.displayName = QStringLiteral("Tom");
        results.mode = ExerciseMode(mode);
        results.runSize = runSize;
        // Only the first "=" splits an entry, and blanks are kept: "dog= dgo" becomes the word
        // "dog" with the answer " dgo", and "cat=" becomes "cat" with an empty answer, which is
        // how the learning rows are written.
        for (const QString& w : wrong)
            results.wrong.append(
                {w.section(QLatin1Char('='), 0, 0), w.section(QLatin1Char('='), 1)});
        // As the run leaves it while its results show.
        home.resultsOpen = true;
    }
};

} // namespace

// Each slot builds its own Results and screen, so nothing carries over from one test to the next.
// A slot whose name ends in _data supplies the rows for the slot of the same name without that
// ending.
class TestResultsScreen : public QObject {
    Q_OBJECT
  private slots:
    // Mode is 0 for learning, 1 for practice and 2 for a test. The rows pair each mode with an
    // empty and a non-empty wrong list, because the mode alone changes the lower text when all is
    // right, while a wrong list also brings in the list, the buttons and sometimes the note.
    void layouts_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QStringList>("wrong");
        QTest::addColumn<int>("runSize");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("below"); // Label2 when nothing was wrong, else Label3
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<bool>("note");

        const QString allRight =
            QStringLiteral("Well done Tom!\r\nYou got all your spellings right.");
        QTest::newRow("practice, all right")
            << 1 << QStringList() << 5 << allRight << "Maybe you are ready\r\nto be tested!"
            << QStringList() << false;
        QTest::newRow("learning, all right")
            << 0 << QStringList() << 5 << allRight << "Maybe you are ready\r\nto go on to practice!"
            << QStringList() << false;
        QTest::newRow("test, all right")
            << 2 << QStringList() << 5 << allRight << "Maybe you are ready\r\nto be tested again!"
            << QStringList() << false;
        // A 14-letter word with its 12-letter answer still shares one line here. The leading blank
        // in " dgo" must survive into the brackets, so that the child sees exactly what was typed.
        QTest::newRow("practice")
            << 1 << QStringList{"cat=kat", "encyclopaedias=encyclopedia", "dog= dgo"} << 5
            << "Here are the words that\r\nyou got wrong: "
            << "Try to learn them before\r\nyou test yourself!"
            << QStringList{"cat  (kat)", "encyclopaedias  (encyclopedia)", "dog  ( dgo)"} << true;
        // With one letter more in the word, 15 against 14, and again a 12-letter answer, the entry
        // is split: the word on one line and the bracketed answer on the next.
        QTest::newRow("practice, long word")
            << 1 << QStringList{"extraordinarily=extrordinary"} << 5
            << "Here are the words that\r\nyou got wrong: "
            << "Try to learn them before\r\nyou test yourself!"
            << QStringList{"extraordinarily", "(extrordinary)"} << true;
        // Learning keeps no typed answers, so there are no brackets, no second line even for the
        // long word, and no note about brackets.
        QTest::newRow("learning") << 0 << QStringList{"cat=", "extraordinarily="} << 5
                                  << "Here are the words that\r\nyou got wrong: "
                                  << "Try to learn them before\r\nyou test yourself!"
                                  << QStringList{"cat", "extraordinarily"} << false;
        // The percentage counts against the run size and not the list: 5 wrong out of 20 leaves 15
        // right, which is 75%. Among these rows only the test states a percentage.
        QTest::newRow("test of 20 with 5 wrong")
            << 2 << QStringList{"a1=x", "a2=x", "a3=x", "a4=x", "a5=x"} << 20 << "Test Result"
            << "You got  75%  of your spellings right - these are the ones you got wrong:"
            << QStringList{"a1  (x)", "a2  (x)", "a3  (x)", "a4  (x)", "a5  (x)"} << true;
    }
    void layouts() {
        QFETCH(int, mode);
        QFETCH(QStringList, wrong);
        QFETCH(int, runSize);
        QFETCH(QString, heading);
        QFETCH(QString, below);
        QFETCH(QStringList, lines);
        QFETCH(bool, note);
        Results r(mode, wrong, runSize);
        ResultsScreen screen(r.results, r.env.state, r.env.services, r.sound, r.shell, &r.home);
        // The screen must be shown before the checks below, since Qt reports child widgets as not
        // visible while their window is hidden.
        screen.show();
        QCOMPARE(screen.objectName(), QStringLiteral("displaywrong"));
        QCOMPARE(screen.findChild<QLabel*>("Label1")->text(), heading);
        auto* list = screen.findChild<QListWidget*>("List1");
        auto* again = screen.findChild<QPushButton*>("Command1");
        auto* print = screen.findChild<QPushButton*>("Command2");
        QCOMPARE(screen.findChild<QLabel*>("Label4")->isVisible(), note);
        // An empty list and a filled one use different labels for the lower text, so the expected
        // text is looked up in Label2 here and in Label3 in the other branch.
        if (wrong.isEmpty()) {
            QCOMPARE(screen.findChild<QLabel*>("Label2")->text(), below);
            QVERIFY(!list->isVisible() && !print->isVisible());
            // Nothing to spell again, by mouse or keyboard.
            QVERIFY(!again->isVisible() && !again->isEnabled());
            // This is an integer division giving 226, so the window may be at most 225 pixels high
            // when there is no list to make room for.
            QVERIFY(screen.height() < 3400 / 15);
        } else {
            QCOMPARE(screen.findChild<QLabel*>("Label3")->text(), below);
            // Compares content, order and number of lines together, so a word wrongly split over
            // two lines fails here.
            QCOMPARE(items(list), lines);
            QVERIFY(again->isVisible() && print->isVisible());
        }
        // Command3 is the button that leads back to the spelling screen, as
        // okGoesBackToTheSpellingScreen shows.
        QCOMPARE(screen.focusWidget(), screen.findChild<QPushButton*>("Command3"));

        // Every text shown fits its label, descenders included, and clears the next one down.
        const auto shown = [&](const char* name) {
            // Gives null for a hidden label, so the callers' if statements skip labels that this
            // layout doesn't use.
            auto* label = screen.findChild<QLabel*>(name);
            return label->isVisible() ? label : nullptr;
        };
        for (const char* name : {"Label1", "Label2", "Label3", "Label4"}) {
            if (QLabel* label = shown(name)) {
                // The height of a wrapped label depends on the width it has been given, so it is
                // asked for at that width. For an unwrapped one the size hint is enough.
                const int needed = label->wordWrap() ? label->heightForWidth(label->width())
                                                     : label->sizeHint().height();
                QVERIFY2(needed <= label->height(), name);
            }
        }
        if (QLabel* note = shown("Label4")) {
            for (const char* name : {"Label1", "Label3"}) {
                const QRect above = screen.findChild<QLabel*>(name)->geometry();
                // Only labels that start above the note are compared with it. QRect::bottom() is
                // the last row inside the label, so a label ending at row 100 needs the note at
                // row 103 or lower, which leaves two empty rows between them.
                if (above.top() < note->y())
                    QVERIFY2(above.bottom() + 2 < note->y(), name);
            }
        }
        // The frame picture takes the whole window, whatever its shape.
        auto* background = screen.findChild<Image*>("Picture0");
        QCOMPARE(background->geometry(), screen.rect());
        // The line above checks the widget's place in the window. This one checks, in the widget's
        // own coordinates, that the picture fills the widget and is not fitted inside it with
        // margins.
        QCOMPARE(background->pictureRect(), QRectF(background->rect()));
    }

    void groupHeadingHasNoName() {
        Results r(1, {}, 3);
        // Only the display name is emptied; the person stays "Tom". The heading keeps the blank
        // before the exclamation mark, giving "Well done !".
        r.results.displayName.clear();
        // Set before the screen is built, so the large display is already in place when the layout
        // is worked out.
        r.env.desktop.display = QSize(1920, 1080);
        ResultsScreen screen(r.results, r.env.state, r.env.services, r.sound, r.shell, &r.home);
        QCOMPARE(screen.findChild<QLabel*>("Label1")->text(),
                 QStringLiteral("Well done !\r\nYou got all your spellings right."));
        // On a large display too, the frame picture takes the whole window.
        screen.show();
        QCOMPARE(screen.findChild<Image*>("Picture0")->geometry(), screen.rect());
    }

    void okGoesBackToTheSpellingScreen() {
        Results r(1, {"cat=kat"}, 3);
        // Sound is switched on because the last check expects exactly one sound to have been
        // played by the click.
        r.env.state.soundOff = false;
        ResultsScreen screen(r.results, r.env.state, r.env.services, r.sound, r.shell, &r.home);
        screen.show();
        QTest::mouseClick(screen.findChild<QPushButton*>("Command3"), Qt::LeftButton);
        QVERIFY(!screen.isVisible());
        // The fixture set this flag to true, so finding it false shows that closing the results
        // cleared it.
        QVERIFY(!r.home.resultsOpen);
        QVERIFY(r.home.redrawDue);
        QCOMPARE(r.env.audio.names(), QStringList{"2"});
    }

    void clickedLineSaysItsWord_data() {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("said");
        QTest::newRow("word with answer") << "ice cream  (ise creem)" << true;
        QTest::newRow("long word") << "ice cream" << true;
        // A long word puts its answer on a line of its own. Clicking that line has no word to say,
        // so it must stay silent.
        QTest::newRow("answer line of a long word") << "(ise creem)" << false;
        QTest::newRow("blank") << "   " << false;
    }
    void clickedLineSaysItsWord() {
        QFETCH(QString, line);
        QFETCH(bool, said);
        Results r(1, {"ice cream=ise creem"}, 3);
        r.env.state.currentName = QStringLiteral("Tom");
        r.env.state.sayWords = true;
        r.env.state.canRecord = true;
        // The recording lies in a folder named after the person and is named after the word. The
        // scripted audio lists it as "ice cream", without folder or ending.
        r.env.write(QStringLiteral("Tom/ice cream.wav"), "RIFF");
        ResultsScreen screen(r.results, r.env.state, r.env.services, r.sound, r.shell, &r.home);
        // Called directly with the text of a line, so the screen need not be shown and the line
        // need not be in the list.
        screen.sayLine(line);
        QCOMPARE(r.env.audio.names().contains(QStringLiteral("ice cream")), said);
        // Holds for every row: a line with nothing to say is passed over without a beep.
        QCOMPARE(r.env.desktop.beeps, 0);
    }

    // No recording, no microphone: the voice says the clicked word when it is on.
    void clickedLineSpokenByTheVoice_data() {
        QTest::addColumn<int>("speak");
        QTest::addColumn<QStringList>("spoken");
        QTest::newRow("voice on") << 1 << QStringList{"ice cream"};
        QTest::newRow("voice off") << 0 << QStringList{};
    }
    void clickedLineSpokenByTheVoice() {
        QFETCH(int, speak);
        Results r(1, {"ice cream=ise creem"}, 3);
        r.env.state.currentName = QStringLiteral("Tom");
        r.env.state.sayWords = true;
        r.env.state.canPlay = true;
        r.env.state.speakUnrecorded = speak;
        ResultsScreen screen(r.results, r.env.state, r.env.services, r.sound, r.shell, &r.home);
        screen.sayLine(QStringLiteral("ice cream  (ise creem)"));
        // QTEST compares with the "spoken" column directly, which is why that column is not
        // fetched above. The bracketed answer must not be part of what is said.
        QTEST(r.env.speech.texts(), "spoken");
        // No recording was written for this word, so nothing may go to the audio player whether
        // the voice is on or off.
        QVERIFY(r.env.audio.plays.isEmpty());
        QCOMPARE(r.env.desktop.beeps, 0);
    }

    void explainsSpellThisList() {
        Results r(1, {"cat=kat"}, 3);
        r.env.state.spellingPreference = 1;
        ResultsScreen screen(r.results, r.env.state, r.env.services, r.sound, r.shell, &r.home);
        screen.show();
        // The expected message has to be registered before the click, because the dialog comes up
        // while the click is handled. Its wording has the UK verb "practise", matching preference
        // 1.
        r.env.dialogs.expect(QStringLiteral("Select 'Spell this List' if you want to "
                                            "learn/practise/test only the spellings you have just "
                                            "got wrong."));
        QTest::mouseClick(screen.findChild<QWidget*>("Image1"), Qt::LeftButton);
        QVERIFY(r.env.dialogs.allShown());
    }

    void printsTheWrongList_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<QString>("heading");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("closing");
        QTest::newRow("practice") << 1 << "Spelling Practice on  7 September 2026"
                                  << "1. w1  (x1)"
                                  << "(Misspellings shown in brackets).";
        QTest::newRow("test") << 2 << "Spelling Test on  7 September 2026"
                              << "1. w1  (x1)"
                              << "(Misspellings shown in brackets).";
        // Learning is headed as practice, but its words are printed without answers and the
        // closing line about brackets is left empty.
        QTest::newRow("learning") << 0 << "Spelling Practice on  7 September 2026"
                                  << "1. w1"
                                  << "";
    }
    void printsTheWrongList() {
        QFETCH(int, mode);
        QFETCH(QString, heading);
        QFETCH(QString, first);
        QFETCH(QString, closing);
        QStringList wrong;
        // Both %1 marks in the pattern are replaced, giving "w3=x3" for 3. Twelve words bring in
        // two-digit numbers, which the column check needs, and 12 wrong out of 48 gives the 75%
        // expected below.
        for (int i = 1; i <= 12; ++i)
            wrong << QStringLiteral("w%1=x%1").arg(i);
        Results r(mode, wrong, 48);
        ResultsScreen screen(r.results, r.env.state, r.env.services, r.sound, r.shell, &r.home);
        r.env.dialogs.expect(QStringLiteral("This will print out Tom's list of wrongly spelled "
                                            "words.\n\n Please check that your printer is ready."),
                             msg::Button::Ok);
        screen.printWrongList();
        QVERIFY(r.env.dialogs.allShown());
        const QStringList& lines = r.env.printer.lines;
        QCOMPARE(
            lines.mid(0, 6),
            (QStringList{"", "Tarnwick's Spelling and Word Games  -  Tom", "", heading, "",
                         "You got  75%  of your spellings right - you got these ones wrong:"}));
        QCOMPARE(lines.at(7), first);
        QCOMPARE(lines.at(18).left(4), QStringLiteral("12. "));
        QCOMPARE(lines.at(19), QString());
        // value() gives an empty string when there is no such line, so the learning row passes
        // whether an empty line is printed or none at all.
        QCOMPARE(lines.value(20), closing);
        QCOMPARE(r.env.printer.log.first(), QStringLiteral("begin"));
        QCOMPARE(r.env.printer.log.last(), QStringLiteral("end"));
        // A portrait page: 13/24 of 27.7 cm in points, the heading 1.2 times that.
        QVERIFY(r.env.printer.log.contains(QStringLiteral("size %1").arg(27.7 * 0.5416667)));
        // Numbers are compared as text of six significant digits: the body size is logged as
        // 15.0042 and the heading as 18.005.
        QVERIFY(r.env.printer.log.contains(QStringLiteral("size %1").arg(1.2 * 27.7 * 0.5416667)));
        // The numbers end in one column at 28 % of the width.
        const double size = 27.7 * 0.5416667;
        // The whole entry is matched for the first word. The twelfth is found by pattern, because
        // its text differs between the modes.
        const int one = int(r.env.printer.log.indexOf(QStringLiteral("line ") + first));
        const int twelve =
            int(r.env.printer.log.indexOf(QRegularExpression(QStringLiteral("^line 12\\. .*"))));
        // Zero is refused as well as -1, since the entry just before each line is read next.
        QVERIFY(one > 0 && twelve > 0);
        // The start moves left by 0.025 of the text size for each digit: 5.32 - 0.375 = 4.945 for
        // "1." and 5.32 - 0.750 = 4.570 for "12.".
        QCOMPARE(r.env.printer.log.at(one - 1),
                 QStringLiteral("x %1").arg(0.28 * 19.0 - 1 * 0.025 * size));
        QCOMPARE(r.env.printer.log.at(twelve - 1),
                 QStringLiteral("x %1").arg(0.28 * 19.0 - 2 * 0.025 * size));
    }

    void printingCancelledOrFailing() {
        Results r(1, {"cat=kat"}, 3);
        ResultsScreen screen(r.results, r.env.state, r.env.services, r.sound, r.shell, &r.home);
        const QString ask = QStringLiteral("This will print out Tom's list of wrongly spelled "
                                           "words.\n\n Please check that your printer is ready.");
        // Cancel comes first, while the printer log is still untouched, so an empty log proves
        // that no job was begun. No error message is expected either.
        r.env.dialogs.expect(ask, msg::Button::Cancel);
        screen.printWrongList();
        QVERIFY(r.env.printer.log.isEmpty());
        // The two failures are at opposite ends of a job: first no printer to start on, then a
        // printer that fails on finishing. Both must give the same message.
        r.env.printer.available = false;
        r.env.dialogs.expect(ask, msg::Button::Ok);
        r.env.dialogs.expect(QStringLiteral("Error printing spelling list."));
        screen.printWrongList();
        // The printer is made available again so that the second failure can come only from the
        // end of the job.
        r.env.printer.available = true;
        r.env.printer.failAtEnd = true;
        r.env.dialogs.expect(ask, msg::Button::Ok);
        r.env.dialogs.expect(QStringLiteral("Error printing spelling list."));
        screen.printWrongList();
        QVERIFY(r.env.dialogs.allShown());
    }

    void spellThisListRunsExactlyTheWrongWords() {
        Results r(2, {"cat=kat", "dog=dgo", "ice cream=icecream"}, 20);
        // Twenty empty slots with one old word among them stand for the list of the finished run.
        // The new run must take its words from the wrong answers and not from here.
        r.env.state.spellings = QStringList(20);
        r.env.state.spellings[3] = QStringLiteral("left over");
        // Shown first, so that finding it hidden later means something.
        r.spellingScreen.show();
        r.env.state.sayWords = true;
        auto* screen =
            new ResultsScreen(r.results, r.env.state, r.env.services, r.sound, r.shell, &r.home);
        screen->show();
        QTest::mouseClick(screen->findChild<QPushButton*>("Command1"), Qt::LeftButton);
        QVERIFY(!screen->isVisible());
        ExerciseScreen* exercise = nullptr;
        // The results screen hands back no pointer to the window it opens, so the window is looked
        // for among the top-level ones. The cast gives null for other types, and hidden windows
        // are passed over.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* e = qobject_cast<ExerciseScreen*>(w); e && e->isVisible())
                exercise = e;
        QVERIFY(exercise);
        QVERIFY(!r.spellingScreen.isVisible());
        // The home stays closed to presses: the corrections run belongs to this run.
        QVERIFY(r.home.resultsOpen);
        const SpellingExercise& run = exercise->exercise();
        QCOMPARE(run.words(), (QStringList{"cat", "dog", "ice cream"}));
        // The size follows the three wrong words and not the 20 of the run before, while the mode
        // is carried over.
        QCOMPARE(run.runSize(), 3);
        QCOMPARE(run.request().mode, ExerciseMode::Test);
        QVERIFY(run.request().corrections);
        // Both windows were made on the heap and are deleted here, before r and the state they
        // work on go out of scope. The reference run is dead from this line on.
        delete exercise;
        delete screen;
    }
};

// The class is declared in this source file, so its moc output has to be included after it.
QTEST_MAIN(TestResultsScreen)
#include "TestResultsScreen.moc"
