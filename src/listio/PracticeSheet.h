// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

class Printer;

/// A Look, Say, Cover, Write, Check sheet: a grid with one row per word, the word in the
/// first column and three empty columns to write it in, under the child's name and the date.
/// Rows that do not fit go on to further pages, each with the column headings again.
struct PracticeSheet {
    QString displayName; ///< the name as the child sees it
    QDate date;
    QStringList words;
    QString fontFamily = QStringLiteral("Arial"); ///< the reading font when that option is on

    static constexpr double kRowHeight = 1.5;     ///< cm: room for a child's handwriting
    static constexpr double kHeadingHeight = 1.0; ///< cm
    static constexpr double kGridTop = 2.8;       ///< cm below the top of the first page
    static constexpr double kWordColumn = 0.34;   ///< of the width; the rest is three columns
    static constexpr double kWordPoints = 16;
    static constexpr double kSmallestPoints = 8; ///< a long phrase shrinks no further
};

/// The sheet's title, printed at the top of the first page.
QString practiceSheetTitle();
/// The headings of the four columns.
QStringList practiceSheetHeadings();

/// Prints sheet; false when there is no printer or printing failed. Prints nothing when
/// the printer cannot begin.
bool printPracticeSheet(Printer& printer, const PracticeSheet& sheet);
