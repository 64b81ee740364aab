// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CountPicker.h"

#include "AppState.h"
#include "Controls.h"
#include "ModePictures.h"
#include "PickerLayout.h"
#include "Scale.h"
#include "Services.h"
#include "SoundPlayer.h"

#include <QKeyEvent>
#include <QPushButton>

#include <algorithm>

namespace {
// Lets the user pick how many previous spellings to use, by mouse or arrow keys. These counts
// share their order with selectors_, so an index stands for both. Clicks and arrow keys meet in
// choose(), which updates the pictures and writes previousToUse at once; closing the window
// therefore has nothing left to store. The key handler reads the current position back from
// previousToUse.
constexpr int kCounts[3] = {10, 20, 40};
} // namespace

CountPicker::CountPicker(AppState& state, Services& services, SoundPlayer& sound, QWidget* parent)
    : Form(QStringLiteral("Choosenumber"), 5940, 1980 + kCaptionTwips,
           Style{.frameless = false, .closeBox = true, .taskbarEntry = false}, parent),
      state_(state), sound_(sound) {
    setColours(this, bgr(0x00C0FFC0));
    setWindowTitle(QStringLiteral("How Many Spellings?"));

    auto* question =
        place(new Label(QStringLiteral("How many of the previous spellings do you want to use?")),
              QStringLiteral("Label4"), 840, 90, 4290, 600);
    question->setAlignment(Qt::AlignCenter);
    question->setWordWrap(true);
    setDesignFont(question, QStringLiteral("Arial"), 11.25, true);
    setColours(question, {}, QColor(255, 0, 0));

    const QString selectorNames[3] = {QStringLiteral("image3"), QStringLiteral("Image4"),
                                      QStringLiteral("Image5")};
    const QString captionNames[3] = {QStringLiteral("Label1"), QStringLiteral("Label2"),
                                     QStringLiteral("Label3")};
    const int selectorLefts[3] = {915, 2565, 4290};
    const int captionLefts[3] = {1470, 3120, 4845};
    Label* captions[3] = {};
    for (int i = 0; i < 3; ++i) {
        selectors_[i] = place(new Image, selectorNames[i], selectorLefts[i], 810, 555, 495);
        selectors_[i]->setChoice(modepictures::selected());
        selectors_[i]->setAccessibleName(QString::number(kCounts[i]));
        selectors_[i]->setFocusPolicy(Qt::StrongFocus);
        captions[i] = place(new Label(QString::number(kCounts[i])), captionNames[i],
                            captionLefts[i], 855, 600, 375);
        setDesignFont(captions[i], QStringLiteral("Arial"), 12, true);
        setColours(captions[i], {}, bgr(0x00800000));
        // Captured by value, so that each selector keeps its own number after the loop has ended.
        const int count = kCounts[i];
        connect(selectors_[i], &Image::clicked, this, [this, count] { choose(count); });
    }
    auto* ok = place(new QPushButton(QStringLiteral("OK")), QStringLiteral("Command1"), 2460, 1470,
                     1035, 375);
    setDesignFont(ok, QStringLiteral("Arial"), 9);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    auto* off = place(new Image, QStringLiteral("Image1"), 0, 0, 555, 495);
    auto* on = place(new Image, QStringLiteral("Image2"), 0, 0, 555, 495);
    off->setPicture(modepictures::unselected());
    on->setPicture(modepictures::selected());
    off->hide();
    on->hide();

    scaleForm(*this, state_, services.desktop);
    centreForm(*this, services.desktop);
    selectors_[0]->setPicture(modepictures::unselected());
    selectors_[1]->setPicture(modepictures::selected());
    selectors_[2]->setPicture(modepictures::unselected());
    // With 39 spellings the choice of 40 disappears, caption included. The selector itself still
    // exists, so the key handler has to test for it.
    if (state_.spellings.size() < 40) {
        selectors_[2]->hide();
        captions[2]->hide();
    }
    // Must agree with the picture selected above. It replaces the value of an earlier run, and is
    // the result when the window closes without a choice.
    state_.previousToUse = 20;
    selectors_[1]->setFocus();
}

void CountPicker::choose(int count) {
    // Any count other than 10 or 20 is taken as 40.
    const int chosen = count == 10 ? 0 : count == 20 ? 1 : 2;
    // The pictures themselves record which selector is on. Choosing the one already on makes no
    // click sound, but still stores the count and takes the focus.
    if (selectors_[chosen]->picture() == modepictures::unselected()) {
        for (int i = 0; i < 3; ++i)
            selectors_[i]->setPicture(i == chosen ? modepictures::selected()
                                                  : modepictures::unselected());
        sound_.playClick();
    }
    state_.previousToUse = count;
    selectors_[chosen]->setFocus();
}

void CountPicker::keyPressEvent(QKeyEvent* event) {
    const int at = state_.previousToUse == 10 ? 0 : state_.previousToUse == 20 ? 1 : 2;
    int next = at;
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        // The ends do not wrap round: Left on 10 stays at index 0, and choose() is then called for
        // the same count, without a sound.
        next = std::max(0, at - 1);
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        next = std::min(2, at + 1);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        accept();
        return;
    default:
        Form::keyPressEvent(event);
        return;
    }
    // isVisibleTo() asks whether the selector was hidden on its own account. With 30 spellings,
    // Right on 20 leads to the hidden 40, so the choice stays at 20.
    if (selectors_[next]->isVisibleTo(this))
        choose(kCounts[next]);
}

int chooseHowManyPrevious(AppState& state, Services& services, SoundPlayer& sound,
                          QWidget* parent) {
    // The constructor sets previousToUse to 20, so the value returned is from this showing. How
    // the window was closed is not looked at: the close box keeps the current choice just as OK
    // does.
    CountPicker picker(state, services, sound, parent);
    picker.showModal();
    return state.previousToUse;
}
