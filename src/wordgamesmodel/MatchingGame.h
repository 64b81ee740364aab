// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QLineF>
#include <QObject>
#include <QRectF>

#include <array>
#include <memory>

struct AppState;
struct Services;
class SoundPlayer;
class Timer;

/// Hangman Matching, the bonus game: sixteen covers hide eight pairs of stock pictures. The
/// child opens two covers a turn; a pair stays open, a mismatch covers both again and draws
/// one more part of the hangman (stage = mistakes). All pairs
/// before the eleventh mistake win: the hangman is taken down part by part, then the pictures
/// and "You Win !" blink. The eleventh mistake hangs the man: his body shakes and drops for
/// 60 ticks, then "R  I  P" blinks.
///
/// Rules only: no widgets. It says what to show through signals and places the hangman in
/// design twips inside the hangman panel; the screen turns them into pixels. It owns its three
/// timers and stops them on stop() or when destroyed.
class MatchingGame : public QObject {
    Q_OBJECT
  public:
    static constexpr int kCovers = 16;
    static constexpr int kPairs = 8;
    static constexpr int kStock = 24; ///< stock pictures dealt from (one more is never dealt)
    static constexpr int kStages = 11;
    static constexpr int kFallTicks = 60;
    /// The hangman panel, twips.
    static constexpr int kPanelWidth = 3120;
    static constexpr int kPanelHeight = 3330;

    /// One part of the hangman: a line, or for the head a circle in box.
    struct Part {
        QLineF line;
        QRectF box; ///< the head's box; empty for a line
        QColor colour;
        int width = 1; ///< pen width in design pixels
        QColor fill;   ///< the head's filling
        bool isHead() const { return !box.isEmpty(); }
    };
    /// The part that stage 1..11 adds, as designed (before any fall).
    static Part designPart(int stage);

    MatchingGame(AppState& state, Services& services, SoundPlayer& sound,
                 QObject* parent = nullptr);
    ~MatchingGame() override;

    /// The load: stage 0, all covers shown, 8 different stock pictures each put into two
    /// random empty slots.
    void dealPairs();
    /// A click on cover k (0..15; anything else, like the hidden default button, is ignored).
    void coverClicked(int k);
    /// Exit: stops the blinking and the fall; a sequence waiting in a pause gives up.
    void stop();

    /// The stock picture (0..23) under slot k; -1 before dealing.
    int pictureAt(int k) const { return slots_.at(k); }
    bool coverShown(int k) const { return covers_.at(k); }
    int picks() const { return picks_; }
    int stage() const { return hangmanStage_; }
    bool partShown(int stage) const { return shown_.at(stage - 1); }
    /// The part of a stage where it is now (body parts move in the fall).
    Part part(int stage) const { return parts_.at(stage - 1); }
    bool exitEnabled() const { return exitEnabled_; }
    bool coversEnabled() const { return coversEnabled_; }
    bool isWon() const { return won_; }
    bool isLost() const;
    bool isBlinking() const;
    bool isFalling() const;
    bool isTakingDown() const;
    int fallTicks() const { return fallCount_; }

  signals:
    /// Cover k was hidden (its picture shows) or shown again.
    void coverChanged(int k, bool shown);
    /// All covers enabled or disabled (disabled once the man is hung).
    void coversEnabledChanged(bool on);
    void exitEnabledChanged(bool on);
    /// The part of stage 1..11 was shown or hidden.
    void partChanged(int stage, bool shown);
    /// A body part moved in the fall; part(stage) says where it is.
    void partMoved(int stage);
    /// The blinking after a win shows or hides all 16 pictures.
    void picturesShown(bool shown);
    void winLabelShown(bool shown);
    void ripLabelShown(bool shown);
    /// The focus goes to the hidden default button, so Enter and Space press nothing.
    void focusParked();

  private:
    void pairMatched();
    void pairMissed();
    void blink();
    void fall();
    void takeDown();
    void setExit(bool on);
    void showCover(int k, bool shown);
    void showPart(int stage, bool shown);

    AppState& state_;
    Services& services_;
    SoundPlayer& sound_;
    std::unique_ptr<Timer> blinkTimer_;    // 500 ms
    std::unique_ptr<Timer> fallTimer_;     // 20 ms
    std::unique_ptr<Timer> takeDownTimer_; // 400 ms
    int hangmanStage_ = 0;                 // mistakes so far = hangman parts drawn, 0..11
    std::array<int, kCovers> slots_;
    std::array<bool, kCovers> covers_;
    std::array<bool, kStages> shown_{};
    std::array<Part, kStages> parts_;
    int picks_ = 0;
    int first_ = -1;
    int second_ = -1;
    int fallCount_ = 0;
    bool exitEnabled_ = true;
    bool coversEnabled_ = true;
    bool picturesVisible_ = true;
    bool winVisible_ = false;
    bool ripVisible_ = false;
    bool won_ = false;
    bool stopped_ = false;
};
