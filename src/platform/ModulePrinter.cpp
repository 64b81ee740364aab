// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModulePrinter.h"

#include "Log.h"
#include "Module.h"

ModulePrinter::ModulePrinter() = default;
ModulePrinter::~ModulePrinter() = default;

// Const, because the const getters such as pageWidth() come through here too; hence the mutable
// members.
Printer& ModulePrinter::real() const {
    // Set before the lookup, so a missing module is looked for and logged once, and later calls go
    // straight to noPrinter().
    if (!loaded_) {
        loaded_ = true;
        if (const auto make = module::function<decltype(&tw_make_printer)>(QStringLiteral("print"),
                                                                           "tw_make_printer"))
            printer_.reset(make());
        else
            qCWarning(logPrint) << "cannot print: the printing module is missing";
    }
    return printer_ ? *printer_ : noPrinter();
}
