// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "NamePickerDialog.h"

#include "AppState.h"
#include "Controls.h"
#include "PickerInstruction.h"
#include "PickerLayout.h"
#include "PictureStore.h"
#include "Scale.h"
#include "Services.h"
#include "SoundPlayer.h"

#include <QListWidget>
#include <QPushButton>

namespace {

QListWidget* placeList(Form& form, int left, int top, int width, int height) {
    auto* list = form.place(new QListWidget, QStringLiteral("List1"), left, top, width, height);
    form.setDesignFont(list, QStringLiteral("Arial"), 9, true);
    setColours(list, Qt::white, bgr(0x00000080));
    return list;
}

} // namespace

// Keeps its own copy of the names, and okCommand() works out positions from that copy. The form's
// height is the design height plus the caption and the instruction, so that the bottom buttons are
// not cut off.
NamePickerDialog::NamePickerDialog(AppState& state, Services& services, SoundPlayer& sound,
                                   const QStringList& names, bool deleting,
                                   std::function<void(int)> take, QWidget* parent)
    : Form(QStringLiteral("small"), 3855, 3495 + kCaptionTwips + kInstructionTwips,
           Style{.frameless = false, .closeBox = false, .taskbarEntry = false}, parent),
      state_(state), sound_(sound), names_(names), take_(std::move(take)) {
    setColours(this, bgr(0x00C0FFC0));
    setWindowTitle(deleting ? QStringLiteral("Select the name you want to delete")
                            : QStringLiteral("Click on your choice"));
    placeInstruction(*this, 105, 3645);
    // The controls below are shifted down by the same instruction height that was added to the
    // form. The two have to stay equal.
    const int top = kInstructionTwips;

    list_ = placeList(*this, 105, top + 180, 2205, 2730);
    list_->addItems(names_);
    auto* cancel = place(new QPushButton(QStringLiteral("Cancel")), QStringLiteral("cancel"), 765,
                         top + 3030, 975, 390);
    auto* ok = place(new QPushButton(deleting ? QStringLiteral("Delete") : QStringLiteral("OK")),
                     QStringLiteral("OK"), 2085, top + 3030, 975, 390);
    for (QPushButton* button : {cancel, ok})
        setDesignFont(button, QStringLiteral("Arial"), 9);
    auto* picture = place(new Image, QStringLiteral("Image1"), 2385, top + 720, 1395, 1440);
    picture->setPicture(PictureStore::image1());

    // Only a click marks a choice here. A row that is merely current, for instance after moving
    // with the arrow keys, does not count when OK is clicked.
    connect(list_, &QListWidget::itemClicked, this, [this] {
        sound_.playClick();
        choiceMade_ = true;
    });
    // From the keyboard: the arrow keys move in the list and Enter takes the name there.
    onEnterKey(list_, [this] {
        // Enter takes the current row as the choice without a click. In an empty list there is no
        // current row, so okCommand() just closes the picker.
        choiceMade_ = list_->currentItem() != nullptr;
        okCommand();
    });
    list_->setFocus();
    connect(ok, &QPushButton::clicked, this, [this] { okCommand(); });
    connect(cancel, &QPushButton::clicked, this, [this] { cancelCommand(); });

    scaleForm(*this, state_, services.desktop);
    const QSize display = services.desktop.displaySize();
    // Places the picker an eighth of the way into the display: at 240, 135 on one of 1920 by 1080.
    move(display.width() / 8, display.height() / 8);
}

// Both ways out end in accept(), so the caller learns of a choice only through take_. Without a
// choice the picker closes and take_ is not called.
void NamePickerDialog::okCommand() {
    QListWidgetItem* item = list_->currentItem();
    if (!choiceMade_ || !item) {
        accept();
        return;
    }
    sound_.playClick();
    // The first registry entry with the clicked text, as the list shows it.
    const int position = int(names_.indexOf(item->text())) + 1;
    // Positions count from 1: the second name has index 1 and gives 2. Text that is not found
    // gives -1 + 1 = 0, which is not passed on.
    if (take_ && position > 0)
        take_(position);
    accept();
    choiceMade_ = false;
}

// Closes with accept() as OK does; what makes it a cancel is that take_ is not called.
void NamePickerDialog::cancelCommand() {
    sound_.playClick();
    accept();
}

void DialogNamePicker::pickName(const QStringList& names, bool deleting,
                                const std::function<void(int)>& take) {
    NamePickerDialog dialog(state_, services_, sound_, names, deleting, take, over_);
    dialog.showModal();
}
