// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureStore.h"

// Hands out fixed resource paths as strings and loads no picture itself. Only the eyes path is
// computed, from the region number put into the file name.
QString PictureStore::image1() {
    return QStringLiteral(":/pictures/pics-owl.svg");
}

QString PictureStore::image2() {
    return QStringLiteral(":/pictures/pics-speaker.svg");
}

QString PictureStore::image3() {
    return QStringLiteral(":/pictures/pics-balloon.svg");
}

QString PictureStore::eyes(int region) {
    // Keeps the path within eyes1.svg to eyes9.svg: 0 and 10 both give eyes5.svg.
    if (region < 1 || region > 9)
        region = 5;
    return QStringLiteral(":/pictures/eyes%1.svg").arg(region);
}

QString PictureStore::happyFace() {
    return QStringLiteral(":/pictures/face.svg");
}

QString PictureStore::sadFace() {
    return QStringLiteral(":/pictures/face-sad.svg");
}

QString PictureStore::arrow() {
    return QStringLiteral(":/pictures/arrow.svg");
}

QString PictureStore::burst() {
    return QStringLiteral(":/pictures/burst.svg");
}
