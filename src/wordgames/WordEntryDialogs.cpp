// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WordEntryDialogs.h"

#include "AppState.h"
#include "Controls.h"
#include "ForeignCharsPanel.h"
#include "Scale.h"
#include "Services.h"
#include "WordEntryRules.h"
#include "WordList.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

namespace {

// Provides two frameless windows for typing words with hints, one for a single entry and one for a
// batch. Both pass an entry through a checking function before taking it. WordHintDialog either
// amends an entry of the current list and has the list written, or keeps a new pair for its caller
// without touching the list. WordBatchDialog collects pairs as alternate rows of a list box and
// passes them on together when saved. Both lay out in design units, then scale, centre and move
// the window, and both hold a character panel below the visible area until a button makes the
// window taller.
const QColor kGrey(192, 192, 192);

/// Buttons never take Enter from the text boxes: Enter has its own meaning there.
QPushButton* plainButton(const QString& caption) {
    auto* button = new QPushButton(caption);
    // Inside a QDialog a push button is auto-default unless told otherwise, and Enter in a text
    // box could then click it.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

Label* placeLabel(Form& form, const QString& name, const QString& caption, QRect twips,
                  double points, const QColor& colour, Qt::Alignment align = Qt::AlignLeft) {
    auto* label =
        form.place(new Label(caption), name, twips.x(), twips.y(), twips.width(), twips.height());
    form.setDesignFont(label, QStringLiteral("Arial"), points, true);
    setColours(label, {}, colour);
    // Vertical centring is added for every label, so callers pass only the horizontal part in
    // align.
    label->setAlignment(align | Qt::AlignVCenter);
    label->setWordWrap(true);
    return label;
}

} // namespace

// ---------------------------------------------------------------------------------------------

WordHintDialog::WordHintDialog(AppState& state, Services& services, QWidget* parent, int amendEntry)
    : Form(QStringLiteral("addwrdhnt"), 5880, 1995,
           Style{.frameless = true, .closeBox = false, .taskbarEntry = false}, parent),
      state_(state), services_(services), amendEntry_(amendEntry), amending_(amendEntry >= 0) {
    setColours(this, kGrey);
    auto* title =
        placeLabel(*this, QStringLiteral("Label3"), QStringLiteral("Add a new Word and Hint"),
                   {120, 60, 5640, 330}, 11.25, QColor(128, 0, 128), Qt::AlignHCenter);
    placeLabel(*this, QStringLiteral("Label1"),
               QStringLiteral("Type in the word, press 'Enter' and then type in the hint."),
               {120, 420, 5640, 300}, 9, QColor(0, 0, 255), Qt::AlignHCenter);
    placeLabel(*this, QStringLiteral("Label5"), QStringLiteral("Word"), {120, 795, 1710, 255}, 9.75,
               QColor(255, 0, 0));
    placeLabel(*this, QStringLiteral("Label6"), QStringLiteral("Hint"), {1995, 795, 3810, 255},
               9.75, QColor(255, 0, 0));
    word_ = place(new QLineEdit, QStringLiteral("Text1"), 120, 1065, 1710, 360);
    hint_ = place(new QLineEdit, QStringLiteral("Text2"), 1995, 1065, 3810, 360);
    for (QLineEdit* box : {word_, hint_})
        setDesignFont(box, QStringLiteral("Arial"), 9.75);
    // Enter leads through the form: from the word to the hint, and from the hint to the same
    // command as OK.
    connect(word_, &QLineEdit::returnPressed, this, [this] { focusBox(hint_); });
    connect(hint_, &QLineEdit::returnPressed, this, [this] { okCommand(); });

    auto* cancel = place(plainButton(QStringLiteral("Cancel")), QStringLiteral("Command1"), 1515,
                         1590, 975, 330);
    auto* ok =
        place(plainButton(QStringLiteral("OK")), QStringLiteral("Command2"), 3390, 1590, 975, 330);
    special_ = place(plainButton(QStringLiteral("Special Characters")), QStringLiteral("Command3"),
                     2130, 1590, 1620, 330);
    for (QPushButton* b : {cancel, ok, special_}) {
        setDesignFont(b, QStringLiteral("Arial"), 6.75);
        // As these buttons are not default buttons, Enter on a focused one has to be connected by
        // hand.
        onEnterKey(b, [b] { b->click(); });
    }
    special_->hide();
    connect(cancel, &QPushButton::clicked, this, [this] { cancelCommand(); });
    connect(ok, &QPushButton::clicked, this, [this] { okCommand(); });
    connect(special_, &QPushButton::clicked, this, [this] { specialCharactersCommand(); });

    // Below the visible area until "Special Characters" grows the window.
    panel_ = new ForeignCharsPanel(*this, QPoint(180, 2160), 10, QSize(570, 465));
    // The panel has to know which boxes it serves; specialCharactersCommand() later asks it for
    // the one to return to.
    panel_->setTextBoxes({word_, hint_});
    placeLabel(*this, QStringLiteral("Label2"), QStringLiteral("Click on any character"),
               {180, 3060, 5505, 300}, 9, QColor(255, 0, 0), Qt::AlignHCenter);

    // Opening, in order.
    scaleForm(*this, state_, services_.desktop);
    centreForm(*this, services_.desktop);
    const QSize display = services_.desktop.displaySize();
    // Only the height changes after centring: on a display 800 pixels high the window's top goes
    // to 200.
    move(x(), display.height() / 4);
    if (amending_) {
        title->setText(QStringLiteral("Make your Changes Here"));
        const WordList& list = state_.currentWordList;
        // value() gives an empty string for an index outside the list, so such an entry opens with
        // blank boxes.
        word_->setText(list.words.value(amendEntry_));
        hint_->setText(list.hints.value(amendEntry_));
        move(display.width() / 8, display.height() / 6);
    }
    // "Special Characters" spans 2130 to 3750 and would cover the end of Cancel, at 2490, and the
    // start of OK, at 3390. Moved 600 apart each way, Cancel ends at 1890 and OK starts at 3990.
    // designRect and moveControl work in design units, so this is right even after scaling.
    if (state_.foreignCharacters) {
        special_->show();
        moveControl(cancel, designRect(cancel).translated(-600, 0));
        moveControl(ok, designRect(ok).translated(600, 0));
    }
}

bool WordHintDialog::event(QEvent* event) {
    // The first activation only: later ones come back from a message that chose the box.
    if (event->type() == QEvent::WindowActivate && !activated_) {
        activated_ = true;
        focusBox(word_);
    }
    return Form::event(event);
}

// Leaves the cursor after the last letter with nothing selected, so the next key adds to the text
// and does not replace it.
void WordHintDialog::focusBox(QLineEdit* box) {
    box->setFocus();
    box->deselect();
    box->end(false);
}

// The button's caption is also its state. While it reads "Special Characters" a press makes the
// window taller; after that each press hands the caption to the panel, which switches the case and
// returns the next caption. Changing the caption text in one place only would break this.
void WordHintDialog::specialCharactersCommand() {
    if (special_->text() == QLatin1String("Special Characters")) {
        // The characters lie below the visible area; the window grows over them. Vertical
        // factor: on a wide display the horizontal one would leave a tall empty strip.
        setFixedHeight(toPixelsY(3500));
        // The new height of 3500 takes in the line "Click on any character", which ends at 3060 +
        // 300 = 3360.
        special_->setText(QStringLiteral("Upper Case"));
    } else {
        special_->setText(panel_->toggleCase(special_->text()));
    }
    // When the panel names no text box, the word box gets the focus.
    focusBox(panel_->textBox() ? panel_->textBox() : word_);
}

void WordHintDialog::cancelCommand() {
    done(QDialog::Rejected);
}

// Checks first and stores afterwards, in both modes. A refused entry leaves the window open with
// the cursor in the box the check names, and nothing is stored.
void WordHintDialog::okCommand() {
    const EntryCheck check = checkWordAndHint(word_->text(), hint_->text(), services_.dialogs);
    if (!check.accepted) {
        focusBox(check.focus == EntryBox::Hint ? hint_ : word_);
        return;
    }
    WordList& list = state_.currentWordList;
    if (amending_) {
        const int k = amendEntry_;
        acceptedWord_ = check.word;
        acceptedHint_ = check.hint;
        // Guards the two assignments, which need an index inside the list. The file is written
        // only after both word and hint are in place, so the pair stays together.
        if (k >= 0 && k < list.count()) {
            list.words[k] = check.word;
            list.hints[k] = check.hint;
            writeWordList(state_, services_.dialogs);
        }
        done(QDialog::Accepted);
        return;
    }
    // The search for duplicates stops at the list's real end or at kMaxEntries, whichever comes
    // first.
    const int count = std::min(list.count(), WordList::kMaxEntries);
    for (int i = 0; i < count; ++i) {
        // The comparison is exact and uses the word as the check returned it, not as it was typed.
        if (list.words[i] == check.word) {
            services_.dialogs.message(QStringLiteral("This word already exists in the selected "
                                                     "list. Please select another."),
                                      msg::Icon::Information);
            focusBox(word_);
            return;
        }
    }
    // A new pair is only kept in these two members; the current list is left as it was.
    acceptedWord_ = check.word;
    acceptedHint_ = check.hint;
    done(QDialog::Accepted);
}

// ---------------------------------------------------------------------------------------------

WordBatchDialog::WordBatchDialog(AppState& state, Services& services, QWidget* parent)
    : Form(QStringLiteral("listem"), 7980, 5325,
           Style{.frameless = true, .closeBox = false, .taskbarEntry = true}, parent),
      state_(state), services_(services) {
    setColours(this, kGrey);
    placeLabel(*this, QStringLiteral("Label3"),
               QStringLiteral("New Words and Hints will be added to the '") + state_.currentName +
                   QStringLiteral("' word list."),
               {240, 150, 3780, 480}, 9.75, QColor(0, 0, 128));
    placeLabel(*this, QStringLiteral("Label2"),
               QStringLiteral("Type your word and hint into the boxes and then click 'Add to "
                              "List' (or press 'Enter')."),
               {105, 780, 4020, 480}, 8.25, QColor(0, 0, 255));
    placeLabel(*this, QStringLiteral("Label5"), QStringLiteral("New Word"), {1305, 1335, 1500, 240},
               9, Qt::black);
    word_ = place(new QLineEdit, QStringLiteral("Text1"), 1065, 1575, 1965, 360);
    setDesignFont(word_, QStringLiteral("Arial"), 9.75);
    placeLabel(*this, QStringLiteral("Label6"), QStringLiteral("Hint"), {1500, 2040, 1500, 225}, 9,
               Qt::black);
    // One line is enough for a 40-character hint, and Enter must add the entry.
    hint_ = place(new QLineEdit, QStringLiteral("Text2"), 60, 2265, 4050, 345);
    setDesignFont(hint_, QStringLiteral("Arial"), 9);
    connect(word_, &QLineEdit::returnPressed, this, [this] { focusBox(hint_); });
    connect(hint_, &QLineEdit::returnPressed, this, [this] {
        addToListCommand();
        // The focus goes to the word box even when the entry was refused.
        focusBox(word_);
    });

    auto* add = place(plainButton(QStringLiteral("Add to List")), QStringLiteral("Command2"), 1500,
                      2805, 1155, 360);
    placeLabel(*this, QStringLiteral("Label4"), QStringLiteral("> > > > > > >"),
               {2730, 2805, 1380, 360}, 9.75, QColor(255, 0, 0));
    placeLabel(*this, QStringLiteral("Label1"),
               QStringLiteral("When you have completed entering words click the save and exit "
                              "button."),
               {225, 3255, 3630, 450}, 8.25, Qt::black);
    auto* cancel = place(plainButton(QStringLiteral("Cancel")), QStringLiteral("Command1"), 1110,
                         3855, 915, 360);
    auto* help = place(plainButton(QStringLiteral("Help")), QStringLiteral("Command6"), 2130, 3855,
                       915, 360);
    special_ = place(plainButton(QStringLiteral("Special Characters")), QStringLiteral("Command7"),
                     1260, 4365, 1650, 360);
    // Without foreign characters the button stays hidden, and since only this button makes the
    // window taller, the character row stays out of view as well.
    special_->setVisible(state_.foreignCharacters);
    placeLabel(*this, QStringLiteral("Label7"), QStringLiteral("Words in  List"),
               {5175, 45, 1800, 225}, 8.25, Qt::black);
    list_ = place(new QListWidget, QStringLiteral("List1"), 4245, 270, 3630, 4650);
    setDesignFont(list_, QStringLiteral("Arial"), 8.25);
    setColours(list_, Qt::white, Qt::black);
    auto* save = place(plainButton(QStringLiteral("Save List Items and Exit")),
                       QStringLiteral("Command4"), 1065, 4965, 2115, 330);
    auto* amend = place(plainButton(QStringLiteral("Amend Selected Word")),
                        QStringLiteral("Command5"), 4260, 4965, 1815, 330);
    auto* remove = place(plainButton(QStringLiteral("Delete Selected Word")),
                         QStringLiteral("Command3"), 6195, 4965, 1695, 330);
    // Placed at 5490, below the window's height of 5325, so it comes into view only together with
    // the character row.
    auto* caseButton = place(plainButton(QStringLiteral("Upper Case")), QStringLiteral("Command8"),
                             6810, 5490, 1080, 300);
    for (QPushButton* b : {add, cancel, help, special_, save, amend, remove, caseButton}) {
        setDesignFont(b, QStringLiteral("Arial"), 8.25);
        onEnterKey(b, [b] { b->click(); });
    }
    connect(add, &QPushButton::clicked, this, [this] { addToListCommand(); });
    connect(cancel, &QPushButton::clicked, this, [this] { done(QDialog::Rejected); });
    connect(help, &QPushButton::clicked, this, [this] { helpCommand(); });
    connect(special_, &QPushButton::clicked, this, [this] { specialCharactersCommand(); });
    connect(save, &QPushButton::clicked, this, [this] { saveCommand(); });
    connect(amend, &QPushButton::clicked, this, [this] { amendSelectedCommand(); });
    // A double click acts on the row just as the Amend button does, so on a hint it brings up the
    // same request to select the word.
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] { amendSelectedCommand(); });
    connect(remove, &QPushButton::clicked, this, [this] { deleteSelectedCommand(); });

    // One row of characters below the visible area; narrower than the panel's own labels so
    // that the row and the case button fit the width.
    panel_ =
        new ForeignCharsPanel(*this, QPoint(30, 5475), ForeignCharsPanel::kCount, QSize(335, 315));
    // The characters are 335 apart and 330 wide, which leaves a gap of 5 between them. This has to
    // be done before scaleForm so that the narrower labels are scaled with the rest.
    for (int i = 0; i < ForeignCharsPanel::kCount; ++i) {
        Label* label = panel_->label(i);
        const QRect r = designRect(label);
        moveControl(label, QRect(r.x(), r.y(), 330, r.height()));
    }
    panel_->setTextBoxes({word_, hint_});
    // The panel takes over this button's clicks, which is why no click handler is connected for it
    // above.
    panel_->attachCaseButton(caseButton);

    scaleForm(*this, state_, services_.desktop);
    centreForm(*this, services_.desktop);
    // Keeps the centred x and sets the top to a fifteenth of the display: 60 on a display 900
    // pixels high.
    move(x(), services_.desktop.displaySize().height() / 15);
}

bool WordBatchDialog::event(QEvent* event) {
    // Limited to the first activation, so that returning from a message does not undo the focus a
    // command has just set.
    if (event->type() == QEvent::WindowActivate && !activated_) {
        activated_ = true;
        focusBox(word_);
    }
    return Form::event(event);
}

void WordBatchDialog::focusBox(QLineEdit* box) {
    box->setFocus();
    box->deselect();
    box->end(false);
}

// Used after commands that may have taken the focus to a button or a message: typing goes on in
// the box the panel names, or in the word box if it names none.
void WordBatchDialog::focusLastBox() {
    focusBox(panel_->textBox() ? panel_->textBox() : word_);
}

// Words are on even rows and their hints on the odd rows after them. With row 4 selected the
// result is 4, the third word; row 5, its hint, gives -1, as does no selection. The current row
// can remain after its selection is gone, so both are tested.
int WordBatchDialog::selectedWordLine() const {
    const int row = list_->currentRow();
    const bool selected = row >= 0 && list_->currentItem() && list_->currentItem()->isSelected();
    return selected && row % 2 == 0 ? row : -1;
}

void WordBatchDialog::addToListCommand() {
    // Each entry takes two rows, so with a kMaxBatch of 50 the list is full at 100 rows.
    if (list_->count() >= 2 * kMaxBatch) {
        services_.dialogs.message(QStringLiteral("The list already contains the maximum 50 items "
                                                 "to be added at one time."),
                                  msg::Icon::Exclamation);
        return;
    }
    const EntryCheck check = checkBatchEntry(word_->text(), hint_->text(), services_.dialogs);
    if (!check.accepted) {
        focusBox(check.focus == EntryBox::Hint ? hint_ : word_);
        return;
    }
    // A word is always followed at once by its hint. Selecting, amending, deleting and saving all
    // find the pairs by this order, so rows must be added and removed in twos.
    list_->addItem(check.word);
    list_->addItem(check.hint);
    // The boxes are cleared only after the entry was taken; a refused one stays there to be
    // corrected.
    word_->clear();
    hint_->clear();
    focusBox(word_);
}

// Amending moves the pair out of the list and back into the text boxes, replacing what they held.
// It has to be added again to be saved, and it then goes to the end of the list.
void WordBatchDialog::amendSelectedCommand() {
    if (list_->count() == 0)
        return;
    const int row = selectedWordLine();
    if (row < 0) {
        services_.dialogs.message(QStringLiteral("Please click on (select) the word you wish to "
                                                 "amend (not the hint)."),
                                  msg::Icon::Exclamation);
    } else {
        word_->setText(list_->item(row)->text());
        hint_->setText(row + 1 < list_->count() ? list_->item(row + 1)->text() : QString());
        // The hint goes first so that the word's row number stays valid. With six rows and row 4
        // selected, row 5 is taken and then row 4. If the word were the last row, this line would
        // take the word itself and the test below would then find nothing more to take. takeItem()
        // gives up ownership, hence the delete.
        delete list_->takeItem(row + 1 < list_->count() ? row + 1 : row);
        if (row < list_->count())
            delete list_->takeItem(row);
    }
    focusLastBox();
}

void WordBatchDialog::deleteSelectedCommand() {
    if (list_->count() == 0)
        return;
    const int row = selectedWordLine();
    if (row < 0) {
        services_.dialogs.message(QStringLiteral("Please click on (select) the word you wish to "
                                                 "remove (not the hint)."),
                                  msg::Icon::Exclamation);
    } else {
        // The hint is removed before the word; the other way round, the hint would move up into
        // the word's row and row + 1 would be the next entry's word.
        if (row + 1 < list_->count())
            delete list_->takeItem(row + 1);
        delete list_->takeItem(row);
    }
    focusLastBox();
}

// Saves what is in the list, not what is still in the text boxes. With an empty list, the text in
// the word box decides which of the two messages appears, and the window stays open.
void WordBatchDialog::saveCommand() {
    if (list_->count() == 0) {
        services_.dialogs.message(
            word_->text().isEmpty()
                ? QStringLiteral("There is nothing to save.")
                : QStringLiteral("You must transfer your word/hint to the list before saving."),
            msg::Icon::Exclamation);
        focusLastBox();
        return;
    }
    QList<WordEntry> batch;
    // Steps from word to word, and the row + 1 test makes sure that a hint exists: six rows give
    // the pairs 0 and 1, 2 and 3, 4 and 5. Words are put in upper case here, while hints stay as
    // typed.
    for (int row = 0; row + 1 < list_->count(); row += 2)
        batch.append({listUpper(list_->item(row)->text()), list_->item(row + 1)->text()});
    // The batch is handed over in one call, after it is complete, and the window then closes as
    // accepted.
    appendWords(state_, services_.dialogs, batch);
    done(QDialog::Accepted);
}

void WordBatchDialog::helpCommand() {
    services_.dialogs.message(
        QStringLiteral("The words/hints in this list will be added to the currently selected "
                       "word list.\n\nTo use special French, German, Italian or Spanish "
                       "characters, click the 'Special Characters' button (only visible is you "
                       "have selected 'Foreign language characters' from the main options menu) "
                       "and click on the character of your choice."),
        msg::Icon::Information);
    focusLastBox();
}

void WordBatchDialog::specialCharactersCommand() {
    // In design units 5325 * 1.12 is 5964, enough for the character row and the case button, which
    // both end at 5790. The height grows from its present value, so a second run would add another
    // 12 percent; hiding the button below prevents that.
    setFixedHeight(int(height() * 1.12));
    special_->hide();
    focusLastBox();
}
