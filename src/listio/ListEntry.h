// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

/// One entry of a word list for the games, as it goes in or out of another program's file.
struct ListEntry {
    QString word;
    QString hint;
    bool operator==(const ListEntry&) const = default;
};
