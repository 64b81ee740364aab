// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpViewer.h"

#include "AppState.h"
#include "Controls.h"
#include "Dialogs.h"
#include "Log.h"
#include "Scale.h"
#include "Services.h"

#include <QListWidget>
#include <QPushButton>

// Builds the help window and fills its index from the file of state.helpTopic, all within the
// constructor. openHelp() is the way in: it stores the topic, constructs the viewer, which reads
// that topic back, and shows it modally. From then on a click on an index row runs showEntry(),
// which looks the title up in entries_ and fills the two labels on the right.
HelpViewer::HelpViewer(AppState& state, Services& services, QWidget* parent)
    : Form(QStringLiteral("ezhelp"), 8610, 5085,
           Style{.frameless = false, .closeBox = true, .taskbarEntry = false}, parent) {
    setWindowTitle(QStringLiteral("Help"));
    setColours(this, bgr(0x00C0C000));

    auto* heading = place(new Label(QStringLiteral("Help Index ")), QStringLiteral("Label1"), 120,
                          120, 2535, 285);
    heading->setBorder(true);
    heading->setAlignment(Qt::AlignCenter);
    setDesignFont(heading, QStringLiteral("Arial"), 9, true);
    setColours(heading, bgr(0x0080FFFF));

    index_ = place(new QListWidget, QStringLiteral("List1"), 120, 465, 2535, 3990);
    setDesignFont(index_, QStringLiteral("Times New Roman"), 9.75, true, true);
    setColours(index_, Qt::white, bgr(0x00008000));

    auto* program = place(new Label, QStringLiteral("Label3"), 2775, 120, 5640, 345);
    program->setAlignment(Qt::AlignCenter);
    setDesignFont(program, QStringLiteral("Arial"), 12, true);

    auto* maker = place(new Label(QStringLiteral("Made by Tarnwick Learning for children, "
                                                 "parents and teachers")),
                        QStringLiteral("Label4"), 2775, 480, 5640, 255);
    maker->setAlignment(Qt::AlignCenter);
    setDesignFont(maker, QStringLiteral("Arial"), 9, true);

    title_ = place(new Label, QStringLiteral("Label5"), 2895, 810, 300, 300);
    setDesignFont(title_, QStringLiteral("Arial"), 11.25, true);
    setColours(title_, {}, bgr(0x00800080));
    // Plain text keeps characters such as < or & in a help file from being taken as markup; the
    // text label below is set the same way.
    title_->setTextFormat(Qt::PlainText);
    title_->setAutoSize(true);

    auto* frame = place(new Label, QStringLiteral("Label2"), 2775, 1140, 5640, 2880);
    frame->setBorder(true);
    setColours(frame, bgr(0x00E0FFFF));

    text_ = place(new Label(QStringLiteral("Click on an index item for help.")),
                  QStringLiteral("Label6"), 2880, 1215, 5430, 2730);
    text_->setTextFormat(Qt::PlainText);
    text_->setWordWrap(true);
    text_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setDesignFont(text_, QStringLiteral("Times New Roman"), 9.75);
    setColours(text_, bgr(0x00E0FFFF));

    auto* ok = place(new QPushButton(QStringLiteral("OK")), QStringLiteral("Command1"), 5010, 4095,
                     1215, 360);
    setDesignFont(ok, QStringLiteral("Arial"), 9, true);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    // Escape closes through reject(), as the close box does.

    connect(index_, &QListWidget::itemClicked, this, &HelpViewer::showEntry);

    // Opening, in order.
    scaleForm(*this, state, services.desktop);
    // Only topic 1 asks to stay on top, and it does so before the form is centred and shown.
    if (state.helpTopic == 1)
        setKeepOnTop(true);
    centreForm(*this, services.desktop);
    program->setText(programTitle());
    // The file is read while the window is still being built, so the index is complete before the
    // viewer is first shown.
    HelpFile help = loadHelpTopic(state.programFolder, state.helpTopic);
    entries_ = help.entries;
    // entries_ still shares its data with help here. Iterating through a const view keeps the
    // QVector from making a deep copy.
    for (const HelpEntry& entry : std::as_const(entries_))
        index_->addItem(entry.title);
    // Comes after the index is filled, so an unfinished file still lists the entries that were
    // read and then reports the error. A missing file reports it over an empty index.
    if (!help.ok()) {
        qCWarning(logData) << "help topic" << state.helpTopic << "cannot be loaded";
        services.dialogs.message(QStringLiteral("Error loading help file."));
    }
}

void HelpViewer::showEntry(QListWidgetItem* row) {
    if (!row)
        return;
    // Titles may repeat: the last entry of the clicked title is the one shown.
    for (const HelpEntry& entry : std::as_const(entries_)) {
        // With the titles A, B, A, a click on either A row passes this test twice, and the third
        // entry overwrites the first in both labels. A break here would change which one is shown.
        if (entry.title == row->text()) {
            title_->setCaption(entry.title);
            // The entry keeps the file's CR LF; the label breaks lines on LF alone.
            QString shown = entry.text;
            shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
            text_->setCaption(shown);
        }
    }
}

// The topic has to be stored before the viewer is constructed, since the constructor takes it from
// state and not as an argument. It stays in state after the viewer has closed.
void openHelp(AppState& state, Services& services, int topic, QWidget* parent) {
    state.helpTopic = topic;
    HelpViewer viewer(state, services, parent);
    viewer.showModal();
}
