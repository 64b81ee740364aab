// Tarnwick's Spelling and Word Games
#include "SpellingPrint.h"

#include "Printer.h"

// Shared page helpers for printed lists: setUpPrintPage runs once to fix the font and its size
// from the page shape, startPrintPage then opens a page, and printAligned places each line by the
// width its text leaves free.
void setUpPrintPage(Printer& printer) {
    printer.setFont(QStringLiteral("Arial"), 14, true);
    printer.setY(0);
    const double width = printer.pageWidth();
    const double height = printer.pageHeight();
    printer.setFontSize(width > height ? width * 0.65 : height * 0.5416667);
}

void startPrintPage(Printer& printer) { printer.printLine(QString()); }

void printAligned(Printer& printer, const QString& text, int alignment) {
    // Measured in the current font: on a page 19 wide, text 5 wide leaves 14, so x is 14
    // right-aligned and 7 centred.
    const double free = printer.pageWidth() - printer.textWidth(text);
    switch (alignment) {
    case 0:
        printer.setX(free);
        break;
    case 2:
        printer.setX(free / 2);
        break;
    default:
        printer.setX(0);
        break;
    }
    printer.printLine(text);
}
