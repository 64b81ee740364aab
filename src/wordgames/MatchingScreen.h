// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Form.h"
#include "MatchingGame.h"
#include "SoundPlayer.h"

#include <array>

struct AppState;
struct Services;
class Image;
class Label;
class QPushButton;

/// The bonus game's window `jig` ("Match pairs of pictures"): sixteen cover buttons
/// `Command1(0)`..`Command1(15)` over the pictures `Image1(k)` on the panel `Picture1`, the
/// hangman panel `Picture2` with its parts `Line2(k)` and `Shape1`, "Exit" and a Help menu.
/// It only shows what its MatchingGame says; it deals when it is built.
class MatchingScreen : public Form {
    Q_OBJECT
  public:
    MatchingScreen(AppState& state, Services& services, QWidget* parent = nullptr);
    ~MatchingScreen() override;

    MatchingGame& game() { return game_; }
    /// The resource of stock picture k (0..24).
    static QString stockPicture(int k);

  protected:
    bool closeRequested() override { return false; }
    void onClosing() override;
    void showEvent(QShowEvent* event) override;

  private:
    /// Places a control inside a panel; rect in twips from the panel's corner.
    template <class W>
    W* placeIn(QWidget* panel, W* control, const QString& name, const QRect& rect);

    Services& services_;
    SoundPlayer sound_;
    MatchingGame game_;
    std::array<QPushButton*, MatchingGame::kCovers> covers_{};
    std::array<Image*, MatchingGame::kCovers> pictures_{};
    std::array<QWidget*, MatchingGame::kStages> parts_{};
    QPushButton* parked_ = nullptr;
    QWidget* picture1_ = nullptr;
    QPushButton* exit_ = nullptr;
    Label* win_ = nullptr;
    Label* rip_ = nullptr;
};

/// The bonus game, shown modally over the word game that earned it; returns after Exit.
void runMatchingGame(AppState& state, Services& services, QWidget* over = nullptr);
