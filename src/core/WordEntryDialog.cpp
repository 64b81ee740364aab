// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WordEntryDialog.h"

#include "AppState.h"
#include "Controls.h"
#include "ForeignCharsPanel.h"
#include "LetterWindow.h"
#include "Scale.h"
#include "Services.h"
#include "WordRules.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <cmath>

using namespace letterwindow;

namespace {

constexpr int kEntryHeight = 1230;
// Makes room for the "Special Characters" button, which ends at 1215 + 300 = 1515 twips: 1230 *
// 1.27 rounds to 1562.
constexpr double kForeignGrowth = 1.27;
constexpr int kLettersHeight = 3450; ///< once the letters show

} // namespace

WordEntryDialog::WordEntryDialog(AppState& state, Services& services, QWidget* parent)
    : Form(QStringLiteral("addword"), kWidth, kEntryHeight,
           Style{.frameless = true, .closeBox = false, .taskbarEntry = false}, parent),
      state_(state), services_(services) {
    setColours(this, kBack);
    auto* edge = new Edge(this);
    // The edge is laid over the whole window, so without this it would take the clicks meant for
    // the controls.
    edge->setAttribute(Qt::WA_TransparentForMouseEvents);

    auto* heading = place(new Label(QStringLiteral("Type in the new word (or phrase)")),
                          QStringLiteral("Label1"), 120, 90, kWidth - 240, 270);
    heading->setAlignment(Qt::AlignCenter);
    setDesignFont(heading, QStringLiteral("Arial"), 9.75, true);
    setColours(heading, {}, kPurple);

    auto* cancel = place(new QPushButton(QStringLiteral("Cancel")), QStringLiteral("Command2"),
                         1965, 870, 1095, 315);
    // Keeps Enter from pressing this button. Enter in the text box goes to okCommand through
    // onEnterKey instead.
    cancel->setAutoDefault(false);
    connect(cancel, &QPushButton::clicked, this, [this] { cancelCommand(); });

    text_ = place(new QLineEdit, QStringLiteral("Text1"), 240, 420, kWidth - 480, 375);
    setDesignFont(text_, QStringLiteral("Arial"), 11.25);
    onEnterKey(text_, [this] { okCommand(); });

    auto* ok = place(new QPushButton(QStringLiteral("OK")), QStringLiteral("Command1"), 480, 870,
                     1095, 315);
    ok->setAutoDefault(false);
    connect(ok, &QPushButton::clicked, this, [this] { okCommand(); });
    setDesignFont(ok, QStringLiteral("Arial"), 9, true);
    setDesignFont(cancel, QStringLiteral("Arial"), 9, true);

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

    panel_ = new ForeignCharsPanel(*this, QPoint(kLettersLeft, 1890), kColumns,
                                   QSize(kColumnStep, kRowStep));
    panel_->setColours(kGrey, kLightYellow);
    // The panel writes into text_, so the text box has to be created before this.
    panel_->setTextBox(text_);
    panel_->setVisible(false);

    // Runs once every control has been placed, so that all of them are stretched together with the
    // form.
    scaleForm(*this, state_, services_.desktop);
    if (state_.foreignCharacters) {
        special_->show();
        setClientHeight(int(std::lround(kEntryHeight * kForeignGrowth)));
    }
    // The window has its opening height only now, with or without the extra row for special
    // characters.
    edge->setGeometry(rect());
    centreForm(*this, services_.desktop);
    // Keeps the horizontal centring but puts the top a quarter of the way down: at y 240 on a
    // display 960 pixels high.
    move(x(), services_.desktop.displaySize().height() / 4);
    setKeepOnTop(true);
}

WordEntryDialog::~WordEntryDialog() = default;

void WordEntryDialog::setClientHeight(int twips) {
    setFixedHeight(std::max(1, toPixelsY(twips)));
    // The edge does not follow the window by itself, so it is fitted again after each change of
    // height.
    for (QWidget* edge : findChildren<Edge*>(Qt::FindDirectChildrenOnly))
        edge->setGeometry(rect());
}

void WordEntryDialog::showEvent(QShowEvent* event) {
    Form::showEvent(event);
    // The zero timer puts off taking the focus until the event loop runs again after the show
    // event. The dialog may have begun to close by then, hence the test.
    QTimer::singleShot(0, this, [this] {
        if (!isClosing())
            focusText();
    });
}

void WordEntryDialog::focusText() {
    activateWindow();
    text_->setFocus();
    // Puts the cursor after the text without selecting it, so further typing adds to the word
    // instead of replacing it.
    text_->end(false);
}

void WordEntryDialog::okCommand() {
    // Ignores a further Enter or click once the dialog is on its way out.
    if (isClosing())
        return;
    const QString word = text_->text().trimmed();
    // The length is tested first, and a word that fails it never reaches validateWord. After
    // either failure the dialog stays open with the typed text unchanged, ready to be corrected.
    if (!checkWordLength(word, &services_.dialogs) || !validateWord(word, &services_.dialogs)) {
        focusText();
        return;
    }
    // Stored only after both tests have passed, and before done, so an Accepted result always
    // comes with its word.
    word_ = word;
    done(QDialog::Accepted);
}

void WordEntryDialog::cancelCommand() {
    done(QDialog::Rejected);
}

void WordEntryDialog::specialCharactersCommand() {
    // The first press only opens the letters and grows the window. lettersShown_ is never reset,
    // so every later press goes on to the case switch below.
    if (!lettersShown_) {
        lettersShown_ = true;
        setClientHeight(kLettersHeight);
        hint_->show();
        panel_->setVisible(true);
        special_->setText(QStringLiteral("Upper Case"));
        focusText();
        return;
    }
    // The button's caption is passed in and replaced by the one returned, so the button text takes
    // part in the switching and should not be changed elsewhere.
    special_->setText(panel_->toggleCase(special_->text()));
    focusText();
}

std::optional<QString> enterWord(AppState& state, Services& services, QWidget* parent) {
    WordEntryDialog dialog(state, services, parent);
    dialog.showModal();
    // Any ending other than OK counts as cancelled, so callers can tell "no word" from a word
    // without testing for an empty string.
    if (dialog.result() != QDialog::Accepted)
        return std::nullopt;
    // The word is returned by value, because the dialog is destroyed when this function ends.
    return dialog.word();
}
