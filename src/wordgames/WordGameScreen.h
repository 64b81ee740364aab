// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Form.h"

#include <functional>
#include <memory>

class BonusAnnouncer;
class Label;
class PasswordGuard;
class Shell;
class SoundPlayer;
struct AppState;
struct Services;

/// What the two word-game screens share: the bonus announcer and the bonus game, the end of a
/// game (the "Game Over" card, the high-score table, the bonus game, the chooser), and leaving
/// by the menu or the close box. Each game screen says how its game is stopped.
class WordGameScreen : public Form {
    Q_OBJECT
  public:
    ~WordGameScreen() override;

    /// Runs the bonus game, modally, after a game that earned it. Unset: the bonus is
    /// announced during the game but not offered at its end.
    void setBonusGameRunner(std::function<void()> runner) { bonusGame_ = std::move(runner); }
    /// Asks for the password before a protected table is cleared; unset, it is not cleared.
    void setPasswordGuard(PasswordGuard* guard) { guard_ = guard; }

    /// "&Return to main menu": leaves without a score and shows the chooser.
    void returnToMainMenu();
    /// "E&xit": asks before ending the program.
    void exitCommand();

  protected:
    WordGameScreen(const QString& formName, AppState& state, Services& services, SoundPlayer& sound,
                   Shell& shell, QWidget* parent);

    /// Stops the game's clocks for good.
    virtual void leaveGame() = 0;
    /// Called before "E&xit" asks its question.
    virtual void holdForExitQuestion() {}

    /// The announcer of the bonus, which shows its caption in pointsLabel.
    void setUpBonusAnnouncer(Label& pointsLabel);
    /// The card, the high-score table, the bonus game at bonusPoints or more, the chooser.
    void gameOver(const QString& message, int points, int bonusPoints);
    void clearHighScoresAsked();

    bool closeRequested() override;
    void onClosing() override;

    AppState& state_;
    Services& services_;
    SoundPlayer& sound_;
    Shell& shell_;
    std::unique_ptr<BonusAnnouncer> bonus_;

  private:
    std::function<void()> bonusGame_;
    PasswordGuard* guard_ = nullptr;
    bool leaving_ = false; // by the menu: closing asks nothing
};
