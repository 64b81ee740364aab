// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "OptionsScreen.h"

#include "AppState.h"
#include "Controls.h"
#include "RadioPictures.h"
#include "Scale.h"
#include "Services.h"
#include "SettingsFile.h"

#include <QPushButton>

// Lets the user pick the spelling preference and the recording quality from two pairs of radio
// pictures. The constructor lays out the controls, then shows the values held in state_. Every
// click goes through choose(), which redraws one pair and writes the setting into state_ straight
// away, so okCommand() only has to save and close. The four choices are numbered 0 to 3
// throughout, and that number is also the index into radios_.
OptionsScreen::OptionsScreen(AppState& state, Services& services)
    : Form(QStringLiteral("optionn"), 5745, 2610,
           Style{.frameless = false, .closeBox = false, .taskbarEntry = false}),
      state_(state), services_(services) {
    setWindowTitle(programTitle());
    setColours(this, bgr(0x00C0C0C0));

    auto* heading = place(new Label(QStringLiteral("Please select your program options.")),
                          QStringLiteral("Label7"), 120, 60, 5400, 330);
    heading->setAlignment(Qt::AlignCenter);
    setDesignFont(heading, QStringLiteral("Arial"), 11.25, true);
    setColours(heading, {}, QColor(0, 0, 255));

    auto* spelling = place(new Label(QStringLiteral("Spelling Preference?")),
                           QStringLiteral("Label4"), 240, 480, 2500, 300);
    auto* quality = place(new Label(QStringLiteral("Recording sound Quality?")),
                          QStringLiteral("Label6"), 2940, 480, 2600, 300);
    for (Label* l : {spelling, quality}) {
        l->setAlignment(Qt::AlignCenter);
        setDesignFont(l, QStringLiteral("Arial"), 9.75, true);
        setColours(l, {}, QColor(255, 0, 0));
    }

    // The four arrays below run in parallel, in the order of the choice numbers: US, UK, Low,
    // High. Reordering one means reordering all of them, and choose() as well.
    const QString radioNames[4] = {QStringLiteral("image3"), QStringLiteral("image4"),
                                   QStringLiteral("Picture1"), QStringLiteral("Picture2")};
    const QString labelNames[4] = {QStringLiteral("Label1"), QStringLiteral("Label2"),
                                   QStringLiteral("Label5"), QStringLiteral("Label3")};
    const QString captions[4] = {QStringLiteral("US"), QStringLiteral("UK"), QStringLiteral("Low"),
                                 QStringLiteral("High")};
    const int lefts[4] = {540, 1740, 3240, 4440};
    for (int i = 0; i < 4; ++i) {
        radios_[i] = place(new Image, radioNames[i], lefts[i], 840, 495, 495);
        radios_[i]->setAccessibleName(captions[i]);
        auto* caption = place(new Label(captions[i]), labelNames[i], lefts[i] + 540, 930, 700, 300);
        setDesignFont(caption, QStringLiteral("Arial"), 9.75, true);
        // The picture and its caption lead to the same choice. The index is captured by value, so
        // each connection keeps its own number after the loop has ended.
        connect(radios_[i], &Image::clicked, this, [this, i] { choose(i); });
        connect(caption, &Label::clicked, this, [this, i] { choose(i); });
    }
    radio::placeStore(*this);
    radio::makeGroup({radios_[0], radios_[1], radios_[2], radios_[3]});

    auto* hint = place(new Label(QStringLiteral("Change these options in future?  Select "
                                                "'Options' from the menu bar.")),
                       QStringLiteral("Label8"), 120, 1440, 5400, 240);
    hint->setAlignment(Qt::AlignCenter);
    setDesignFont(hint, QStringLiteral("Times New Roman"), 8.25);
    setColours(hint, {}, bgr(0x00800000));

    auto* ok = place(new QPushButton(QStringLiteral("OK")), QStringLiteral("Command1"), 1500, 1740,
                     1200, 375);
    auto* help = place(new QPushButton(QStringLiteral("Help")), QStringLiteral("Command2"), 3000,
                       1740, 1200, 375);
    for (QPushButton* b : {ok, help})
        setDesignFont(b, QStringLiteral("Arial"), 9, true);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, [this] { okCommand(); });
    connect(help, &QPushButton::clicked, this, [this] { helpCommand(); });

    // Load, in order.
    scaleForm(*this, state_, services_.desktop);
    // Asked before OK can write the settings file, so the hint shows only while there is no file
    // or one of less than two bytes.
    hint->setVisible(SettingsFile(state_).firstRun());
    // Even indexes start as on and odd ones as off, which shows US and Low. The two tests below
    // then switch a pair only where the stored value is 1; any other value keeps the first choice
    // of the pair lit.
    for (int i = 0; i < 4; ++i)
        radios_[i]->setPicture(i % 2 ? radio::offPicture() : radio::onPicture());
    if (state_.spellingPreference == 1)
        choose(1);
    // Sound quality 1 is choice 3, because the second pair starts at 2. Calling choose() here
    // writes the same value back to state_, so loading changes no setting.
    if (state_.soundQuality == 1)
        choose(3);
    setKeepOnTop(true);
    centreForm(*this, services_.desktop);
}

// The partner of a choice is found by flipping its lowest bit: 0 pairs with 1, and 2 with 3. For
// choice 3, radio 3 is selected, radio 2 is the other of its pair, and soundQuality becomes 3 - 2
// = 1. The argument must lie within 0 to 3, as it indexes radios_ unchecked.
void OptionsScreen::choose(int choice) {
    radio::select(radios_[choice], {radios_[choice], radios_[choice ^ 1]});
    if (choice < 2)
        state_.spellingPreference = choice;
    else
        state_.soundQuality = choice - 2;
}

void OptionsScreen::okCommand() {
    // A failed save is reported but does not hold the screen open; the choices remain in state_.
    // Saving also resets state_.passwordAccepted to 0.
    if (!SettingsFile(state_).saveSettings())
        showSettingsUnwritten(services_.dialogs);
    accept();
}

void OptionsScreen::helpCommand() {
    services_.dialogs.message(
        QStringLiteral("There is a trade off  between sound quality and disc space used to store "
                       "sounds for weekly spellings. High quality uses 4 times the disc space of "
                       "low quality (60Kb each vs 15Kb). Schools should probably use low quality "
                       "to save disc space. This setting does not affect sound effects provided "
                       "with the program."),
        msg::Icon::Information);
}
