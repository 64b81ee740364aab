// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <initializer_list>

class Form;
class Image;

/// The picture radio buttons of the chooser and the options screen: a choice shows the
/// selected picture, its partners the not-selected one.
namespace radio {
QString offPicture();
QString onPicture();
/// Places the hidden picture store of a screen: Image1 not selected, Image2 selected.
void placeStore(Form& form);
/// Makes each picture of group a choice that screen readers see as a radio button.
void makeGroup(std::initializer_list<Image*> group);
/// Shows chosen as selected and the rest of group as not selected, when chosen was not
/// selected already; true when that changed anything.
bool select(Image* chosen, std::initializer_list<Image*> group);
} // namespace radio
