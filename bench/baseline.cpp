// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up baseline: the smallest Qt Widgets program that shows a window, reporting its
// first paint the same way the program does. With --second-window (bench/screens-benchmark.sh)
// the window has a button that opens a second window filling the display, with a text box: the
// baseline for opening a screen and for a key's repaint.
#include "FirstPaintProbe.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace {

// A window filling the display, with a text box that has the focus.
void openSecondWindow() {
    auto* next = new QWidget;
    next->setObjectName(QStringLiteral("second"));
    next->setAttribute(Qt::WA_DeleteOnClose);
    auto* box = new QVBoxLayout(next);
    box->addWidget(new QLabel(QStringLiteral("second window")));
    auto* text = new QLineEdit;
    text->setObjectName(QStringLiteral("edit"));
    box->addWidget(text);
    next->resize(next->screen()->availableSize());
    next->show();
    text->setFocus();
}

} // namespace

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    installFirstPaintProbe(app);
    if (!app.arguments().contains(QStringLiteral("--second-window"))) {
        QLabel window(QStringLiteral("baseline"));
        window.setObjectName(QStringLiteral("wintro"));
        window.resize(382, 192);
        window.show();
        return app.exec();
    }
    QWidget window;
    window.setObjectName(QStringLiteral("wintro"));
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("baseline")));
    auto* open = new QPushButton(QStringLiteral("Open"));
    open->setObjectName(QStringLiteral("open"));
    layout->addWidget(open);
    QObject::connect(open, &QPushButton::clicked, &openSecondWindow);
    window.resize(382, 192);
    window.show();
    return app.exec();
}
