// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WeeklyListScreen.h"

#include "AppState.h"
#include "CommonMessages.h"
#include "Controls.h"
#include "DataFile.h"
#include "ForeignCharsPanel.h"
#include "PopupHelp.h"
#include "Scale.h"
#include "Services.h"
#include "Shell.h"
#include "SoundPlayer.h"
#include "SoundRecorder.h"
#include "SpellingList.h"
#include "SpellingPrint.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>

#include <cmath>

namespace {

// Runs the modal window where a chosen person's weekly words are typed, imported, deleted and
// saved. startWeeklyList checks the preconditions, loads the list and opens the screen. The screen
// holds the widgets and passes commands to entry_, which owns the words and answers with signals
// that refill the list boxes, widen the window or lock it. Save, cancel, closing and destruction
// all go through finish(), which does its work once. The pop-up help setting is shared with the
// rest of the program through state_ and is handed to the shell at the end.
constexpr int kWidth = 6585;
constexpr int kHeight = 4950;        ///< the client area; the frame comes on top
constexpr int kFrameTwips = 25 * 15; ///< caption and borders, as the form counts them
// Growth of the window that uncovers the character panel: 4950 * 1.22 = 6039 twips, just past the
// lowest control there, Label8, which ends at 5760 + 255 = 6015.
constexpr double kLettersGrowth = 1.22;
constexpr int kImportHelpTopic = 6;

const QColor kGrey = bgr(0x00C0C0C0);
const QColor kFace(212, 208, 200); ///< the window; the letters' grey stands out on it
const QColor kLightYellow = bgr(0x00C0FFFF);

// Keeps the text as a dynamic Qt property, so lists, buttons and edits can all carry it without
// subclasses.
void setTag(QWidget* control, const QString& text) {
    control->setProperty("tag", text);
}

} // namespace

// Places the controls in design twips first, then connects the signals, and only then scales and
// positions the window. Controls for later use are created at once but outside the opening size:
// the import column starts right of kWidth and the character panel below kHeight, so showing them
// only takes a resize.
WeeklyListScreen::WeeklyListScreen(AppState& state, Services& services, SpellingList& list,
                                   Shell& shell, QWidget* parent)
    : Form(QStringLiteral("listspell"), kWidth, kHeight + kFrameTwips,
           Style{.frameless = false, .closeBox = false, .taskbarEntry = false}, parent),
      state_(state), services_(services), shell_(shell),
      entry_(state, services, list, [this](const QString& word, SoundKeeping keeping) {
          return recordOrSkipWordSound(state_, services_, word, keeping, this);
      }) {
    setWindowTitle(programTitle());
    setColours(this, kFace);
    const QString arial = QStringLiteral("Arial");

    auto* label6 = place(new Label(QStringLiteral("Current Spelling List")),
                         QStringLiteral("Label6"), 480, 90, 2400, 240);
    setDesignFont(label6, arial, 9.75, true);
    list1_ = place(new QListWidget, QStringLiteral("List1"), 120, 330, 2790, 4110);
    setDesignFont(list1_, arial, 9.75);
    list1_->setSelectionMode(QAbstractItemView::SingleSelection);
    setTag(list1_, QStringLiteral("Words in this list will become your child's current spelling "
                                  "list."));

    auto* label2 =
        place(new Label(QStringLiteral("Input Weekly Spellings for ") + state_.currentName),
              QStringLiteral("Label2"), 3210, 210, 3105, 585);
    label2->setAlignment(Qt::AlignCenter);
    label2->setWordWrap(true);
    setDesignFont(label2, arial, 11.25, true, true);
    setColours(label2, {}, QColor(255, 0, 0));

    auto* label3 = place(new Label(QStringLiteral("Type your word into the box and then click "
                                                  "'Add to List' (or press 'Enter').")),
                         QStringLiteral("Label3"), 3150, 930, 3255, 450);
    label3->setWordWrap(true);
    setDesignFont(label3, arial, 8.25, true);
    auto* label5 = place(new Label(QStringLiteral("New Word (or phrase)")),
                         QStringLiteral("Label5"), 3390, 1470, 2775, 270);
    setDesignFont(label5, arial, 9.75, true);
    text1_ = place(new QLineEdit, QStringLiteral("Text1"), 3390, 1800, 2775, 360);
    setDesignFont(text1_, arial, 9.75);
    setTag(text1_, QStringLiteral("Type your word or phrase here; then click 'Add to Current "
                                  "List'. You will be prompted to record a sound."));
    // Enter does the same as the Add button. This works because button() turns off auto-default,
    // otherwise a push button of the dialog could take the key.
    onEnterKey(text1_, [this] { addCommand(); });

    auto* label4 = place(new Label(QStringLiteral("< < < <")), QStringLiteral("Label4"), 3000, 2340,
                         1000, 285);
    setDesignFont(label4, arial, 9.75, true);
    setColours(label4, {}, QColor(255, 0, 0));
    auto* add =
        button(QStringLiteral("Add to Current List"), QStringLiteral("Command2"), 4050, 2310, 2115);
    auto* label1 = place(new Label(QStringLiteral("When you have completed entering words, click "
                                                  "the save and exit button.")),
                         QStringLiteral("Label1"), 3120, 2730, 3255, 480);
    label1->setWordWrap(true);
    setDesignFont(label1, arial, 8.25, true);

    auto* importHelp =
        button(QStringLiteral("Import Help"), QStringLiteral("Command9"), 3270, 3330, 1245);
    auto* import = button(QStringLiteral("Import Spelling List"), QStringLiteral("Command8"), 4620,
                          3330, 1815);
    setTag(import, QStringLiteral("Click here to import a spelling list downloaded from the web. "
                                  "See 'Import Help' for more details."));
    check1_ = place(new QCheckBox, QStringLiteral("Check1"), 5250, 3750, 255, 270);
    auto* label9 = place(new Label(QStringLiteral("Pop up help?")), QStringLiteral("Label9"), 3570,
                         3780, 1620, 255);
    label9->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setDesignFont(label9, arial, 8.25, true);
    special_ =
        button(QStringLiteral("Special  Characters"), QStringLiteral("Command6"), 3960, 4140, 1815);
    // Hidden until the end of the constructor, where state_.foreignCharacters decides whether it
    // appears.
    special_->hide();

    // The row's short captions give room to the long ones, which would touch their edges.
    auto* remove = button(QStringLiteral("Delete Selected Items"), QStringLiteral("Command3"), 120,
                          4560, 2040);
    setTag(remove, QStringLiteral("Click to delete a spelling from the list (selected by "
                                  "clicking on it first)."));
    auto* help = button(QStringLiteral("Help"), QStringLiteral("Command5"), 2240, 4560, 660);
    auto* save = button(QStringLiteral("Save Current List and Exit"), QStringLiteral("Command4"),
                        2980, 4560, 2400);
    setTag(save, QStringLiteral("Click here when you have completed your child's spelling list "
                                "(displayed on the left)."));
    auto* cancel = button(QStringLiteral("Cancel"), QStringLiteral("Command1"), 5460, 4560, 1005);
    // Enter while Cancel has the focus cancels; Enter anywhere else never does.
    onEnterKey(cancel, [this] { cancelCommand(); });

    auto* label7 = place(new Label(QStringLiteral("Imported Spellings")), QStringLiteral("Label7"),
                         7020, 90, 2100, 240);
    setDesignFont(label7, arial, 9.75, true);
    // Starts at 6690 twips, beyond the 6585 of the opening width, so it stays out of sight until
    // widenForImport. Several words can be selected here, while list1_ allows one at a time.
    list2_ = place(new QListWidget, QStringLiteral("List2"), 6690, 330, 2415, 4110);
    setDesignFont(list2_, arial, 9.75);
    list2_->setSelectionMode(QAbstractItemView::MultiSelection);
    setTag(list2_, QStringLiteral("Click on the words you want and then click the button below."));
    auto* addImported = button(QStringLiteral("Add Selected Words to Current List"),
                               QStringLiteral("Command10"), 6600, 4560, 2595);
    // The longest caption of the screen, in the same width as the others' row.
    setDesignFont(addImported, arial, 7.5);
    setTag(addImported, QStringLiteral("Click here to transfer selected words to your child's "
                                       "current spelling list."));

    // The panel's top, 4965, lies just under the 4950 twips of the opening height;
    // specialCharactersCommand brings it into view. Its characters go to text1_, so that box has
    // to exist already.
    panel_ = new ForeignCharsPanel(*this, QPoint(480, 4965), 10, QSize(420, 465));
    panel_->setColours(kGrey, kLightYellow);
    panel_->setTextBox(text1_);
    auto* caseButton =
        button(QStringLiteral("Upper Case"), QStringLiteral("Command7"), 5100, 5160, 1215);
    panel_->attachCaseButton(caseButton);
    auto* label8 = place(new Label(QStringLiteral("Click on the character you require.")),
                         QStringLiteral("Label8"), 660, 5760, 4200, 255);
    setDesignFont(label8, arial, 8.25, true);

    balloon_ = placePopupBalloon(*this, 0, 0, 1230, 645, 8.25);
    popup_ = new PopupHelp(*this, *balloon_, state_);
    // A list's pointer moves happen on its viewport, which carries no help of its own.
    for (QListWidget* l : {list1_, list2_}) {
        // Without tracking, Qt sends move events only while a mouse button is held, and hovering
        // over a list would go unnoticed.
        l->viewport()->setMouseTracking(true);
        l->viewport()->installEventFilter(this);
    }
    // These three controls have no tag and lie close to ones that do, so the pointer reaching them
    // takes down a balloon left from a neighbour.
    connect(this, &Form::pointerMoved, this, [this, add, label4, label5](QWidget* control, QPoint) {
        if (control == add || control == label4 || control == label5)
            popup_->hide();
    });

    connect(add, &QPushButton::clicked, this, [this] { addCommand(); });
    connect(remove, &QPushButton::clicked, this, [this] { deleteCommand(); });
    connect(save, &QPushButton::clicked, this, [this] { saveCommand(); });
    connect(cancel, &QPushButton::clicked, this, [this] { cancelCommand(); });
    connect(help, &QPushButton::clicked, this, [this] { helpCommand(); });
    connect(import, &QPushButton::clicked, this, [this] { importCommand(); });
    connect(importHelp, &QPushButton::clicked, this, [this] { importHelpCommand(); });
    connect(addImported, &QPushButton::clicked, this, [this] { addImportedCommand(); });
    connect(special_, &QPushButton::clicked, this, [this] { specialCharactersCommand(); });
    // The setting changes as soon as the box is clicked; the shell hears of it later, in finish().
    connect(check1_, &QCheckBox::toggled, this, [this](bool on) { state_.popupHelpOn = on; });
    // Clicking the case button takes the focus from the text box, so it is given back for typing
    // to go on.
    connect(caseButton, &QPushButton::clicked, this, [this] { focusText(); });
    // A click in either list also plays the word, besides selecting it.
    for (QListWidget* l : {list1_, list2_})
        connect(l, &QListWidget::itemClicked, this,
                [this](QListWidgetItem* item) { entry_.playWord(item->text()); });

    // The list boxes are only views of entry_. The constructor does not fill them, so these
    // signals are what puts words on the screen.
    connect(&entry_, &WeeklyListEntry::wordsChanged, this, [this] { showWords(); });
    connect(&entry_, &WeeklyListEntry::importedChanged, this, [this] { showImported(); });
    connect(&entry_, &WeeklyListEntry::importOpened, this, [this] { widenForImport(); });
    connect(&entry_, &WeeklyListEntry::busyChanged, this, [this](bool on) { setBusy(on); });
    // Disables these buttons one by one rather than through the window. Qt keeps a child that was
    // disabled explicitly disabled when its parent is enabled again, so they stay off even after
    // setBusy(false).
    connect(&entry_, &WeeklyListEntry::droppingSounds, this, [this, cancel, add, remove, help] {
        for (QWidget* w : {static_cast<QWidget*>(cancel), static_cast<QWidget*>(add),
                           static_cast<QWidget*>(remove), static_cast<QWidget*>(special_),
                           static_cast<QWidget*>(help)})
            w->setEnabled(false);
    });

    // Loading.
    scaleForm(*this, state_, services_.desktop);
    framePixels_ = toPixelsY(kHeight + kFrameTwips) - height();
    // The form was created 375 twips taller to count its frame. The client area is now cut to 4950
    // twips, which keeps the character panel below the edge.
    setFixedHeight(toPixelsY(kHeight));
    special_->setVisible(state_.foreignCharacters);
    popupAtOpen_ = state_.popupHelpOn;
    // The toggled handler is already connected, but it writes back the value just read from
    // state_, so nothing changes. popupAtOpen_ keeps that value for the comparison in finish().
    check1_->setChecked(popupAtOpen_);
    centreForm(*this, services_.desktop);
    // Keeps the centred horizontal position but puts the top at a fifteenth of the display height,
    // for example 72 on a display 1080 high, leaving room below for the window to grow.
    move(x(), services_.desktop.displaySize().height() / 15);
}

// Covers a screen destroyed without save, cancel or close. The members and child widgets that
// finish() uses still exist while this body runs.
WeeklyListScreen::~WeeklyListScreen() {
    finish();
}

// All buttons share one height and font. Auto-default is off so that Enter in the text box does
// not press one of them.
QPushButton* WeeklyListScreen::button(const QString& caption, const QString& name, int left,
                                      int top, int width) {
    auto* b = place(new QPushButton(caption), name, left, top, width, 345);
    setDesignFont(b, QStringLiteral("Arial"), 8.25);
    b->setAutoDefault(false);
    return b;
}

// Forwards pointer moves over a list's viewport to the pop-up help as moves over the list itself,
// which carries the tag. The position is mapped because the viewport sits inside the list's frame.
// The event still goes on to Form.
bool WeeklyListScreen::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseMove)
        for (QListWidget* l : {list1_, list2_})
            if (l && watched == l->viewport()) {
                const QPoint at = static_cast<QMouseEvent*>(event)->position().toPoint();
                popup_->pointerOver(l, l->viewport()->mapTo(l, at));
            }
    return Form::eventFilter(watched, event);
}

void WeeklyListScreen::setRecorder(WeeklyListEntry::Recorder record) {
    entry_.setRecorder(std::move(record));
}

void WeeklyListScreen::showEvent(QShowEvent* event) {
    Form::showEvent(event);
    // The zero timer sets the focus once control is back in the event loop, after the show has
    // been handled. The window may have begun to close by then, hence the test.
    QTimer::singleShot(0, this, [this] {
        if (!isClosing())
            focusText();
    });
}

void WeeklyListScreen::focusText() {
    text1_->setFocus();
    // Puts the cursor behind the text without selecting it, so the next key adds to the word
    // instead of replacing it.
    text1_->end(false);
}

void WeeklyListScreen::showWords() {
    list1_->clear();
    list1_->addItems(entry_.words());
}

void WeeklyListScreen::showImported() {
    list2_->clear();
    list2_->addItems(entry_.imported());
}

// Makes room for the import column by taking 97% of the display width, with a small left margin.
// On a display 1920 wide this gives a width of 1862 and a left edge of 28, so the right edge is at
// 1890. The vertical position is kept.
void WeeklyListScreen::widenForImport() {
    const int display = services_.desktop.displaySize().width();
    setFixedWidth(int(std::lround(display * 0.97)));
    move(int(std::lround(display * 0.97 * 0.015)), y());
}

// Qt stacks override cursors, so each call with true needs one with false, or the wait cursor
// stays on for the whole program.
void WeeklyListScreen::setBusy(bool busy) {
    // Nothing may start a second save or import while one lets events run.
    setEnabled(!busy);
    if (busy)
        QApplication::setOverrideCursor(Qt::WaitCursor);
    else
        QApplication::restoreOverrideCursor();
}

void WeeklyListScreen::addCommand() {
    // The box is cleared only when the word was accepted; a refused word stays there to be
    // corrected.
    if (entry_.addWord(text1_->text()))
        text1_->clear();
    focusText();
}

void WeeklyListScreen::deleteCommand() {
    const QList<QListWidgetItem*> chosen = list1_->selectedItems();
    // With nothing selected the row is -1, and entry_ is left to deal with that.
    entry_.deleteWord(chosen.isEmpty() ? -1 : list1_->row(chosen.first()));
    focusText();
}

void WeeklyListScreen::saveCommand() {
    // Text still in the box is passed along, so entry_ can take account of a word typed but not
    // yet added. When save returns false the screen stays open with its contents.
    if (entry_.save(text1_->text())) {
        finish();
        done(QDialog::Accepted);
        return;
    }
    focusText();
}

void WeeklyListScreen::cancelCommand() {
    // A save or import lets events run, so a cancel could arrive in the middle of one; it is
    // ignored until that work is done.
    if (entry_.busy())
        return;
    entry_.cancel();
    finish();
    done(QDialog::Rejected);
}

void WeeklyListScreen::helpCommand() {
    services_.dialogs.message(
        QStringLiteral("The spellings in this list (maximum 50 words) will become the current "
                       "spelling list. Old spellings will be added to the previous spellings "
                       "list.\n\nTo use special French, German, Italian or Spanish characters, "
                       "click the 'Special Characters' button (only visible is you have selected "
                       "'Foreign language characters' from the main options menu) and click on "
                       "the character of your choice."),
        msg::Icon::Information);
    focusText();
}

void WeeklyListScreen::importCommand() {
    entry_.importSpellingFile();
    focusText();
}

void WeeklyListScreen::importHelpCommand() {
    state_.helpTopic = kImportHelpTopic;
    shell_.openHelp(kImportHelpTopic, this);
    focusText();
}

void WeeklyListScreen::addImportedCommand() {
    // Row numbers are collected before the call because importedChanged makes showImported clear
    // list2_, which deletes the items behind these pointers.
    QList<int> rows;
    for (QListWidgetItem* item : list2_->selectedItems())
        rows << list2_->row(item);
    entry_.addImported(rows);
    focusText();
}

void WeeklyListScreen::specialCharactersCommand() {
    // Grows the window downwards over the panel. The button then goes, as the panel stays open for
    // the rest of the screen's life.
    setFixedHeight(toPixelsY(kHeight * kLettersGrowth));
    special_->hide();
    focusText();
}

// Ends the entry and settles the pop-up help setting. Several paths lead here, some one after
// another, such as a save followed by the destructor, so finished_ lets only the first through.
void WeeklyListScreen::finish() {
    if (finished_)
        return;
    finished_ = true;
    entry_.close();
    // The spelling screen's "Pop up help on" follows this screen's box.
    const bool on = check1_->isChecked();
    // The shell is told only if the box differs from its state at opening; switching it on and off
    // again counts as no change.
    if (on != popupAtOpen_)
        shell_.setPopupHelpBox(on);
    state_.popupHelpOn = on;
}

void WeeklyListScreen::onClosing() {
    finish();
}

// Returns true only when the screen was accepted, which happens after a successful save. Each
// refused precondition or declined warning returns false before the screen is built.
bool startWeeklyList(AppState& state, Services& services, SoundPlayer& sound, Shell& shell,
                     QWidget* parent) {
    Dialogs& dialogs = services.dialogs;
    if (state.usePrevious == WhichList::Previous) {
        dialogs.message(QStringLiteral("Please uncheck the 'Previous spellings' box before "
                                       "entering this weeks spelling list."),
                        msg::Icon::Exclamation);
        return false;
    }
    if (!state.nameSelected) {
        showSelectFirst(dialogs);
        return false;
    }
    if (!checkListFiles(state, dialogs))
        return false;
    // Declared before the screen, which works on it by reference, so it is destroyed after the
    // screen's own clean-up.
    SpellingList list(state, services, sound);
    // An empty list is what a first week starts from.
    const auto loaded = list.loadList();
    showSaveProblem(dialogs, loaded.repair);
    // An empty list passes without a message. Other problems are shown, and the entry then goes
    // on.
    if (loaded.problem != ListProblem::Empty)
        showListProblem(dialogs, loaded.problem, loaded.which);
    // The warning appears only when there are current words to replace; a first week goes straight
    // on.
    if (!state.spellings.isEmpty() &&
        dialogs.message(QStringLiteral("These new words will become your current spelling list. "
                                       "Last week's spellings will be added to the 'previous "
                                       "spellings' list. Do you want to continue?"),
                        msg::Icon::Exclamation, msg::YesNo,
                        QStringLiteral("Take care!")) != msg::Button::Yes)
        return false;
    // The question is asked only when canRecord is set. Otherwise the || stops early and recording
    // is true, so it is off only when the question was asked and the answer was not Yes.
    const bool recording =
        !state.canRecord ||
        dialogs.message(QStringLiteral("Do you want to record sounds for the spellings?"),
                        msg::Icon::Question, msg::YesNo) == msg::Button::Yes;
    WeeklyListScreen screen(state, services, list, shell, parent);
    // Set before showModal, which does not return until the screen is finished.
    screen.entry().setRecording(recording);
    return screen.showModal() == QDialog::Accepted;
}
