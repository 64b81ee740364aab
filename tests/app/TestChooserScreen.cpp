// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppServices.h"
#include "ChooserScreen.h"
#include "Controls.h"
#include "OptionsScreen.h"
#include "RadioPictures.h"
#include "ScriptedServices.h"
#include "SoundPlayer.h"
#include "WhenShown.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QFileInfo>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>
#include <QTimer>

namespace {
// Six lines, each ended by CR LF: two numbers, two empty lines, two numbers.
// firstRunOpensTheOptionsOnce expects these same bytes from an untouched options screen, and the
// fifth line is the one that turns to 1 when foreign characters are switched on.
const QByteArray kSettings(" 0 \r\n 0 \r\n\r\n\r\n 0 \r\n 0 \r\n");

// Holds one chooser with all it leans on. Member order matters: sound is built from env, and
// screen, declared after both, is destroyed before them. opened and loaded record what an OK click
// started, once openers() has been called.
struct Chooser {
    TestEnv env;
    SoundPlayer sound{env.state, env.services};
    std::unique_ptr<ChooserScreen> screen;
    QStringList opened;
    QList<int> loaded;
    // The display size and the settings file are put in place before the screen is built, so it
    // starts from them. With firstRun the file is left out, which is what makes the chooser open
    // the options by itself.
    explicit Chooser(bool firstRun = false, QSize display = QSize(640, 480)) {
        env.desktop.display = display;
        if (!firstRun)
            env.write("spelopt.dat", kSettings);
        screen = std::make_unique<ChooserScreen>(env.state, env.services, sound);
        screen->show();
    }
    template <class T> T* find(const QString& name) { return screen->findChild<T*>(name); }
    // Starting takes a press and then a release on the same picture; a release alone starts
    // nothing, as okWithoutAPressOrAScreenStartsNothing checks.
    void clickOk() {
        auto* ok = find<PictureBox>("Picture2(3)");
        QTest::mousePress(ok, Qt::LeftButton, {}, QPoint(5, 5));
        QTest::mouseRelease(ok, Qt::LeftButton, {}, QPoint(5, 5));
    }
    // Sends the move straight to the widget with no button held, so the result doesn't depend on
    // where the real pointer is. The event is handled before this returns, and callers can check
    // the hint at once.
    void hover(QWidget* w) {
        QMouseEvent move(QEvent::MouseMove, QPointF(2, 2), w->mapToGlobal(QPointF(2, 2)),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(w, &move);
    }
    // The text must match in full, with the & that marks the shortcut letter: "E&xit", not "Exit".
    // Returns null when no action has that text.
    QAction* action(const QString& text) {
        for (QAction* a : screen->findChildren<QAction*>())
            if (a->text() == text)
                return a;
        return nullptr;
    }
    // Puts recorders in place of real activities. Each opener captures its own copy of a, so
    // activity 2 adds "2" to opened; the one loader serves all three and gets the number as its
    // argument.
    void openers() {
        for (int a = 1; a <= 3; ++a)
            screen->setActivityOpener(a, [this, a] { opened << QString::number(a); });
        screen->setActivityLoader([this](int a) { loaded << a; });
    }
};

// Answers the next modal options screen with a click on OK.
void pressOptionsOkSoon() {
    // Must be called before the step that opens the options: a modal screen holds up its caller
    // until it is closed, so the answer has to be waiting by then.
    whenShown<OptionsScreen>([](OptionsScreen* options) {
        QTest::mouseClick(options->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    });
}
} // namespace

// QTest runs the private slots one by one, and each builds its own Chooser, so no choice, file or
// recorded sound carries over from one test to the next. A slot whose name ends in _data only
// fills the rows for the slot it is named after.
class TestChooserScreen : public QObject {
    Q_OBJECT
  private slots:
    // The state a start with a settings file must give. Slot 3 of buttonStates goes with
    // Picture2(3), the OK picture. showHints is already true while Check1 is unticked, so that
    // flag alone doesn't tell whether hints appear.
    void loadsWithSpellingChosen() {
        Chooser c;
        QCOMPARE(c.screen->objectName(), QString("sklchoos"));
        QCOMPARE(c.screen->windowTitle(), QString("Tarnwick's Spelling and Word Games v3.2"));
        QCOMPARE(c.find<Label>("Label4")->text(), QString("Which Activity?"));
        QCOMPARE(c.find<Image>("image3")->picture(), QString(":/pictures/radio-on.svg"));
        QCOMPARE(c.find<Image>("Image4")->picture(), QString(":/pictures/radio-off.svg"));
        QCOMPARE(c.env.state.activity, Activity::Spelling);
        QCOMPARE(c.env.state.showHints, true);
        QCOMPARE(c.env.state.buttonStates[3].caption, QString("OK"));
        QVERIFY(!c.find<QCheckBox>("Check1")->isChecked());
        QVERIFY(c.screen->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    }

    // Spelling is chosen at the start, so the two clicks are two changes and give two sounds. Only
    // one picture may be on at a time, hence the check of all three.
    void radioPicturesChooseTheActivity() {
        Chooser c;
        QTest::mouseClick(c.find<Image>("Image4"), Qt::LeftButton);
        QTest::mouseClick(c.find<Image>("Image5"), Qt::LeftButton);
        QCOMPARE(c.env.state.activity, Activity::WordJumble);
        QCOMPARE(c.find<Image>("Image5")->picture(), QString(":/pictures/radio-on.svg"));
        QCOMPARE(c.find<Image>("Image4")->picture(), QString(":/pictures/radio-off.svg"));
        QCOMPARE(c.find<Image>("image3")->picture(), QString(":/pictures/radio-off.svg"));
        QCOMPARE(c.env.audio.names(), (QStringList{"2", "2"}));
        // Word Jumble's click waits; clicking the chosen one again plays nothing.
        QVERIFY(!c.env.audio.plays[0].wait);
        QTest::mouseClick(c.find<Image>("Image5"), Qt::LeftButton);
        QCOMPARE(c.env.audio.plays.size(), 2);
    }

    // Label3, Label2 and Label1 are clicked in that order so that each click is a change: Spelling
    // to Word Jumble, to Find the Word, and back to Spelling. That accounts for exactly three
    // sounds.
    void namesChooseTooAsThePicturesDo() {
        Chooser c;
        QTest::mouseClick(c.find<Label>("Label3"), Qt::LeftButton);
        QCOMPARE(c.env.state.activity, Activity::WordJumble);
        QCOMPARE(c.find<Image>("Image5")->picture(), QString(":/pictures/radio-on.svg"));
        QTest::mouseClick(c.find<Label>("Label2"), Qt::LeftButton);
        QCOMPARE(c.env.state.activity, Activity::FindTheWord);
        QTest::mouseClick(c.find<Label>("Label1"), Qt::LeftButton);
        QCOMPARE(c.env.state.activity, Activity::Spelling);
        QCOMPARE(c.find<Image>("image3")->picture(), QString(":/pictures/radio-on.svg"));
        QCOMPARE(c.find<Image>("Image4")->picture(), QString(":/pictures/radio-off.svg"));
        QCOMPARE(c.env.audio.names(), (QStringList{"2", "2", "2"}));
    }

    // On any display shape: the round pictures stay round, the hint never covers the pop-up
    // help box, and the box's tick grows with the form.
    void layoutHoldsOnEveryDisplay_data() {
        // The first two sizes are 4:3 and the last is 16:9, where stretching to the full width and
        // height would turn a circle into an ellipse.
        QTest::addColumn<QSize>("display");
        QTest::newRow("640x480") << QSize(640, 480);
        QTest::newRow("1024x768") << QSize(1024, 768);
        QTest::newRow("1920x1080") << QSize(1920, 1080);
    }
    void layoutHoldsOnEveryDisplay() {
        QFETCH(QSize, display);
        Chooser c(false, display);
        for (const char* name : {"image3", "Image4", "Image5"}) {
            auto* radio = c.find<Image>(name);
            // pictureRect is where the picture is really drawn inside its widget. The widget
            // itself may be wider than high, so roundness and centring are checked on the drawn
            // part, with less than a pixel allowed for rounding.
            const QRectF drawn = radio->pictureRect();
            QVERIFY2(qAbs(drawn.width() - drawn.height()) < 1, name);
            QVERIFY2(qAbs(drawn.center().x() - radio->width() / 2.0) < 1 &&
                         qAbs(drawn.center().y() - radio->height() / 2.0) < 1,
                     name);
        }

        auto* box = c.find<QCheckBox>("Check1");
        // Without the tick no hint would show, and the overlap checks below would have nothing to
        // measure.
        box->setChecked(true);
        // initFrom copies the box's size and state into the option, from which the style works out
        // where the tick square lies, in the box's own coordinates.
        QStyleOptionButton option;
        option.initFrom(box);
        const QPoint tickCentre =
            box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box).center();
        for (const char* name : {"Label1", "Label2", "Label3"}) {
            c.hover(c.find<Label>(name));
            auto* hint = c.find<Label>("Label8");
            QVERIFY(hint->isVisible());
            QVERIFY2(!hint->geometry().intersects(box->geometry()), name);
            QVERIFY2(!hint->geometry().intersects(c.find<Label>("Label9")->geometry()), name);
            // childAt returns the topmost visible child at a point, so getting the box back proves
            // that the hint doesn't lie over the tick square. mapToParent turns the point into the
            // client's coordinates, as childAt needs.
            QCOMPARE(c.screen->client()->childAt(box->mapToParent(tickCentre)), box);
        }
        // The click lands on the tick square itself with a hint still showing, and must reach the
        // box and clear it.
        QTest::mouseClick(box, Qt::LeftButton, {}, tickCentre);
        QVERIFY(!box->isChecked());

        const int tick = box->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, box);
        // The tick square is 13 pixels before scaling, and one pixel less is accepted for
        // rounding. At a vertical scale of 2 that is qRound(26) - 1, so at least 25 pixels. The
        // next check keeps it from outgrowing the box and being cut off.
        QVERIFY2(tick >= qRound(13 * c.env.state.screenScaleY) - 1,
                 qPrintable(QString::number(tick)));
        QVERIFY(tick <= box->height());
    }

    // The same hover is made before and after ticking the box, so the tick alone decides whether
    // the hint shows. Both a name and a picture bring up a hint.
    void hintsFollowThePointerWhenTicked() {
        Chooser c;
        auto* hint = c.find<Label>("Label8");
        c.hover(c.find<Label>("Label2"));
        QVERIFY(!hint->isVisible());
        c.find<QCheckBox>("Check1")->setChecked(true);
        c.hover(c.find<Label>("Label2"));
        QVERIFY(hint->isVisible());
        QCOMPARE(hint->text(),
                 QString(" Exciting Hangman type game. Builds up vocabulary and improves logic. "));
        // The pointer goes straight from one control to another with no empty form between, so the
        // text must be replaced and not just shown or hidden.
        c.hover(c.find<Image>("image3"));
        QCOMPARE(hint->text(), QString(" Teaches weekly spellings with learning, practice and "
                                       "test options. "));
        // Over the bare form the hint is hidden and emptied too, so no old text is left for the
        // next time it shows.
        c.hover(c.screen->client());
        QVERIFY(!hint->isVisible());
        QVERIFY(hint->text().isEmpty());
    }

    void okStartsTheChosenActivity() {
        Chooser c;
        c.openers();
        c.find<QCheckBox>("Check1")->setChecked(true);
        // Leftovers of an earlier activity. Starting must clear both, or the next activity would
        // begin with the password already accepted and someone else's names.
        c.env.state.passwordAccepted = true;
        c.env.state.names = QStringList{"from the last activity"};
        QTest::mouseClick(c.find<Image>("Image4"), Qt::LeftButton);
        c.clickOk();
        QCOMPARE(c.opened, QStringList{"2"});
        // Opener and loader both get activity 2, each once. This loader only records the number,
        // which is why names is still empty further down.
        QCOMPARE(c.loaded, QList<int>{2});
        QVERIFY(!c.screen->isVisible());
        QVERIFY(!c.env.state.passwordAccepted);
        // The activity loads its own names.
        QVERIFY(c.env.state.names.isEmpty());
        QVERIFY(c.env.state.popupHelpOn);
        // After the release the slot must read as up, so that OK isn't drawn pressed when the
        // chooser comes back.
        QCOMPARE(c.env.state.buttonStates[3].up, true);
    }

    // Back from an activity, OK is drawn from its own caption again at each activation, as
    // another screen may have used its button slot meanwhile.
    void returnFromAnActivityRedrawsOk() {
        Chooser c;
        c.openers();
        c.clickOk();
        QVERIFY(!c.screen->isVisible());
        // Plays the part of another screen that has put its own caption in slot 3.
        c.env.state.buttonStates[3].caption = QStringLiteral("Begin");
        // The chooser is still hidden here, so this activation must leave the slot to the screen
        // that is using it. Redrawing now would put "OK" on that screen's button.
        c.screen->activate();
        QCOMPARE(c.env.state.buttonStates[3].caption, QString("Begin"));
        c.screen->showAgain();
        QVERIFY(c.screen->isVisible());
        QCOMPARE(c.env.state.buttonStates[3].caption, QString("OK"));
        // The second round shows that the redraw comes with each later activation, not just once
        // from showAgain.
        c.env.state.buttonStates[3].caption = QStringLiteral("Begin");
        c.screen->activate();
        QCOMPARE(c.env.state.buttonStates[3].caption, QString("OK"));
    }

    // Back from a modal window with nothing active, the press on OK is what activates the
    // chooser: the activation's redraw must not undo that press.
    void aPressThatActivatesTheWindowStillStarts() {
        Chooser c;
        c.openers();
        c.clickOk();
        c.screen->showAgain();
        auto* ok = c.find<PictureBox>("Picture2(3)");
        QTest::mousePress(ok, Qt::LeftButton, {}, QPoint(5, 5));
        // Sent by hand between press and release, the order in which a click on an inactive window
        // arrives. If the redraw put the slot back to up here, the release would find no press and
        // start nothing.
        QEvent activation(QEvent::WindowActivate);
        QCoreApplication::sendEvent(c.screen.get(), &activation);
        QTest::mouseRelease(ok, Qt::LeftButton, {}, QPoint(5, 5));
        // The first "1" is from clickOk above, the second from the press that was interrupted by
        // the activation.
        QCOMPARE(c.opened, (QStringList{"1", "1"}));
        // Activations after the press redraw as before.
        c.screen->showAgain();
        c.env.state.buttonStates[3].caption = QStringLiteral("Begin");
        c.screen->activate();
        QCOMPARE(c.env.state.buttonStates[3].caption, QString("OK"));
    }

    // The box can be set from outside the chooser, and popupHelpOn is checked after OK, when the
    // start carries the box into the state. Both directions are tried, since a start that only
    // ever switched help on would pass the first half.
    void activityMenuKeepsTheHelpBoxInStep() {
        Chooser c;
        c.openers();
        c.screen->setPopupHelpBox(true); // "Pop up help on" ticked on an activity screen
        QVERIFY(c.find<QCheckBox>("Check1")->isChecked());
        // Setting the box from code makes no sound.
        QVERIFY(c.env.audio.plays.isEmpty());
        c.clickOk();
        QVERIFY(c.env.state.popupHelpOn);
        // The start has hidden the chooser, so it is shown again before the second one.
        c.screen->show();
        c.screen->setPopupHelpBox(false);
        QVERIFY(!c.screen->popupHelpBox());
        c.clickOk();
        QVERIFY(!c.env.state.popupHelpOn);
    }

    // Uses the real loader on files in the test folder. names_.dat begins with the count, 2,
    // followed by that many names. Ann has a list and Bob has none, which covers both kinds of
    // person.
    void spellingLoadsThePeopleAndRenamesOldLists() {
        Chooser c;
        c.env.write("names_.dat", " 2 \r\nAnn\r\nBob\r\n");
        c.env.write("Ann.dat", " 1 \r\ncat\r\n");
        // The opener does nothing but has to be there: with no opener set, OK starts nothing, as
        // the next test shows.
        c.screen->setActivityOpener(1, [] {});
        c.screen->setActivityLoader(activityLoader(c.env.state, c.env.services, c.sound));
        c.clickOk();
        QCOMPARE(c.env.state.names, (QStringList{"Ann", "Bob"}));
        // Ann's list must be found under .spl with its bytes unchanged. Bob still gets a folder
        // although there was no list to rename.
        QCOMPARE(c.env.read("Ann.spl"), QByteArray(" 1 \r\ncat\r\n"));
        QVERIFY(QFileInfo(c.env.path("Bob")).isDir());
    }

    void okWithoutAPressOrAScreenStartsNothing() {
        Chooser c;
        c.openers();
        // A release with no press before it, as when the button went down elsewhere and came up
        // over OK.
        QTest::mouseRelease(c.find<PictureBox>("Picture2(3)"), Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(c.opened.isEmpty());
        // An empty function takes back the opener for activity 1, the one chosen at the start. A
        // full click must then leave the chooser open and silent, not hide it with nothing to
        // follow.
        c.screen->setActivityOpener(1, {});
        c.clickOk();
        QVERIFY(c.opened.isEmpty());
        QVERIFY(c.screen->isVisible());
        QVERIFY(c.env.audio.plays.isEmpty());
    }

    void firstRunOpensTheOptionsOnce() {
        Chooser c(true);
        c.openers();
        c.clickOk(); // during the first 1.2 s OK starts nothing
        QVERIFY(c.opened.isEmpty());
        // Has to be ready before the clock moves, as the options open while advance is still
        // running and need an answer to let it return.
        pressOptionsOkSoon();
        c.env.clock.advance(1200);
        // OK on the untouched options writes the defaults, byte for byte the same as kSettings.
        QCOMPARE(c.env.read("spelopt.dat"), QByteArray(" 0 \r\n 0 \r\n\r\n\r\n 0 \r\n 0 \r\n"));
        // No answer is waiting this time. Afterwards OK starts an activity, so the early clicks
        // were held back only for the first run's wait.
        c.env.clock.advance(5000); // it fires once
        c.clickOk();
        QCOMPARE(c.opened, QStringList{"1"});
    }

    void exitAsksFirst() {
        Chooser c;
        // Each expected question is lined up with its answer before the action that asks it. No
        // must leave everything running; Yes hides the chooser and ends the program exactly once.
        c.env.dialogs.expect("Are you sure you want to quit?", msg::Button::No);
        c.action("E&xit")->trigger();
        QVERIFY(c.screen->isVisible());
        QCOMPARE(c.env.desktop.programEnds, 0);
        QCOMPARE(c.env.dialogs.messages[0].icon, msg::Icon::Question);
        QCOMPARE(c.env.dialogs.messages[0].buttons, msg::YesNo);
        c.env.dialogs.expect("Are you sure you want to quit?", msg::Button::Yes);
        c.action("E&xit")->trigger();
        QVERIFY(!c.screen->isVisible());
        QCOMPARE(c.env.desktop.programEnds, 1);
    }

    void foreignCharactersToggleSavesTheSettings() {
        Chooser c;
        // Set beforehand to show that changing this setting also takes back an accepted password.
        c.env.state.passwordAccepted = true;
        c.action("&Foreign language characters")->trigger();
        QVERIFY(c.env.state.foreignCharacters);
        QVERIFY(!c.env.state.passwordAccepted);
        // Written at once, without waiting for OK. Against kSettings only the fifth line differs,
        // now 1.
        QCOMPARE(c.env.read("spelopt.dat"), QByteArray(" 0 \r\n 0 \r\n\r\n\r\n 1 \r\n 0 \r\n"));
        // The state is changed behind the menu's back, as another screen could do. activate() must
        // bring the menu's tick back in step with it.
        c.env.state.foreignCharacters = false;
        c.screen->activate();
        QVERIFY(!c.action("&Foreign language characters")->isChecked());
    }

    // The reading font has a file of its own; the settings file keeps its six lines.
    void childLettersToggleKeepsItsOwnFile() {
        Chooser c;
        QAction* letters = c.action("Letters as children &write them");
        // action() returns null for an unknown text, so letters is tested first and the rest is
        // skipped if it is missing.
        QVERIFY(letters && letters->isCheckable() && !letters->isChecked());
        letters->trigger();
        QVERIFY(c.env.state.childLetters);
        QCOMPARE(c.env.read("font.dat"), QByteArray(" 1 \r\n"));
        // The settings file must still hold the bytes written at the start, so this toggle neither
        // adds a line to it nor changes one.
        QCOMPARE(c.env.read("spelopt.dat"), kSettings);
        letters->trigger();
        QCOMPARE(c.env.read("font.dat"), QByteArray(" 0 \r\n"));
        c.env.state.childLetters = true; // ticked on another screen
        c.screen->activate();
        QVERIFY(letters->isChecked());
    }

    // What a screen reader hears of each control, and its press does what a click does.
    void screenReadersHearTheControls() {
        Chooser c;
        c.openers();
        const struct {
            const char* control;
            const char* name;
            QAccessible::Role role;
            bool checked;
        } rows[] = {
            {"Label4", "Which Activity?", QAccessible::StaticText, false},
            {"image3", "Spelling", QAccessible::RadioButton, true},
            {"Image4", "Find the Word", QAccessible::RadioButton, false},
            {"Image5", "Word Jumble", QAccessible::RadioButton, false},
            {"Picture2(3)", "OK", QAccessible::Button, false},
        };
        // Only Spelling is checked, as the chooser starts with it; the title and OK can't be
        // checked at all and give false.
        for (const auto& row : rows) {
            QAccessibleInterface* face =
                QAccessible::queryAccessibleInterface(c.find<QWidget>(row.control));
            QVERIFY2(face, row.control);
            QCOMPARE(face->text(QAccessible::Name), QString(row.name));
            QCOMPARE(face->role(), row.role);
            // The state's flags are one-bit fields, so the value is made a bool to give QCOMPARE
            // two operands of the same type.
            QCOMPARE(bool(face->state().checked), row.checked);
        }
        // The description is the hover hint's text without its leading space: the hint begins "
        // Exciting Hangman", this begins "Exciting Hangman".
        QVERIFY(QAccessible::queryAccessibleInterface(c.find<Image>("Image4"))
                    ->text(QAccessible::Description)
                    .startsWith("Exciting Hangman"));

        // Goes through the accessibility interface alone, with no mouse event. A failed QVERIFY in
        // here by default leaves only the lambda, so the test itself would carry on to the next
        // check.
        const auto press = [&](const char* control) {
            QAccessibleActionInterface* action =
                QAccessible::queryAccessibleInterface(c.find<QWidget>(control))->actionInterface();
            QVERIFY(action->actionNames().contains(QAccessibleActionInterface::pressAction()));
            action->doAction(QAccessibleActionInterface::pressAction());
        };
        press("Image5");
        QVERIFY(QAccessible::queryAccessibleInterface(c.find<Image>("Image5"))->state().checked);
        QVERIFY(!QAccessible::queryAccessibleInterface(c.find<Image>("image3"))->state().checked);
        press("Picture2(3)");
        QCOMPARE(c.opened, QStringList{"3"});
    }

    // The arrow keys move the choice (and the keyboard focus with it) without running off
    // either end; Enter starts the chosen activity.
    void keyboardChoosesAndStarts() {
        Chooser c;
        c.openers();
        auto* spelling = c.find<Image>("image3");
        // The focus starts on the chosen picture, so the arrow keys work without a click first.
        QCOMPARE(c.screen->focusWidget(), spelling);
        const struct {
            Qt::Key key;
            Activity chosen;
            const char* focus;
        } steps[] = {
            {Qt::Key_Right, Activity::FindTheWord, "Image4"},
            {Qt::Key_Right, Activity::WordJumble, "Image5"},
            {Qt::Key_Right, Activity::WordJumble, "Image5"},
            {Qt::Key_Up, Activity::FindTheWord, "Image4"},
            {Qt::Key_Left, Activity::Spelling, "image3"},
            {Qt::Key_Left, Activity::Spelling, "image3"},
            {Qt::Key_Down, Activity::FindTheWord, "Image4"},
        };
        // Right and Down go forward, Left and Up go back. The third and sixth steps push against
        // an end and must change nothing. Each key goes to the widget that now has the focus, so a
        // focus left behind would spoil the following step.
        for (const auto& step : steps) {
            QTest::keyClick(c.screen->focusWidget(), step.key);
            QCOMPARE(c.env.state.activity, step.chosen);
            QCOMPARE(c.screen->focusWidget(), c.find<QWidget>(step.focus));
            QCOMPARE(c.find<Image>(step.focus)->picture(), radio::onPicture());
        }
        // The chosen picture must also be reachable with the Tab key, not just by clicking.
        QVERIFY(c.screen->focusWidget()->focusPolicy() & Qt::TabFocus);
        QTest::keyClick(c.screen->focusWidget(), Qt::Key_Return);
        // The last step, Down from Spelling, left Find the Word chosen, so Return starts activity
        // 2.
        QCOMPARE(c.opened, QStringList{"2"});
    }

    void aboutShowsTheSupportLine() {
        Chooser c;
        c.env.dialogs.strict = false; // the About text is ours but for its fourth line
        c.action("&About")->trigger();
        QCOMPARE(c.env.dialogs.messages.size(), 1);
        // Line breaks are part of the message: seven lines, with the third empty to set the
        // support line apart.
        const QStringList lines = c.env.dialogs.messages[0].text.split('\n');
        QCOMPARE(lines.size(), 7);
        QVERIFY(lines[0].startsWith("Tarnwick's Spelling and Word Games v3.2"));
        QCOMPARE(lines[2], QString());
        QCOMPARE(lines[3], QString("Further information and technical support from:"));
        QCOMPARE(c.env.dialogs.messages[0].icon, msg::Icon::Information);
    }

    void overviewOpensHelpTopicOne() {
        Chooser c;
        // A disabled QAction ignores trigger(), so the call further down works only if
        // setHelpOpener has enabled it.
        QVERIFY(!c.action("&Overview")->isEnabled()); // no help viewer handed in
        QList<int> topics;
        c.screen->setHelpOpener([&](int topic) { topics << topic; });
        c.action("&Overview")->trigger();
        QCOMPARE(topics, QList<int>{1});
        QCOMPARE(c.env.state.helpTopic, 1);
    }

    // Escape must not dismiss the chooser; quitting goes through the Exit action and its question.
    void closeBoxIsRefused() {
        Chooser c;
        QTest::keyClick(c.screen.get(), Qt::Key_Escape);
        QVERIFY(c.screen->isVisible());
    }
};

// Makes a full QApplication, which widgets need. The .moc include after it is required because a
// class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(TestChooserScreen)
#include "TestChooserScreen.moc"
