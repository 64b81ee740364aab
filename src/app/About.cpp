// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "About.h"

#include "AppState.h"
#include "Controls.h"
#include "Dialogs.h"
#include "Scale.h"
#include "Services.h"

#include <QPushButton>

// Two small information displays: a message box built from lines joined with newlines, where the
// empty string leaves a blank line, and a fixed form whose one button closes it. The form borrows
// the state and services only while it is being built, to scale and centre itself.
void showAbout(Dialogs& dialogs) {
    const QStringList lines = {
        // Where the box wraps the first line, the maker and the years go down together.
        programTitle() + QStringLiteral(" by\u00A0Tarnwick\u00A0Learning,\u00A02024-2026"),
        QStringLiteral("Pictures, sounds and word lists made for this program by its authors."),
        QString(),
        QStringLiteral("Further information and technical support from:"),
        QStringLiteral("Tarnwick Learning"),
        QStringLiteral("Web: https://tarnwick.example/"),
        QStringLiteral("E-mail: support@tarnwick.example"),
    };
    dialogs.message(lines.join(u'\n'), msg::Icon::Information);
}

// Positions are given in design units and turned into screen sizes by the scaling at the end, so a
// new control has to be placed before that call.
OtherProgramsScreen::OtherProgramsScreen(AppState& state, Services& services)
    : Form(QStringLiteral("otherprg"), 6240, 3300,
           Style{.frameless = false, .closeBox = true, .taskbarEntry = false}) {
    setWindowTitle(QStringLiteral("Other programs by the same author"));
    setColours(this, bgr(0x00FFFFE0));
    auto* heading = place(new Label(QStringLiteral("More from Tarnwick Learning")),
                          QStringLiteral("Label1"), 120, 90, 5880, 400);
    heading->setAlignment(Qt::AlignCenter);
    setDesignFont(heading, QStringLiteral("Arial"), 12, true);
    setColours(heading, {}, bgr(0x00800000));
    auto* text =
        place(new Label(QStringLiteral(
                  "Tarnwick Learning makes small, friendly programs for learning at home and at "
                  "school.\n\nOther programs by the same author will be listed here as they "
                  "become available.")),
              QStringLiteral("Label2"), 240, 600, 5760, 1700);
    text->setWordWrap(true);
    setDesignFont(text, QStringLiteral("Arial"), 9.75);
    // Centred by hand: (6240 - 1080) / 2 = 2580, so a change of either width needs a new left
    // edge.
    auto* ok = place(new QPushButton(QStringLiteral("OK")), QStringLiteral("Command1"), 2580, 2340,
                     1080, 375);
    setDesignFont(ok, QStringLiteral("Arial"), 9, true);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { accept(); });
    scaleForm(*this, state, services.desktop);
    // Centring follows scaling because it depends on the final size.
    centreForm(*this, services.desktop);
}
