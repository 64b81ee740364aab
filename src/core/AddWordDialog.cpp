// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AddWordDialog.h"

#include "AppState.h"
#include "Controls.h"
#include "ForeignCharsPanel.h"
#include "Scale.h"
#include "Services.h"
#include "WordRules.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTimer>

#include <cmath>

namespace {

constexpr int kWidth = 3540;
// The entry dialog grows in stages as its lower controls appear. It is 1230 with only OK and
// Cancel, whose lower edge is 870 + 315 = 1185. It is 1562 (1230 * 1.27, rounded) with the
// "Special Characters" button, which ends at 1515, and kLettersHeight once the letters show.
constexpr int kEntryHeight = 1230;
constexpr double kForeignGrowth = 1.27;
// Must stay below the last letter row: the panel starts at 1890, and its fourth row ends at 1890 +
// 3 * 390 + 315 = 3375.
constexpr int kLettersHeight = 3450; ///< the entry dialog once its letters show
constexpr int kColumns = 5;
constexpr int kColumnStep = 600, kRowStep = 390;
// Centres the letter block: (3540 - 4 * 600 - 375) / 2 = 382 on the left, which leaves 383 on the
// right.
constexpr int kLettersLeft =
    (kWidth - (kColumns - 1) * kColumnStep - ForeignCharsPanel::kLabelWidth) / 2;

// The palette, in design twips.
constexpr int kPaletteHeadingTop = 60;
constexpr int kPaletteLettersTop = kPaletteHeadingTop + 200;
// Twenty letters in five columns make four rows, so three row steps plus one label height: 260 +
// 1170 + 315 = 1745. The button top (1865) and the palette height (2265) follow from this.
constexpr int kPaletteLettersBottom =
    kPaletteLettersTop + 3 * kRowStep + ForeignCharsPanel::kLabelHeight;
constexpr int kPaletteButtonTop = kPaletteLettersBottom + 120;
constexpr int kPaletteButtonWidth = 1095, kPaletteButtonHeight = 330;
constexpr int kCaseWidth = int(1215 / 1.3);
constexpr int kPaletteHeight = kPaletteButtonTop + 400;

const QColor kGrey = bgr(0x00C0C0C0);
const QColor kLightYellow = bgr(0x00C0FFFF);
const QColor kPurple = bgr(0x00800080);
const QColor kBack(236, 233, 216);

/// A thin dark edge round the title-less window.
class Edge : public QWidget {
  public:
    using QWidget::QWidget;

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setPen(QColor(64, 64, 64));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
};

} // namespace

// Builds the heading and the Cancel button that both modes share, then leaves the rest to one
// builder. Either builder must create panel_ and special_, because the code after it and the later
// commands use them without creating them.
AddWordDialog::AddWordDialog(AppState& state, Services& services, Mode mode, QWidget* parent,
                             PaletteOptions options)
    : Form(QStringLiteral("addword"), kWidth, mode == Mode::Entry ? kEntryHeight : kPaletteHeight,
           Style{.frameless = true, .closeBox = false, .taskbarEntry = false}, parent),
      state_(state), services_(services), mode_(mode), hideOnExit_(options.hideOnExit) {
    setColours(this, kBack);
    auto* edge = new Edge(this);
    // The edge covers the whole window, so it has to let clicks through to the controls.
    edge->setAttribute(Qt::WA_TransparentForMouseEvents);

    heading_ = place(new Label, QStringLiteral("Label1"), 120, 90, kWidth - 240, 270);
    heading_->setAlignment(Qt::AlignCenter);
    setDesignFont(heading_, QStringLiteral("Arial"), 9.75, true);
    setColours(heading_, {}, kPurple);

    cancel_ = place(new QPushButton(QStringLiteral("Cancel")), QStringLiteral("Command2"), 1965,
                    870, 1095, 315);
    // An auto-default button in a dialog can be pressed by Enter. Turning that off on the buttons
    // here leaves Enter in the text box to onEnterKey, which runs okCommand().
    cancel_->setAutoDefault(false);
    connect(cancel_, &QPushButton::clicked, this, [this] { cancelCommand(); });

    if (mode_ == Mode::Entry)
        buildEntry();
    else
        buildPalette(options);

    // Each letter is a label; the panel owns pressing and releasing it.
    connect(panel_, &ForeignCharsPanel::characterPressed, this, &AddWordDialog::characterChosen);

    // All positions up to here are design twips, so scaling comes after the builders have placed
    // their controls.
    scaleForm(*this, state_, services_.desktop);
    if (mode_ == Mode::Entry && state_.foreignCharacters == 1) {
        special_->show();
        setClientHeight(int(std::lround(kEntryHeight * kForeignGrowth)));
    }
    // Set only now, because rect() has its final pixel size after the scaling and any growth
    // above.
    edge->setGeometry(rect());
    const QSize display = services_.desktop.displaySize();
    if (mode_ == Mode::Entry) {
        // Only the horizontal centring is kept; the top then goes to a quarter of the display
        // height, for example 192 on a display 768 high.
        centreForm(*this, services_.desktop);
        move(x(), display.height() / 4);
    } else {
        move(display.width() / 8, display.height() / 14);
    }
    setKeepOnTop(true);
}

AddWordDialog::~AddWordDialog() = default;

void AddWordDialog::buildEntry() {
    heading_->setCaption(QStringLiteral("Type in the new word (or phrase)"));
    text_ = place(new QLineEdit, QStringLiteral("Text1"), 240, 420, kWidth - 480, 375);
    setDesignFont(text_, QStringLiteral("Arial"), 11.25);
    onEnterKey(text_, [this] { okCommand(); });

    ok_ = place(new QPushButton(QStringLiteral("OK")), QStringLiteral("Command1"), 480, 870, 1095,
                315);
    ok_->setAutoDefault(false);
    connect(ok_, &QPushButton::clicked, this, [this] { okCommand(); });
    setDesignFont(ok_, QStringLiteral("Arial"), 9, true);
    setDesignFont(cancel_, QStringLiteral("Arial"), 9, true);

    // Created in both settings of foreignCharacters but hidden; the constructor shows it and makes
    // room for it when the setting is 1.
    special_ = place(new QPushButton(QStringLiteral("Special Characters")),
                     QStringLiteral("Command3"), 885, 1215, 1770, 300);
    special_->setAutoDefault(false);
    setDesignFont(special_, QStringLiteral("Arial"), 9, true);
    special_->hide();
    connect(special_, &QPushButton::clicked, this, [this] { specialCharactersCommand(); });

    hint_ = place(new Label(QStringLiteral("Click on any character")), QStringLiteral("Label2"),
                  120, 1620, kWidth - 240, 240);
    hint_->setAlignment(Qt::AlignCenter);
    setDesignFont(hint_, QStringLiteral("Arial"), 8.25);
    hint_->hide();

    // The labels are created and placed now, while hidden, so that they are scaled with the rest
    // of the form. The first press of special_ only has to reveal them.
    panel_ = new ForeignCharsPanel(*this, QPoint(kLettersLeft, 1890), kColumns,
                                   QSize(kColumnStep, kRowStep));
    panel_->setColours(kGrey, kLightYellow);
    panel_->setTextBox(text_);
    panel_->setVisible(false);
}

void AddWordDialog::buildPalette(const PaletteOptions& options) {
    heading_->setCaption(QStringLiteral("Click on any Letter"));
    moveControl(heading_, QRect(120, kPaletteHeadingTop, kWidth - 240, 200));

    panel_ = new ForeignCharsPanel(*this, QPoint(kLettersLeft, kPaletteLettersTop), kColumns,
                                   QSize(kColumnStep, kRowStep));
    panel_->setColours(kGrey, kLightYellow, QColor(255, 0, 0));
    // With holdPressed a letter can be pressed once and then stays spent until resetLetters().
    panel_->setHoldHighlight(options.holdPressed);
    // The letters are red and 15% larger here; the palette has no text box.
    for (int i = 0; i < ForeignCharsPanel::kCount; ++i)
        setDesignFont(panel_->label(i), QStringLiteral("Arial"), 12 * 1.15, true);
    // A receiver that does nothing makes press() stop after its signal, so letters leave the
    // palette only through characterChosen().
    panel_->setReceiver([](QChar) {});
    panel_->setUpperCase(options.capitals);

    cancel_->setText(QStringLiteral("Exit"));
    setDesignFont(cancel_, QStringLiteral("Arial"), 9, true);
    // "Exit" stands at 300 beside the case button, or alone in the middle at (3540 - 1095) / 2 =
    // 1222.
    const int exitLeft = options.caseButton ? 300 : (kWidth - kPaletteButtonWidth) / 2;
    moveControl(cancel_,
                QRect(exitLeft, kPaletteButtonTop, kPaletteButtonWidth, kPaletteButtonHeight));

    // Same name and caption as on the entry dialog once its letters show.
    special_ =
        place(new QPushButton(QStringLiteral("Upper Case")), QStringLiteral("Command3"),
              kWidth - 300 - kCaseWidth, kPaletteButtonTop, kCaseWidth, kPaletteButtonHeight);
    special_->setAutoDefault(false);
    setDesignFont(special_, QStringLiteral("Arial"), 8.25);
    // The caption names the case the next click switches to, and toggleCase() decides by that
    // text, so it must agree with the capitals set above.
    if (options.capitals)
        special_->setText(QStringLiteral("Lower Case"));
    panel_->attachCaseButton(special_);
    // The case button exists even when it is not wanted, so setCapitals() can keep its caption
    // right.
    special_->setVisible(options.caseButton);
}

void AddWordDialog::setClientHeight(int twips) {
    // At least one pixel, even if a small value scales down to zero.
    setFixedHeight(std::max(1, toPixelsY(twips)));
    for (QWidget* edge : findChildren<Edge*>(Qt::FindDirectChildrenOnly))
        edge->setGeometry(rect());
}

void AddWordDialog::showEvent(QShowEvent* event) {
    Form::showEvent(event);
    // Only entry mode has a text box. The zero timer puts the focus off until the event loop runs
    // again, after this show event; the dialog may have begun closing by then, hence the test
    // inside. With this as context, the call is dropped if the dialog is destroyed first.
    if (text_)
        QTimer::singleShot(0, this, [this] {
            if (!isClosing())
                focusText();
        });
}

void AddWordDialog::focusText() {
    if (!text_)
        return;
    activateWindow();
    text_->setFocus();
    // Puts the cursor after the last character with nothing selected, so that the next key adds to
    // the text instead of replacing it.
    text_->end(false);
}

void AddWordDialog::okCommand() {
    // The palette has no text_ to read, and a dialog already closing must not be accepted again.
    if (mode_ != Mode::Entry || isClosing())
        return;
    const QString word = text_->text().trimmed();
    // The length is tested first, and validateWord() runs only if it passes. On failure the dialog
    // stays open with the text as typed, including any outer spaces, ready for correction.
    if (!checkWordLength(word, &services_.dialogs) || !validateWord(word, &services_.dialogs)) {
        focusText();
        return;
    }
    // Stored before done(), so word() is filled by the time a caller sees Accepted. Typing "  cat
    // " gives "cat".
    word_ = word;
    done(QDialog::Accepted);
}

void AddWordDialog::cancelCommand() {
    // Hiding sets no result and resets nothing: spent letters and the chosen case are still there
    // at the next show unless the caller resets them. Entry mode ignores hideOnExit_, so its
    // Cancel ends the modal call.
    if (mode_ == Mode::Palette && hideOnExit_) {
        hide();
        return;
    }
    done(QDialog::Rejected);
}

void AddWordDialog::specialCharactersCommand() {
    if (mode_ != Mode::Entry)
        return;
    // One button does two jobs. The first press reveals the letters and renames it "Upper Case";
    // the second turns the letters to capitals and renames it "Lower Case". The new caption must
    // be exactly one that toggleCase() knows, or later presses would switch nothing.
    if (!lettersShown_) {
        lettersShown_ = true;
        setClientHeight(kLettersHeight);
        hint_->show();
        panel_->setVisible(true);
        special_->setText(QStringLiteral("Upper Case"));
        focusText();
        return;
    }
    special_->setText(panel_->toggleCase(special_->text()));
    focusText();
}

void AddWordDialog::resetLetters() {
    panel_->clearHighlights();
}

void AddWordDialog::setCapitals(bool on) {
    panel_->setUpperCase(on);
    // In entry mode the button may still read "Special Characters", so its caption is left alone
    // there.
    if (special_ && mode_ == Mode::Palette)
        special_->setText(on ? QStringLiteral("Lower Case") : QStringLiteral("Upper Case"));
}

std::optional<QString> enterWord(AppState& state, Services& services, QWidget* parent) {
    AddWordDialog dialog(state, services, AddWordDialog::Mode::Entry, parent);
    dialog.showModal();
    // Any result but Accepted counts as cancelled, so a caller never receives an empty word in
    // place of a refusal.
    if (dialog.result() != QDialog::Accepted)
        return std::nullopt;
    return dialog.word();
}
