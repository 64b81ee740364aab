// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WordListPickerDialog.h"

#include "AppState.h"
#include "ChildFont.h"
#include "Controls.h"
#include "PickerInstruction.h"
#include "Scale.h"
#include "Services.h"
#include "SoundPlayer.h"
#include "WordEntryDialogs.h"
#include "WordList.h"

#include <QListWidget>
#include <QPointer>
#include <QPushButton>

#include <algorithm>

namespace {
// Shows the entries of the current word list in a modal window and lets the user look at them,
// delete one or amend them. showWordListPicker is the way in: it builds the dialog, adapts the
// caption and buttons to the use, fills the list and runs it. A click only remembers the row,
// except when amending, where it opens the entry at once. Deleting waits for OK. Rows and entries
// share the same index, so the list must be filled again whenever the entries change.
constexpr int kWidth = 6480;
// The picker's size is that of its client area; the window adds the caption and borders.
constexpr int kHeight = 4365 + 375 + kInstructionTwips;
// Everything below the instruction strip is placed relative to this, so a change to the strip's
// height moves all of it together.
constexpr int kTop = kInstructionTwips;
constexpr int kButtonWidth = 1095;
} // namespace

WordListPickerDialog::WordListPickerDialog(AppState& state, Services& services, SoundPlayer& sound,
                                           WordListPickerUse use, QWidget* parent)
    : Form(QStringLiteral("wsmall1"), kWidth, kHeight,
           Style{.frameless = false, .closeBox = false, .taskbarEntry = false}, parent),
      state_(state), services_(services), sound_(sound), use_(use) {
    setWindowTitle(QStringLiteral("Here are the words"));
    setColours(this, QColor(192, 255, 192));
    placeInstruction(*this, 120, 6255);
    auto* word = place(new Label(QStringLiteral("Word")), QStringLiteral("Label1"), 240, kTop + 60,
                       1500, 285);
    auto* hint = place(new Label(QStringLiteral("Hint")), QStringLiteral("Label2"), 2460, kTop + 60,
                       1500, 285);
    for (Label* heading : {word, hint}) {
        setDesignFont(heading, QStringLiteral("Arial"), 12, true);
        setColours(heading, {}, QColor(255, 0, 0));
    }
    list_ = place(new QListWidget, QStringLiteral("List1"), 120, kTop + 360, 6255, 3390);
    setDesignFont(list_, childFont(state_), 9.75, true);
    setColours(list_, Qt::white, QColor(128, 0, 0));
    connect(list_, &QListWidget::itemClicked, this,
            [this](QListWidgetItem* item) { chooseLine(list_->row(item)); });

    // From the keyboard: the arrow keys move in the list and Enter takes the entry there, as
    // a click on it and then OK would (amending keeps the picker open for the next entry).
    onEnterKey(list_, [this] {
        if (use_ == WordListPickerUse::Amend) {
            chooseLine(list_->currentRow()); // may close the picker
            return;
        }
        // With no current row, currentRow() is -1 and chooseLine leaves the earlier choice alone,
        // so OK then acts on the line clicked before, or on none.
        chooseLine(list_->currentRow());
        okCommand();
    });
    list_->setFocus();

    auto* cancel = place(new QPushButton(QStringLiteral("Cancel")), QStringLiteral("cancel"), 1440,
                         kTop + 3870, kButtonWidth, 405);
    auto* ok = place(new QPushButton(QStringLiteral("OK")), QStringLiteral("OK"), 3900, kTop + 3870,
                     kButtonWidth, 405);
    for (QPushButton* b : {cancel, ok}) {
        setDesignFont(b, QStringLiteral("Arial"), 9);
        // Without this a focused button could become the dialog's default and take Enter, which
        // belongs to the list.
        b->setAutoDefault(false);
    }
    connect(cancel, &QPushButton::clicked, this, [this] { cancelCommand(); });
    connect(ok, &QPushButton::clicked, this, [this] { okCommand(); });

    scaleForm(*this, state_, services_.desktop);
    const QSize display = services_.desktop.displaySize();
    move(display.width() / 10, display.height() / 10);
}

// Adds the lines in entry order, which lets chooseLine use a row number as an entry index.
// value(i) gives an empty hint where the hints run short.
void WordListPickerDialog::fillList() {
    list_->clear();
    const WordList& words = state_.currentWordList;
    const int count = std::min(words.count(), WordList::kMaxEntries);
    for (int i = 0; i < count; ++i)
        list_->addItem(words.words[i] + QStringLiteral("   -   ") + words.hints.value(i));
}

void WordListPickerDialog::chooseLine(int k) {
    // Also turns away -1, the row number Qt gives when there is no such line.
    if (k < 0 || k >= state_.currentWordList.count())
        return;
    choiceMade_ = true;
    chosen_ = k;
    if (use_ != WordListPickerUse::Amend)
        return;
    // The nested dialog runs its own event loop, in which the picker may be destroyed; self is
    // then null and no member may be used.
    QPointer<WordListPickerDialog> self(this);
    WordHintDialog dialog(state_, services_, this, k);
    dialog.showModal();
    if (!self)
        return;
    // The amended entry shows its new text; the picker stays open for the next one.
    fillList();
}

// Deletes only when the use is Delete and a line was chosen; otherwise OK just closes. The dialog
// closes whether or not the deletion could be written.
void WordListPickerDialog::okCommand() {
    sound_.playClick();
    if (choiceMade_ && use_ == WordListPickerUse::Delete)
        deleteWord(state_, services_.dialogs, chosen_);
    done(QDialog::Accepted);
}

void WordListPickerDialog::cancelCommand() {
    sound_.playClick();
    done(QDialog::Rejected);
}

void showWordListPicker(AppState& state, Services& services, SoundPlayer& sound,
                        WordListPickerUse use, QWidget* parent) {
    if (state.currentWordList.count() <= 0)
        return;
    WordListPickerDialog picker(state, services, sound, use, parent);
    // The buttons are found by the object names that the constructor gave them, so the names in
    // both places must stay the same.
    auto* cancel = picker.findChild<QPushButton*>(QStringLiteral("cancel"));
    auto* ok = picker.findChild<QPushButton*>(QStringLiteral("OK"));
    const QRect okRect = picker.designRect(ok);
    switch (use) {
    case WordListPickerUse::Delete:
        picker.setWindowTitle(QStringLiteral("Choose the word to delete"));
        ok->setText(QStringLiteral("Delete"));
        break;
    case WordListPickerUse::Amend:
        picker.setWindowTitle(QStringLiteral("Click on the entry you want to amend."));
        cancel->hide();
        // Centres the lone button: (6480 - 1095) / 2 = 2692, so from x = 3900 it moves by -1208
        // and keeps its height on the form.
        picker.moveControl(ok, okRect.translated((kWidth - kButtonWidth) / 2 - okRect.x(), 0));
        break;
    case WordListPickerUse::Display:
        picker.setWindowTitle(QStringLiteral("Here are the words :  ") + state.currentName);
        cancel->hide();
        picker.moveControl(ok, okRect.translated(3100 - okRect.x(), 0));
        break;
    }
    // The constructor leaves the list empty, so it must be filled before the window is shown.
    picker.fillList();
    picker.showModal();
}
