// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpellingPrint.h"

#include "AppState.h"
#include "ChildFont.h"
#include "CommonMessages.h"
#include "DataFile.h"
#include "Printer.h"
#include "Services.h"

// On false nothing has been set or printed, so callers stop without calling end(). The calls keep
// a strict order: the line of spaces is printed at 14 points, before the page-dependent size
// replaces it, so its height does not vary with the paper.
bool setUpPrintPage(Printer& printer, bool spacesLine, const QString& family) {
    if (!printer.begin())
        return false;
    printer.setFont(family, 14, true);
    printer.setY(0);
    if (spacesLine)
        printer.printLine(QString(31, QLatin1Char(' ')));
    const double width = printer.pageWidth();
    const double height = printer.pageHeight();
    // A portrait page of 21 x 29.7 cm gives 29.7 x 13 / 24, about 16.1 points; the same sheet in
    // landscape gives 29.7 x 0.65, about 19.3. A square page takes the height rule.
    printer.setFontSize(width > height ? width * 0.65 : height * 13.0 / 24.0);
    return true;
}

void startPrintPage(Printer& printer) {
    printer.printLine(QString());
}

void printAligned(Printer& printer, const QString& text, int alignment) {
    // The width is measured in the font set at this moment, so a size change has to come before
    // the call. With a page 21 cm wide and a text of 5 cm, free is 16: x becomes 16 for alignment
    // 0, 0 for 1 and 8 for anything else.
    const double free = printer.pageWidth() - printer.textWidth(text);
    printer.setX(alignment == 0 ? free : alignment == 1 ? 0 : free / 2);
    printer.printLine(text);
}

bool checkListFiles(const AppState& state, Dialogs& dialogs) {
    const QString& name = state.currentName;
    // The bare-name test runs first and stops the chain, so a name that cannot be a plain file
    // name is never joined to an ending and looked up. Both files are required even when the
    // caller needs only one of them.
    const bool present = datafile::isBareName(name) &&
                         datafile::fileExists(state.programFolder, name + QStringLiteral(".spl")) &&
                         datafile::fileExists(state.programFolder, name + QStringLiteral(".old"));
    if (!present)
        dialogs.message(QStringLiteral("One or both of the spelling files for this person  are "
                                       "missing!  Try retstarting the program. If the problem "
                                       "persists, you may have to delete this name and install it "
                                       "again."),
                        msg::Icon::Stop, msg::OkOnly, QStringLiteral("Error!"));
    return present;
}

void showNoSpellings(Dialogs& dialogs, const QString& name, bool previous) {
    dialogs.message(QStringLiteral(" There are no spellings in ") + name +
                        (previous ? QStringLiteral("'s previous spelling list.")
                                  : QStringLiteral("'s current spelling list.")),
                    msg::Icon::Exclamation);
}

namespace {

/// Prints the lines of a list file as the numbered list; false when the printer failed.
bool printListFile(Printer& printer, const QByteArray& bytes, const QString& name,
                   const QString& family) {
    if (!setUpPrintPage(printer, true, family))
        return false;
    const double normal = printer.fontSize();
    startPrintPage(printer);
    // The first line of the file is not a word: its turn, n == 0, prints the heading instead, and
    // the lines after it are numbered from 1.
    datafile::FieldReader in(bytes);
    const double width = printer.pageWidth();
    double lineHeight = 0;
    int n = 0;
    while (!in.atEnd()) {
        const QString line = in.line().value_or(QString());
        if (n == 0) {
            printer.setFontSize(1.3 * normal);
            // The title is centred after the size change because printAligned() measures the text
            // in the current font.
            printAligned(printer, QStringLiteral("Tarnwick's Spelling and Word Games"), 2);
            printer.setFontSize(normal);
            printer.printLine(QString());
            printer.setX(width / 10);
            printer.printLine(QStringLiteral("This is the currently selected spelling list for ") +
                              name + QStringLiteral(" :"));
            // The height of one line is measured by printing an empty one and taking the
            // difference in y. The page-break test below relies on it, and it is taken at the
            // normal size that the words use.
            const double before = printer.y();
            printer.printLine(QString());
            lineHeight = printer.y() - before;
        } else {
            // A list longer than the page goes on over the next pages, numbers still aligned.
            if (lineHeight > 0 && printer.y() + lineHeight > printer.pageHeight()) {
                // The position set for this number at the end of the previous turn is carried over
                // to the new page.
                const double x = printer.x();
                printer.newPage();
                printer.setX(x);
            }
            printer.printLine(QString::number(n) + QStringLiteral(". ") + line);
        }
        ++n;
        // Sets x for the next line, so n is already raised. Taking off the width of the number
        // makes its right edge end at 0.3 of the page width: on a 21 cm page both "9" and "10" end
        // at 6.3 cm and the full stops line up.
        printer.setX(0.3 * width - printer.textWidth(QString::number(n)));
    }
    printer.newPage();
    return printer.end();
}

} // namespace

void printSpellingList(AppState& state, Services& services) {
    Dialogs& dialogs = services.dialogs;
    if (!state.nameSelected) {
        showSelectFirst(dialogs);
        return;
    }
    if (!checkListFiles(state, dialogs))
        return;
    const bool previous = state.usePrevious == WhichList::Previous;
    const QString& name = state.currentName;
    const QString file = name + (previous ? QStringLiteral(".old") : QStringLiteral(".spl"));
    // An empty list file is " 0 " and its line end, five bytes.
    const auto bytes = datafile::readFile(state.programFolder, file);
    // The file is read before the question, so an unreadable or empty list is reported without
    // asking about the printer. The same bytes are then printed, whatever happens to the file
    // while the question is open.
    if (!bytes) {
        dialogs.message(QStringLiteral("Error printing spelling list."), msg::Icon::Exclamation);
        return;
    }
    if (bytes->size() < 6) {
        showNoSpellings(dialogs, name, previous);
        return;
    }
    const QString question = QStringLiteral("This will print out ") + name + QStringLiteral("'s ") +
                             (previous ? QStringLiteral("list of previous spellings.")
                                       : QStringLiteral("current spelling list.")) +
                             QStringLiteral("\n\n Please check that your printer is ready.");
    if (dialogs.message(question, msg::Icon::Information, msg::OkCancel) != msg::Button::Ok)
        return;
    // False covers both a document that could not be started and one that failed at its end, so
    // both show this message.
    if (!printListFile(services.printer, *bytes, name, childFont(state)))
        dialogs.message(QStringLiteral("Error printing spelling list."), msg::Icon::Exclamation);
}
