// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "HighScoreScreen.h"
#include "ListItems.h"
#include "MessageCard.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

/// Plays the end of a word game as a child would: notes the "Game Over" card ("title|text")
/// and closes it, notes the names of the high-score table and closes it, whenever they show.
struct GameOverCloser {
    QString card;
    QStringList table;
    QTimer timer;

    GameOverCloser() {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* c = qobject_cast<MessageCard*>(modal)) {
                card = c->findChild<QLabel*>("Label2")->text() + "|" +
                       c->findChild<QLabel*>("Label1")->text();
                c->findChild<QPushButton*>("Command1")->click();
            } else if (auto* h = qobject_cast<HighScoreScreen*>(modal)) {
                table = items(h->findChild<QListWidget*>("List2"));
                h->findChild<QPushButton*>("OK")->click();
            }
        });
        timer.start(5);
    }
};
