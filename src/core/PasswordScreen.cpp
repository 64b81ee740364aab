// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PasswordScreen.h"

#include "AppState.h"
#include "Controls.h"
#include "Password.h"
#include "PasswordDialog.h"
#include "Scale.h"
#include "Services.h"
#include "SettingsFile.h"

#include <QCheckBox>
#include <QPushButton>

#include <algorithm>

// Runs the screen that switches password protection on or off and sets the password. Ticking the
// box and choosing a password change the shared state at once, while OK writes the settings file
// and closes the screen. openPasswordProtection is the way in: it asks for the current password
// first when protection is on, and builds the screen only if that was accepted.
PasswordScreen::PasswordScreen(AppState& state, Services& services, QWidget* parent)
    : Form(QStringLiteral("configform"), 3780, 1410,
           Style{.frameless = false, .closeBox = false, .taskbarEntry = false}, parent),
      state_(state), services_(services) {
    setWindowTitle(QStringLiteral("Password Protection"));
    setColours(this, bgr(0x00C0C0C0));

    auto* note =
        place(new Label(QStringLiteral("Names and data can be password protected (if required).")),
              QStringLiteral("Label4"), 60, 30, 3570, 420);
    note->setAlignment(Qt::AlignCenter);
    note->setWordWrap(true);
    setDesignFont(note, QStringLiteral("Arial"), 8.25, true);
    setColours(note, {}, bgr(0x00800000));

    check_ = place(new QCheckBox, QStringLiteral("Check1"), 105, 555, 255, 255);
    auto* checkLabel = place(new Label(QStringLiteral("Password protected?")),
                             QStringLiteral("Label1"), 390, 540, 1680, 285);
    setDesignFont(checkLabel, QStringLiteral("Arial"), 8.25);
    // The caption is a separate label, so its click is passed on to the box, which then toggles as
    // if clicked itself.
    connect(checkLabel, &Label::clicked, check_, &QCheckBox::click);

    choose_ = place(new QPushButton(QStringLiteral("Password ...")), QStringLiteral("Command1"),
                    2100, 510, 975, 345);
    auto* ok = place(new QPushButton(QStringLiteral("OK")), QStringLiteral("Command2"), 3135, 510,
                     495, 345);
    for (QPushButton* b : {choose_, ok})
        setDesignFont(b, QStringLiteral("Arial"), 8.25, true);
    // Matches the box, which starts unticked; checkChanged keeps the two in step from here on.
    choose_->setEnabled(false);
    ok->setDefault(true);
    connect(check_, &QCheckBox::toggled, this, [this](bool on) { checkChanged(on); });
    connect(choose_, &QPushButton::clicked, this,
            [this] { choosePassword(state_, services_.dialogs); });
    connect(ok, &QPushButton::clicked, this, [this] { okCommand(); });

    scaleForm(*this, state_, services_.desktop);
    const QSize display = services_.desktop.displaySize();
    move(display.width() / 16, display.width() / 50);
    // This must come after the toggled signal is connected, since it is checkChanged that enables
    // the password button.
    if (password::protectionOn(state_))
        check_->setChecked(true); // not visible yet: no message
}

// Runs for the user's clicks and for the constructor's own tick. The visibility test keeps the
// hint about the current password to the former.
void PasswordScreen::checkChanged(bool ticked) {
    choose_->setEnabled(ticked);
    state_.passwordProtected = ticked;
    // Once set, the flag is written, so protection survives a restart.
    state_.passwordProtectedSet = true;
    if (ticked && !state_.storedPassword.isEmpty() && isVisible())
        services_.dialogs.message(
            QStringLiteral("Click OK to use your current password. Otherwise, choose another."),
            msg::Icon::Information);
}

void PasswordScreen::okCommand() {
    // Protection without a password is refused here, and the screen stays open for the user to
    // choose one or clear the box.
    if (check_->isChecked() && state_.storedPassword.isEmpty()) {
        services_.dialogs.message(QStringLiteral("Please select a password."),
                                  msg::Icon::Information);
        return;
    }
    // A failed write is reported, but the screen closes all the same and the new settings stay in
    // memory.
    if (!SettingsFile(state_).saveSettings())
        showSettingsUnwritten(services_.dialogs);
    accept();
}

// An unsuitable entry or a No to the confirmation starts again with a new input box. The stored
// password is not touched until both steps have passed.
void choosePassword(AppState& state, Dialogs& dialogs) {
    for (;;) {
        const QString answer = dialogs
                                   .input(QStringLiteral("Please enter a memorable password."),
                                          QStringLiteral("Password"))
                                   .trimmed();
        if (answer.isEmpty())
            return;
        // Compares character codes with that of "0", which is 48. Digits and letters are not below
        // it, but a space is 32, so "my cat" is turned down.
        const bool plain = std::all_of(answer.cbegin(), answer.cend(),
                                       [](QChar c) { return c.unicode() >= u'0'; });
        if (!plain) {
            dialogs.message(
                QStringLiteral("Please use letters and numbers only and leave no spaces."),
                msg::Icon::Exclamation);
            continue;
        }
        if (dialogs.message(QStringLiteral("You have chosen '") + answer +
                                QStringLiteral("' as your password. OK?"),
                            msg::Icon::Question, msg::YesNo) != msg::Button::Yes)
            continue;
        // Only the hash is kept; the typed text ends with this call.
        state.storedPassword = password::hash(answer);
        return;
    }
}

void openPasswordProtection(AppState& state, Services& services, QWidget* parent) {
    // With protection off there is nothing to ask, and the screen opens directly.
    if (password::protectionOn(state) && !askPassword(state, services, parent))
        return;
    services.desktop.processEvents();
    PasswordScreen screen(state, services, parent);
    screen.showModal();
}
