// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PasswordDialog.h"

#include "AppState.h"
#include "Controls.h"
#include "Password.h"
#include "Scale.h"
#include "Services.h"
#include "SettingsFile.h"

#include <QLineEdit>
#include <QPushButton>

namespace {
// The dialog's result when OK met a wrong entry, told apart from Cancel, which says nothing.
constexpr int kWrongEntry = 2;
} // namespace

PasswordDialog::PasswordDialog(AppState& state, Services& services, QWidget* parent)
    : Form(QStringLiteral("passentr"), 3495, 1380,
           Style{.frameless = false, .closeBox = false, .taskbarEntry = false}, parent),
      state_(state), services_(services) {
    setWindowTitle(QStringLiteral("Password"));
    setColours(this, bgr(0x00C0C0C0));

    auto* heading = place(new Label(QStringLiteral("Names and data are password protected.")),
                          QStringLiteral("Label3"), 30, 45, 3345, 270);
    heading->setAlignment(Qt::AlignCenter);
    setDesignFont(heading, QStringLiteral("Arial"), 8.25);
    setColours(heading, {}, bgr(0x00000080));

    auto* prompt = place(new Label(QStringLiteral("Please enter the password:")),
                         QStringLiteral("Label2"), 30, 390, 2130, 270);
    prompt->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setDesignFont(prompt, QStringLiteral("Arial"), 8.25);

    text_ = place(new QLineEdit, QStringLiteral("Text1"), 2235, 360, 1110, 315);
    text_->setEchoMode(QLineEdit::Password);
    // The box shows "*" for each character, whatever the desktop style's own mask is.
    text_->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));
    setDesignFont(text_, QStringLiteral("Arial"), 9, true);

    auto* ok = place(new QPushButton(QStringLiteral("OK")), QStringLiteral("Command2"), 615, 705,
                     975, 300);
    auto* cancel = place(new QPushButton(QStringLiteral("Cancel")), QStringLiteral("Command1"),
                         1845, 705, 975, 300);
    for (QPushButton* b : {ok, cancel}) {
        setDesignFont(b, QStringLiteral("Arial"), 9, true);
        // Enter belongs to the box alone: no button may take it as well.
        b->setAutoDefault(false);
    }
    connect(ok, &QPushButton::clicked, this, [this] { okCommand(); });
    connect(cancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(text_, &QLineEdit::returnPressed, this, [this] { okCommand(); });

    scaleForm(*this, state_, services_.desktop);
    text_->clear();
    const QSize display = services_.desktop.displaySize();
    move(display.width() / 16, display.width() / 50);
    text_->setFocus();
}

void PasswordDialog::okCommand() {
    const QString entry = text_->text();
    switch (password::check(entry, state_.storedPassword)) {
    case password::Match::Wrong:
        state_.passwordAccepted = false;
        break;
    case password::Match::Right:
        state_.passwordAccepted = true;
        break;
    case password::Match::RightOldForm:
        // The old form can be read back from the file: replace it now, not at some later
        // save. Saving clears the acceptance, which this entry has just earned.
        state_.storedPassword = password::hash(entry);
        if (!SettingsFile(state_).saveSettings())
            showSettingsUnwritten(services_.dialogs);
        state_.passwordAccepted = true;
        break;
    }
    done(state_.passwordAccepted ? QDialog::Accepted : kWrongEntry);
}

void PasswordDialog::reject() {
    state_.passwordAccepted = false;
    done(QDialog::Rejected);
}

bool askPassword(AppState& state, Services& services, QWidget* parent) {
    int result = QDialog::Rejected;
    {
        PasswordDialog dialog(state, services, parent);
        result = dialog.showModal();
    }
    if (result == kWrongEntry)
        services.dialogs.message(QStringLiteral("Sorry, wrong password."), msg::Icon::Exclamation);
    return state.passwordAccepted;
}
