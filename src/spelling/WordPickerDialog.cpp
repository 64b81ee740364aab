// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WordPickerDialog.h"

#include "AppState.h"
#include "ChildFont.h"
#include "Controls.h"
#include "PickerInstruction.h"
#include "PickerLayout.h"
#include "PictureStore.h"
#include "Scale.h"
#include "Services.h"
#include "SoundPlayer.h"

#include <QListWidget>
#include <QPushButton>

namespace {} // namespace

// Runs the word picker and reports which word was taken for deletion. DialogWordPicker keeps a
// title and a Cancel setting, and each showWords() applies them to a new dialog, fills its list
// and runs it modally. The hint and the loudspeaker are settled when the dialog is shown, from its
// title, the deleting mode and whether words can be heard, so the title and mode have to be set
// before that. A click or Enter marks a choice, which OK turns into a 1-based position only when
// deleting; otherwise the result stays 0.
WordPickerDialog::WordPickerDialog(AppState& state, Services& services, SoundPlayer& sound,
                                   QWidget* parent)
    : Form(QStringLiteral("small1"), 4545, 3495 + kCaptionTwips + kInstructionTwips,
           Style{.frameless = false, .closeBox = false, .taskbarEntry = false}, parent),
      state_(state), sound_(sound) {
    setColours(this, bgr(0x00C0FFC0));
    QString title = QStringLiteral("Current spellings");
    if (state_.nameSelected)
        title += QStringLiteral(" :  ") + state_.currentName;
    setWindowTitle(title);
    placeInstruction(*this, 105, 4335);
    // The controls below are shifted down by the height of the instruction, which the form's
    // height above also includes.
    const int top = kInstructionTwips;

    list_ = place(new QListWidget, QStringLiteral("List1"), 105, top + 120, 2820, 2730);
    setDesignFont(list_, childFont(state_), 9, true);
    setColours(list_, Qt::white, bgr(0x00000080));
    cancel_ = place(new QPushButton(QStringLiteral("Cancel")), QStringLiteral("cancel"), 525,
                    top + 3000, 855, 435);
    ok_ = place(new QPushButton(QStringLiteral("OK")), QStringLiteral("OK"), 1800, top + 3000, 855,
                435);
    for (QPushButton* button : {cancel_, ok_})
        setDesignFont(button, QStringLiteral("Arial"), 9);
    hint_ = place(new Label(QStringLiteral("Click on a word.")), QStringLiteral("Label6"), 3105,
                  top + 2040, 1275, 495);
    hint_->setAlignment(Qt::AlignCenter);
    hint_->setWordWrap(true);
    setDesignFont(hint_, QStringLiteral("Arial"), 10.5, true);
    setColours(hint_, {}, QColor(255, 0, 0));
    speaker_ = place(new Image, QStringLiteral("Image2"), 3525, top + 2610, 480, 480);
    speaker_->setPicture(PictureStore::image2());
    auto* picture = place(new Image, QStringLiteral("Image1"), 3045, top + 375, 1395, 1440);
    picture->setPicture(PictureStore::image1());

    connect(list_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { wordClicked(item->text()); });
    // From the keyboard: the arrow keys move in the list and Enter takes the word there.
    onEnterKey(list_, [this] {
        // Enter counts as a click on the current word. An empty list has no current item, so
        // okCommand() then closes without taking anything.
        choiceMade_ = list_->currentItem() != nullptr;
        okCommand();
    });
    list_->setFocus();
    connect(ok_, &QPushButton::clicked, this, [this] { okCommand(); });
    connect(cancel_, &QPushButton::clicked, this, [this] { cancelCommand(); });

    const QSize display = services.desktop.displaySize();
    // One eighth of the display in from the left and the top: 240, 135 on a display of 1920 by
    // 1080.
    move(display.width() / 8, display.height() / 8);
    scaleForm(*this, state_, services.desktop);
}

void WordPickerDialog::setWords(const QStringList& words) {
    list_->clear();
    list_->addItems(words);
}

void WordPickerDialog::setCancelShown(bool shown) {
    cancel_->setVisible(shown);
}

void WordPickerDialog::setDeleting() {
    deleting_ = true;
    ok_->setText(QStringLiteral("Delete"));
}

void WordPickerDialog::hideClickHint() {
    hintHidden_ = true;
    hint_->hide();
    speaker_->hide();
}

void WordPickerDialog::showEvent(QShowEvent* event) {
    Form::showEvent(event);
    activate();
}

void WordPickerDialog::activate() {
    const bool deleting = deleting_;
    // Words are heard where they were recorded, or where the voice speaks them.
    const bool heard = sound_.canSayWords();
    if (misspellings() || !heard || deleting)
        speaker_->hide();
    // When deleting, the hint stays even if no word can be heard, because a word must still be
    // clicked to be deleted.
    if (misspellings() || (!deleting && !heard))
        hint_->hide();
    if (hintHidden_) {
        hint_->hide();
        speaker_->hide();
    }
}

void WordPickerDialog::wordClicked(const QString& word) {
    // Marked before the early return: a click makes no sound when deleting, but okCommand() still
    // needs to know of it.
    choiceMade_ = true;
    if (misspellings() || deleting_)
        return;
    if (sound_.canSayWords())
        sound_.sayWord(word, state_.sayWords);
}

void WordPickerDialog::okCommand() {
    // A current row alone is not enough to delete, since a list can have one before the user picks
    // a word; choiceMade_ tells the two apart.
    if (!deleting_ || !choiceMade_ || list_->currentRow() < 0) {
        choiceMade_ = false;
        accept();
        return;
    }
    sound_.playClick();
    // Rows count from 0 and the result from 1, so that 0 can mean nothing taken: the third word
    // has row 2 and gives 3.
    taken_ = list_->currentRow() + 1;
    accept();
    choiceMade_ = false;
}

void WordPickerDialog::cancelCommand() {
    sound_.playClick();
    // Cancelling is told from deleting by taken_, which is still 0 here, and not by the dialog's
    // result code.
    accept();
}

void DialogWordPicker::prepare(const QString& title, bool cancelShown) {
    title_ = title;
    cancelShown_ = cancelShown;
}

int DialogWordPicker::showWords(const QStringList& words, bool deleting) {
    WordPickerDialog dialog(state_, services_, sound_, over_);
    // The dialog lives on the stack. The QPointer empties itself when the dialog is destroyed, so
    // a later close() finds nothing to close.
    open_ = &dialog;
    if (!title_.isEmpty())
        dialog.setWindowTitle(title_);
    dialog.setCancelShown(cancelShown_);
    if (deleting)
        dialog.setDeleting();
    dialog.setWords(words);
    dialog.showModal();
    return deleting ? dialog.taken() : 0;
}

void DialogWordPicker::close() {
    if (open_)
        open_->accept();
}
