// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
// Driving the modal pickers from a test: act on the next modal window once it shows.
#pragma once

#include "WhenShown.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>

/// Runs act on the next modal window once the event loop shows it.
inline void whenModal(std::function<void(QWidget*)> act) {
    whenModalShown(std::move(act));
}

/// Clicks the entry of the picker's list with this text (none when empty), then the button.
inline void pickAndPress(QWidget* picker, const QString& entry, const QString& button) {
    auto* list = picker->findChild<QListWidget*>("List1");
    if (!entry.isEmpty()) {
        const auto items = list->findItems(entry, Qt::MatchExactly);
        QVERIFY(!items.isEmpty());
        list->setCurrentItem(items[0]);
        emit list->itemClicked(items[0]);
    }
    QTest::mouseClick(picker->findChild<QPushButton*>(button), Qt::LeftButton);
}
