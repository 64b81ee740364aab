// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CharacterPalette.h"

#include "AppState.h"
#include "Controls.h"
#include "ForeignCharsPanel.h"
#include "LetterWindow.h"
#include "Scale.h"
#include "Services.h"

#include <QPushButton>

using namespace letterwindow;

namespace {

// In design twips.
constexpr int kHeadingTop = 60;
constexpr int kLettersTop = kHeadingTop + 200;
// Four rows of five letters: 260 + 3 * 390 + 315 = 1745. The buttons then start at 1865 and the
// window is 2265 high, so a change to the row step or label height moves everything below the
// letters.
constexpr int kLettersBottom = kLettersTop + 3 * kRowStep + ForeignCharsPanel::kLabelHeight;
constexpr int kButtonTop = kLettersBottom + 120;
constexpr int kButtonWidth = 1095, kButtonHeight = 330;
constexpr int kCaseWidth = int(1215 / 1.3);
constexpr int kHeight = kButtonTop + 400;

} // namespace

// Places everything in design twips, scales once, and only then sizes the edge and positions the
// window in pixels. A control added here belongs before scaleForm(), or it would miss the scaling.
CharacterPalette::CharacterPalette(AppState& state, Services& services, QWidget* parent,
                                   CharacterPaletteOptions options)
    : Form(QStringLiteral("addword"), kWidth, kHeight,
           Style{.frameless = true, .closeBox = false, .taskbarEntry = false}, parent),
      state_(state), services_(services), hideOnExit_(options.hideOnExit) {
    setColours(this, kBack);
    auto* edge = new Edge(this);
    // The edge lies over the full window area and must not take the clicks meant for letters and
    // buttons.
    edge->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto* heading = place(new Label(QStringLiteral("Click on any Letter")),
                          QStringLiteral("Label1"), 120, kHeadingTop, kWidth - 240, 200);
    heading->setAlignment(Qt::AlignCenter);
    setDesignFont(heading, QStringLiteral("Arial"), 9.75, true);
    setColours(heading, {}, kPurple);

    // Without the case button "Exit" is centred at (3540 - 1095) / 2 = 1222; with it, "Exit" keeps
    // to the left margin of 300 and the case button ends 300 from the right.
    const int exitLeft = options.caseButton ? 300 : (kWidth - kButtonWidth) / 2;
    auto* exit = place(new QPushButton(QStringLiteral("Exit")), QStringLiteral("Command2"),
                       exitLeft, kButtonTop, kButtonWidth, kButtonHeight);
    exit->setAutoDefault(false);
    connect(exit, &QPushButton::clicked, this, [this] { exitCommand(); });

    panel_ = new ForeignCharsPanel(*this, QPoint(kLettersLeft, kLettersTop), kColumns,
                                   QSize(kColumnStep, kRowStep));
    panel_->setColours(kGrey, kLightYellow, QColor(255, 0, 0));
    panel_->setHoldHighlight(options.holdPressed);
    // The letters are red and 15% larger here; the palette has no text box.
    for (int i = 0; i < ForeignCharsPanel::kCount; ++i)
        setDesignFont(panel_->label(i), QStringLiteral("Arial"), 12 * 1.15, true);
    // The empty receiver ends press() right after its signal, so characterChosen() is the only way
    // a letter gets out.
    panel_->setReceiver([](QChar) {});
    panel_->setUpperCase(options.capitals);

    setDesignFont(exit, QStringLiteral("Arial"), 9, true);

    // Same name and caption as on the word-entry dialog once its letters show.
    caseButton_ = place(new QPushButton(QStringLiteral("Upper Case")), QStringLiteral("Command3"),
                        kWidth - 300 - kCaseWidth, kButtonTop, kCaseWidth, kButtonHeight);
    caseButton_->setAutoDefault(false);
    setDesignFont(caseButton_, QStringLiteral("Arial"), 8.25);
    // toggleCase() reads the caption to decide which way to switch. Starting in capitals under
    // "Upper Case" would make the first click change nothing visible but the caption.
    if (options.capitals)
        caseButton_->setText(QStringLiteral("Lower Case"));
    panel_->attachCaseButton(caseButton_);
    caseButton_->setVisible(options.caseButton);

    // Each letter is a label; the panel owns pressing and releasing it.
    connect(panel_, &ForeignCharsPanel::characterPressed, this, &CharacterPalette::characterChosen);

    scaleForm(*this, state_, services_.desktop);
    edge->setGeometry(rect());
    const QSize display = services_.desktop.displaySize();
    // Near the top left, as a share of the display: 1024 by 768 gives (128, 54).
    move(display.width() / 8, display.height() / 14);
    setKeepOnTop(true);
}

CharacterPalette::~CharacterPalette() = default;

void CharacterPalette::exitCommand() {
    // A hidden palette keeps its spent letters and its case, and no result is set; a caller that
    // wants a fresh one calls resetLetters().
    if (hideOnExit_) {
        hide();
        return;
    }
    done(QDialog::Rejected);
}

void CharacterPalette::resetLetters() {
    panel_->clearHighlights();
}

void CharacterPalette::setCapitals(bool on) {
    panel_->setUpperCase(on);
    // Letters and caption change together, because the next click trusts the caption. The button
    // exists even when options.caseButton is false, so no null test is needed.
    caseButton_->setText(on ? QStringLiteral("Lower Case") : QStringLiteral("Upper Case"));
}
