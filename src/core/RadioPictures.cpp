// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "RadioPictures.h"

#include "Controls.h"
#include "Form.h"

namespace radio {

QString offPicture() {
    return QStringLiteral(":/pictures/radio-off.svg");
}
QString onPicture() {
    return QStringLiteral(":/pictures/radio-on.svg");
}

void placeStore(Form& form) {
    auto* off = form.place(new Image, QStringLiteral("Image1"), 0, 0, 495, 495);
    auto* on = form.place(new Image, QStringLiteral("Image2"), 0, 0, 495, 495);
    off->setPicture(offPicture());
    on->setPicture(onPicture());
    off->hide();
    on->hide();
}

void makeGroup(std::initializer_list<Image*> group) {
    for (Image* image : group)
        image->setChoice(onPicture());
}

bool select(Image* chosen, std::initializer_list<Image*> group) {
    // The picture on show is the only record of the selection, so the group must show paths from
    // offPicture and onPicture. A choice that is already on leaves here with nothing touched.
    if (chosen->picture() != offPicture())
        return false;
    // chosen has to be in group, since it is switched on only when the loop reaches it.
    for (Image* image : group)
        image->setPicture(image == chosen ? onPicture() : offPicture());
    return true;
}

} // namespace radio
