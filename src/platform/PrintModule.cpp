// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
// The module "print": the desktop's printer, with Qt Print Support and CUPS behind it.
#include "ModulePrinter.h"
#include "QtPrinter.h"

extern "C" Printer* tw_make_printer() {
    return new QtPrinter();
}
