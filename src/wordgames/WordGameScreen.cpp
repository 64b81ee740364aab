// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WordGameScreen.h"

#include "AppState.h"
#include "BonusAnnouncer.h"
#include "CommonMessages.h"
#include "Controls.h"
#include "HighScoreScreen.h"
#include "HighScoreTable.h"
#include "MessageCard.h"
#include "Services.h"
#include "Shell.h"

#include <QPointer>

// Takes a word game from its end back to the chooser and handles the other ways out. gameOver()
// chains the card, the high scores and the bonus game, then ends in returnToMainMenu(). Exits stop
// the game through the subclass's leaveGame() before the screen goes.
WordGameScreen::WordGameScreen(const QString& formName, AppState& state, Services& services,
                               SoundPlayer& sound, Shell& shell, QWidget* parent)
    : Form(formName, 9600, 6690, Style{}, parent), state_(state), services_(services),
      sound_(sound), shell_(shell) {}

WordGameScreen::~WordGameScreen() = default;

void WordGameScreen::setUpBonusAnnouncer(Label& pointsLabel) {
    bonus_ = std::make_unique<BonusAnnouncer>(services_.clock, sound_);
    // The lambda keeps a reference to pointsLabel, so the label must live as long as bonus_ can
    // signal.
    connect(bonus_.get(), &BonusAnnouncer::pointsLabelChanged, this,
            [&pointsLabel](const QString& caption, bool visible) {
                pointsLabel.setCaption(caption);
                pointsLabel.setVisible(visible);
            });
}

void WordGameScreen::gameOver(const QString& message, int points, int bonusPoints) {
    QPointer<WordGameScreen> self(this);
    showMessageCard(state_, services_, QStringLiteral("Game Over"),
                    QStringLiteral("\r\n") + message, this);
    // The screen may be closed or deleted while the card is up, so self is tested before members
    // are touched again.
    if (!self || isClosing())
        return;
    enterHighScore(state_, services_, points, this);
    if (!self || isClosing())
        return;
    if (points >= bonusPoints && bonusGame_)
        bonusGame_();
    if (!self || isClosing())
        return;
    returnToMainMenu();
}

void WordGameScreen::clearHighScoresAsked() {
    clearHighScores(state_, services_.dialogs, guard_);
}

void WordGameScreen::returnToMainMenu() {
    // Set first, so that closeRequested() agrees without asking the question.
    leaving_ = true;
    leaveGame();
    done(QDialog::Accepted);
    shell_.showChooser();
}

void WordGameScreen::exitCommand() {
    holdForExitQuestion();
    if (!confirmQuit(services_.dialogs))
        return;
    leaveGame();
    done(QDialog::Rejected);
    services_.desktop.endProgram();
}

bool WordGameScreen::closeRequested() {
    if (leaving_)
        return true;
    if (!confirmQuit(services_.dialogs))
        return false;
    leaveGame();
    services_.desktop.endProgram();
    return true;
}

void WordGameScreen::onClosing() {
    leaveGame();
    bonus_.reset();
    // Deletion waits for the event loop, because returnToMainMenu() still uses shell_ after done()
    // returns.
    deleteLater();
}
