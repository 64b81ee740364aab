// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up baseline: the smallest Qt Widgets program that shows a window, reporting its
// first paint the same way the program does.
#include "FirstPaintProbe.h"

#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QLabel window(QStringLiteral("baseline"));
    window.setObjectName(QStringLiteral("wintro"));
    window.resize(382, 192);
    installFirstPaintProbe(app);
    window.show();
    return app.exec();
}
