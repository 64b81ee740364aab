// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QVector>

/// One entry of a help file: its index title and its text, each line ended CR LF.
struct HelpEntry {
    QString title;
    QString text;
};

/// What a help file gave: its entries in file order and how the reading ended.
struct HelpFile {
    enum class Status {
        Ok,         ///< every entry was closed by its quote line
        Missing,    ///< the file is missing or cannot be read
        Unfinished, ///< the file ends inside an entry; that entry is kept as far as it went
    };
    QVector<HelpEntry> entries;
    Status status = Status::Ok;
    bool ok() const { return status == Status::Ok; }
};

/// The help file of a topic: 1 wordhelp.hyp, 2 spelhelp.hyp, 3 findword.hyp, 4 jumword.hyp,
/// 5 Start.hyp, 6 and any other value import.hyp.
QString helpFileName(int topic);

/// Reads a help file: entries of a title line, text lines and a line holding exactly one
/// double quote. The name is matched without regard to letter case.
HelpFile readHelpFile(const QString& folder, const QString& name);

/// The entries a topic shows: its file, and for the import topic (6 and any other value)
/// the "Import Password" entry after them when the file read without error.
HelpFile loadHelpTopic(const QString& folder, int topic);
