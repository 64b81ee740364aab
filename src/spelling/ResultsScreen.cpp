// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResultsScreen.h"

#include "AppState.h"
#include "ChildFont.h"
#include "Controls.h"
#include "ExerciseScreen.h"
#include "Printer.h"
#include "Scale.h"
#include "Services.h"
#include "SoundPlayer.h"
#include "SpellingExercise.h"
#include "SpellingPrint.h"

#include <QEvent>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>

namespace {
// Longest word, in characters, that still shares a list line with its misspelling.
constexpr int kLongWord = 14;
const QString kNewLine = QStringLiteral("\r\n");

QString errorPrinting() {
    return QStringLiteral("Error printing spelling list.");
}
} // namespace

// Makes the list lines from the wrong words. In practice and test, "cat" typed as "kat" gives "cat
// (kat)"; a word of 15 characters or more gives two lines, the word and then the bracketed answer.
// Learning lists the words alone. sayLine() takes these lines apart again, so the bracket format
// must change in both places.
QStringList wrongWordLines(const ExerciseResults& results) {
    const bool learning = results.mode == ExerciseMode::Learning;
    QStringList lines;
    for (const WrongWord& wrong : results.wrong) {
        const QString& word = wrong.word;
        const QString& answer = wrong.typed;
        if (word.size() > kLongWord) {
            lines << word;
            if (!learning)
                lines << QStringLiteral("(") + answer + QStringLiteral(")");
        } else if (learning) {
            lines << word;
        } else {
            lines << word + QStringLiteral("  (") + answer + QStringLiteral(")");
        }
    }
    return lines;
}

// Places all controls for the longest form of the screen, scales them, and then rearranges them
// for one of three cases: nothing wrong, wrong words in learning or practice, and wrong words in a
// test. The first two return early, so code added at the end runs for the test case only.
ResultsScreen::ResultsScreen(const ExerciseResults& results, AppState& state, Services& services,
                             SoundPlayer& sound, Shell& shell, ExerciseHome* home)
    : Form(QStringLiteral("displaywrong"), 5820, 5805,
           Style{.frameless = false, .closeBox = false, .taskbarEntry = false},
           home ? home->homeWindow() : nullptr),
      results_(results), state_(state), services_(services), sound_(sound), shell_(shell),
      home_(home), homeWindow_(home ? home->homeWindow() : nullptr) {
    setWindowTitle(programTitle());
    setColours(this, QColor(192, 255, 192));

    // The frame picture runs along the window's edges at every size and on the short window
    // too: it follows the window itself, not the design's grid, and takes its shape. First,
    // so that it lies beneath everything.
    background_ = new Image(client());
    background_->setObjectName(QStringLiteral("Picture0"));
    background_->setPicture(QStringLiteral(":/pictures/results-background.svg"));
    background_->setAttribute(Qt::WA_TransparentForMouseEvents);
    background_->setStretched(true);

    auto* heading = place(new Label, QStringLiteral("Label1"), 120, 180, 5490, 660);
    heading->setAlignment(Qt::AlignCenter);
    heading->setWordWrap(true);
    setDesignFont(heading, QStringLiteral("Arial"), 14.25, true);
    setColours(heading, {}, QColor(255, 0, 0));

    auto* cheer = place(new Label, QStringLiteral("Label2"), 120, 1260, 5490, 960);
    cheer->setAlignment(Qt::AlignCenter);
    setDesignFont(cheer, QStringLiteral("Times New Roman"), 15.75, true, true);
    setColours(cheer, {}, QColor(128, 0, 128));
    cheer->hide();

    auto* note = place(new Label(QStringLiteral("Misspellings in brackets")),
                       QStringLiteral("Label4"), 1665, 900, 2400, 210);
    note->setAlignment(Qt::AlignCenter);
    setDesignFont(note, QStringLiteral("Arial"), 8.25, true);
    setColours(note, {}, QColor(0, 0, 255));

    list_ = place(new QListWidget, QStringLiteral("List1"), 600, 1125, 4530, 2430);
    setDesignFont(list_, childFont(state_), 12, true);
    setColours(list_, Qt::white, QColor(128, 0, 128));
    // There is no horizontal bar to reach the end of a wide line, which is why wrongWordLines()
    // gives long words a line of their own.
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    auto* below = place(new Label, QStringLiteral("Label3"), 120, 3645, 5490, 600);
    below->setAlignment(Qt::AlignCenter);
    below->setWordWrap(true);
    setDesignFont(below, QStringLiteral("Times New Roman"), 12.75, true);
    setColours(below, {}, QColor(0, 0, 128));

    ok_ = place(new QPushButton(QStringLiteral("OK")), QStringLiteral("Command3"), 465, 4620, 1425,
                435);
    auto* print = place(new QPushButton(QStringLiteral("Print List")), QStringLiteral("Command2"),
                        2145, 4620, 1425, 435);
    auto* again = place(new QPushButton(QStringLiteral("Spell this List")),
                        QStringLiteral("Command1"), 3825, 4620, 1425, 435);
    for (QPushButton* button : {ok_, print, again})
        setDesignFont(button, QStringLiteral("Arial"), 9.75, true);
    ok_->setDefault(true);
    auto* explain = place(new Image, QStringLiteral("Image1"), 5310, 4995, 360, 360);
    explain->setPicture(QStringLiteral(":/pictures/results-question.svg"));
    explain->setCursor(Qt::PointingHandCursor);

    connect(ok_, &QPushButton::clicked, this, [this] { okClicked(); });
    connect(print, &QPushButton::clicked, this, [this] { printWrongList(); });
    connect(again, &QPushButton::clicked, this, [this] { spellAgain(); });
    // Clicking a line says its word; sayLine() strips the misspelling first.
    connect(list_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { sayLine(item->text()); });
    connect(explain, &Image::clicked, this, [this] {
        // The preference picks the spelling of one word: 0 gives "practice", other values give
        // "practise".
        services_.dialogs.message(
            QStringLiteral("Select 'Spell this List' if you want to learn/practi") +
                (state_.spellingPreference == 0 ? QStringLiteral("c") : QStringLiteral("s")) +
                QStringLiteral("e/test only the spellings you have just got wrong."),
            msg::Icon::Information);
    });

    // Load, in order.
    scaleForm(*this, state_, services_.desktop);
    const ExerciseMode mode = results_.mode;
    const int wrongCount = int(results_.wrong.size());
    auto top = [this](QWidget* w) { return designRect(w).top(); };
    // Moves a control vertically in design units, keeping its left edge and width. Leaving out the
    // height, or passing a negative one, keeps the current height.
    auto moveTo = [this](QWidget* w, int newTop, int newHeight = -1) {
        const QRect r = designRect(w);
        moveControl(w, QRect(r.left(), newTop, r.width(), newHeight < 0 ? r.height() : newHeight));
    };
    // With no misspellings to show, the note about brackets goes and the heading moves down a
    // little into the space, from 180 to 216.
    if (wrongCount == 0 || mode == ExerciseMode::Learning) {
        note->hide();
        moveTo(heading, int(top(heading) * 1.2));
    }
    if (wrongCount == 0) {
        print->hide();
        below->hide();
        list_->hide();
        cheer->show();
        // The window is shortened before OK is placed, because the position of OK is worked out
        // from the new client height.
        setDesignSize(designSize().width(), 3400);
        // Spell this List has nothing to spell: out of reach of the mouse and the keyboard.
        again->hide();
        again->setEnabled(false);
        const QRect okRect = designRect(ok_);
        // OK's top edge lies one and a half button heights above the bottom of the client area. A
        // button 435 high thus keeps about 217 free below it.
        const int okTop = int(clientDesignHeight() - 1.5 * okRect.height());
        // Centres OK in the width less 90: (5820 - 90 - 1425) / 2 gives a left edge of 2152.
        moveControl(ok_, QRect((designSize().width() - 90 - okRect.width()) / 2, okTop,
                               okRect.width(), okRect.height()));
        centreForm(*this, services_.desktop);
        heading->setText(QStringLiteral("Well done ") + results_.displayName + QStringLiteral("!") +
                         kNewLine + QStringLiteral("You got all your spellings right."));
        cheer->setText(QStringLiteral("Maybe you are ready") + kNewLine +
                       (mode == ExerciseMode::Practice   ? QStringLiteral("to be tested!")
                        : mode == ExerciseMode::Learning ? QStringLiteral("to go on to practice!")
                                                         : QStringLiteral("to be tested again!")));
        return;
    }
    centreForm(*this, services_.desktop);
    list_->addItems(wrongWordLines(results_));
    // Learning and practice share this layout. The bracket note is still visible in practice and
    // was hidden above for learning.
    if (mode != ExerciseMode::Test) {
        heading->setText(QStringLiteral("Here are the words that") + kNewLine +
                         QStringLiteral("you got wrong: "));
        setDesignFont(below, QStringLiteral("Times New Roman"), 12.75 * 1.15, true);
        // Two lines of the larger type, descenders and all, above the buttons.
        moveTo(below, top(below), 780);
        // The enlarged label runs from 3645 to 4425 and so ends above the buttons at 4620.
        below->setText(QStringLiteral("Try to learn them before") + kNewLine +
                       QStringLiteral("you test yourself!"));
        return;
    }
    setDesignFont(heading, QStringLiteral("Arial"), 18, true);
    heading->setText(QStringLiteral("Test Result"));
    const QRect h = designRect(heading);
    // In a test the score text moves from below the list to just under the one-line heading: 180 +
    // 0.8 * 660 = 708. It may overlap the lower part of the heading's box, which the single line
    // leaves empty.
    moveTo(below, int(h.top() + 0.8 * h.height()));
    const QRect b = designRect(below);
    // The note on misspellings sits between the text and the list, clear of both.
    const int clearance = 150;
    // Continuing the example, the list starts at 708 + 1.3 * 600 + 150 = 1638 and is 2430 * 1.2 -
    // 150 = 2766 high. It ends at 4404, still above the buttons at 4620. The clearance is taken
    // off the height again so that the bottom edge does not move down with the top.
    moveTo(list_, int(b.top() + 1.3 * b.height()) + clearance,
           int(designRect(list_).height() * 1.2) - clearance);
    // The note's bottom edge meets the top of the list, so the list has to be moved first. Here
    // the note starts at 1638 - 210 = 1428, clear of the score text, which ends at 1308.
    moveTo(note, designRect(list_).top() - designRect(note).height());
    below->setText(
        QStringLiteral("You got  ") + QString::number(results_.percentRight()) +
        QStringLiteral("%  of your spellings right - these are the ones you got wrong:"));
}

// Puts the keyboard on OK whenever the screen is shown, rather than on the list or another button.
void ResultsScreen::showEvent(QShowEvent* event) {
    Form::showEvent(event);
    ok_->setFocus();
}

bool ResultsScreen::eventFilter(QObject* watched, QEvent* event) {
    if (watched == client() && event->type() == QEvent::Resize)
        background_->setGeometry(client()->rect());
    return Form::eventFilter(watched, event);
}

// Tells the home that the run is over before the screen closes, provided that the home's window
// still exists. spellAgain() leaves this call out on purpose, as its comment below explains.
void ResultsScreen::okClicked() {
    sound_.playClick();
    if (home_ && homeWindow_)
        home_->runEnded();
    accept();
}

// Starts a new run on just the wrong words. With none there is nothing to spell, so it does
// nothing.
void ResultsScreen::spellAgain() {
    if (results_.wrong.isEmpty())
        return;
    state_.passwordAccepted = false;
    sound_.playClick();
    // The request is built from this run's results before the screen closes.
    const ExerciseRequest again = correctionsRequest(results_, state_.sayWords);
    accept();
    // Lets the closing take effect on screen before the new exercise opens. The members can still
    // be used here, because this runs inside the showModal() call that keeps the screen alive.
    services_.desktop.processEvents();
    // The home's buttons stay closed to presses: the corrections run is still this run's.
    openSpellingExercise(again, state_, services_, sound_, shell_, homeWindow_ ? home_ : nullptr);
}

// Gets the word back out of a list line by cutting at the last opening bracket. "cat  (kat)" has
// it at index 5, which leaves "cat". The second line of a long word starts with the bracket, so
// nothing is left and nothing is said.
void ResultsScreen::sayLine(const QString& line) {
    const QString trimmed = line.trimmed();
    if (trimmed.isEmpty())
        return;
    const int bracket = int(trimmed.lastIndexOf(QLatin1Char('(')));
    const QString word = (bracket >= 0 ? trimmed.left(bracket) : trimmed).trimmed();
    if (word.isEmpty())
        return;
    // A word is spoken if it has a recording or if unrecorded words can be spoken, and in both
    // cases only while saying words is possible at all.
    if ((sound_.hasWordSound(word) || sound_.speaksUnrecordedWords()) && sound_.canSayWords())
        sound_.sayWord(word, state_.sayWords);
}

// Asks first, then sets up the page, prints a heading, the score and the numbered words, and
// finishes the job. Cancelling the question leaves the printer untouched.
void ResultsScreen::printWrongList() {
    if (results_.wrong.isEmpty())
        return;
    if (services_.dialogs.message(QStringLiteral("This will print out ") + results_.person +
                                      QStringLiteral("'s list of wrongly spelled words.\n\n"
                                                     " Please check that your printer is ready."),
                                  msg::Icon::Information, msg::OkCancel) != msg::Button::Ok)
        return;
    Printer& printer = services_.printer;
    // Nothing has been printed yet when the setup fails, so it is enough to report it and return.
    if (!setUpPrintPage(printer, false, childFont(state_))) {
        services_.dialogs.message(errorPrinting(), msg::Icon::Exclamation);
        return;
    }
    const bool learning = results_.mode == ExerciseMode::Learning;
    // The font size is read after the page setup, which is given the child's font. The heading is
    // printed at 1.2 times this size, 14.4 for a normal size of 12, and the size is then set back
    // for the rest of the page.
    const double normal = printer.fontSize();
    startPrintPage(printer);
    printer.setFontSize(1.2 * normal);
    printAligned(printer,
                 QStringLiteral("Tarnwick's Spelling and Word Games  -  ") + results_.person, 2);
    printer.setFontSize(normal);
    printer.printLine(QString());
    // The English locale keeps the month name in English whatever language the system uses. The
    // pattern gives the day without a leading zero.
    const QString date = QLocale(QLocale::English)
                             .toString(services_.clock.now().date(), QStringLiteral("d MMMM yyyy"));
    // Only a test is headed as one; a learning run is printed as practice.
    printAligned(printer,
                 (results_.mode == ExerciseMode::Test ? QStringLiteral("Spelling Test on  ")
                                                      : QStringLiteral("Spelling Practice on  ")) +
                     date,
                 2);
    printer.printLine(QString());
    printer.setX(printer.pageWidth() / 10);
    printer.printLine(QStringLiteral("You got  ") + QString::number(results_.percentRight()) +
                      QStringLiteral("%  of your spellings right - you got these ones wrong:"));
    printer.printLine(QString());
    // Counts from 1 because the number is printed, so the list is read at i - 1.
    for (int i = 1; i <= results_.wrong.size(); ++i) {
        const QString number = QString::number(i);
        const WrongWord& wrong = results_.wrong.at(i - 1);
        // Every number ends at 28 % of the width, so one- and two-digit numbers line up.
        printer.setX(0.28 * printer.pageWidth() - printer.textWidth(number));
        QString line = number + QStringLiteral(". ") + wrong.word;
        // A learning run prints the words without the typed answers, as wrongWordLines() does on
        // screen, and the footnote about brackets is left out as well.
        if (!learning)
            line += QStringLiteral("  (") + wrong.typed + QStringLiteral(")");
        printer.printLine(line);
    }
    printer.printLine(QString());
    if (!learning)
        printAligned(printer, QStringLiteral("(Misspellings shown in brackets)."), 2);
    printer.newPage();
    // A failure may show only when the job is finished, so the result is checked here and reported
    // with the same message as a failed setup.
    if (!printer.end())
        services_.dialogs.message(errorPrinting(), msg::Icon::Exclamation);
}
