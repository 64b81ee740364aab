// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PracticeSheet.h"

#include "Printer.h"

#include <QLocale>

#include <algorithm>
#include <array>

QString practiceSheetTitle() {
    return QStringLiteral("Look, Say, Cover, Write, Check");
}

QStringList practiceSheetHeadings() {
    return {QStringLiteral("Word"), QStringLiteral("1st try"), QStringLiteral("2nd try"),
            QStringLiteral("3rd try")};
}

namespace {

// Lays out the sheet from top to bottom, in centimetres, on a printer that has already begun.
// print() owns the vertical position and passes it to headings() and row(), which share the column
// edges worked out once in the constructor.
class SheetPrinter {
  public:
    SheetPrinter(Printer& printer, const PracticeSheet& sheet)
        : p_(printer), sheet_(sheet), width_(printer.pageWidth()) {
        const double wordWidth = width_ * PracticeSheet::kWordColumn;
        const double other = (width_ - wordWidth) / 3;
        // Five edges bound four columns. On a page 18 cm wide they are 0, 6.12, 10.08, 14.04 and
        // 18.
        edges_ = {0, wordWidth, wordWidth + other, wordWidth + 2 * other, width_};
    }

    void print() {
        p_.setFont(sheet_.fontFamily, 20, true);
        p_.drawText(QRectF(0, 0, width_, 1.2), practiceSheetTitle(), Qt::AlignCenter);
        p_.setFont(sheet_.fontFamily, 14, false);
        p_.drawText(QRectF(0, 1.4, width_ / 2, 0.9), sheet_.displayName,
                    Qt::AlignLeft | Qt::AlignVCenter);
        p_.drawText(QRectF(width_ / 2, 1.4, width_ / 2, 0.9),
                    QLocale().toString(sheet_.date, QLocale::LongFormat),
                    Qt::AlignRight | Qt::AlignVCenter);
        double top = PracticeSheet::kGridTop;
        headings(top);
        top += PracticeSheet::kHeadingHeight;
        for (const QString& word : sheet_.words) {
            // Tested before the row is drawn, so no row is split. With 25 cm of height the first
            // page takes 14 rows (3.8 + 14 * 1.5 = 24.8) and later pages take 16, ending exactly
            // at 25.
            if (top + PracticeSheet::kRowHeight > p_.pageHeight()) {
                p_.newPage();
                top = 0;
                headings(top);
                top += PracticeSheet::kHeadingHeight;
            }
            row(top, word);
            top += PracticeSheet::kRowHeight;
        }
    }

  private:
    static constexpr double kPad = 0.25; // cm between a ruled line and text

    // Draws the bottom line and the uprights but no top line: that is the bottom of the row above,
    // or the extra line in headings(). Rows must therefore touch each other.
    void ruleRow(double top, double height) {
        p_.drawLine(QLineF(0, top + height, width_, top + height));
        for (double x : edges_)
            p_.drawLine(QLineF(x, top, x, top + height));
    }

    void headings(double top) {
        p_.setFont(sheet_.fontFamily, 12, true);
        p_.drawLine(QLineF(0, top, width_, top));
        ruleRow(top, PracticeSheet::kHeadingHeight);
        const QStringList names = practiceSheetHeadings();
        // Reads edges_[i + 1], so the number of headings must stay one below the number of edges.
        for (int i = 0; i < names.size(); ++i)
            p_.drawText(
                QRectF(edges_[i], top, edges_[i + 1] - edges_[i], PracticeSheet::kHeadingHeight),
                names[i], Qt::AlignCenter);
    }

    void row(double top, const QString& word) {
        // A long phrase shrinks to fit its column rather than run into the next one.
        const double room = edges_[1] - 2 * kPad;
        // Set afresh for each word, because the headings use bold 12 points and the word before
        // may have been shrunk.
        p_.setFont(sheet_.fontFamily, PracticeSheet::kWordPoints, false);
        const double width = p_.textWidth(word);
        // Measured at 16 points and scaled in proportion: with 5.62 cm of room, a phrase 8 cm wide
        // is set at 11.24 points. One 15 cm wide would need 5.99, so it gets the minimum of 8 and
        // is still wider than the room.
        if (width > room && width > 0)
            p_.setFontSize(std::max(PracticeSheet::kSmallestPoints,
                                    PracticeSheet::kWordPoints * room / width));
        ruleRow(top, PracticeSheet::kRowHeight);
        p_.drawText(QRectF(kPad, top, room, PracticeSheet::kRowHeight), word,
                    Qt::AlignLeft | Qt::AlignVCenter);
    }

    Printer& p_;
    const PracticeSheet& sheet_;
    double width_;
    std::array<double, 5> edges_{};
};

} // namespace

bool printPracticeSheet(Printer& printer, const PracticeSheet& sheet) {
    if (!printer.begin())
        return false;
    // Built only after begin() has succeeded, since the constructor asks for the page width.
    // print() returns nothing, so the result comes from end().
    SheetPrinter(printer, sheet).print();
    printer.newPage();
    return printer.end();
}
