// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QObject>
#include <QPointF>
#include <QString>

#include "GameWords.h"

#include <array>
#include <deque>
#include <memory>

class Clock;
class Random;
class SoundPlayer;
class Timer;

/// Find the Word, the rules only: a hidden word drawn from the game's copy of the list,
/// letters guessed one at a time, a balloon that drops with every wrong letter and drifts down
/// by itself toward an arrow, lives, hints, points and the end of the game. No widgets: three
/// Clock timers drive it (the countdown to the next word, the burst animation, the drift) and
/// everything it shows, counters included, is readable state, announced by changed(). Places
/// are design twips of the 9600 x 6690 game screen; the screen scales them.
///
/// A game runs Waiting (countdown) -> Playing (drift, letters taken) -> Waiting after a found
/// word, or -> Bursting (burst animation and a four-second pause) -> Waiting after a burst, until
/// the lives or the words run out; then gameEnded() hands over to the screen, which shows the
/// result, offers the high score and returns to the chooser. The screen destroys the game
/// when it closes; leave() stops it first.
class FindTheWordGame : public QObject {
    Q_OBJECT
  public:
    // The design layout the rules move things on.
    static constexpr int kArrowLeft = 2415;
    static constexpr int kArrowTop = 3120;
    static constexpr int kBalloonWidth = 495;
    static constexpr int kBalloonHeight = 615;
    static constexpr int kBalloonStartTop = 500;
    static constexpr QPointF kFaceHome{4650, 3840};
    static constexpr int kDesignPace = 10000; ///< drift pace with both options on, milliseconds
    static constexpr int kDriftStep = 120;    ///< twips the balloon sinks per drift tick

    FindTheWordGame(const GameRequest& request, Clock& clock, Random& random, SoundPlayer& sound,
                    QObject* parent = nullptr);
    ~FindTheWordGame() override;

    /// The load step: sets the drift pace from the options and starts the countdown; the
    /// first word comes on its fourth tick, about a second later.
    void begin();

    /// A child's press on a letter, stamped with the clock when its event arrived. Presses
    /// wait their turn, so one arriving while another is still being judged (its sound is
    /// playing, events are running) is judged by the second it was made in, and only after the
    /// earlier one has its verdict.
    struct Press {
        enum class Kind {
            Down,    ///< mouse down on box
            Up,      ///< mouse up on box
            Typed,   ///< a key selecting box: down and up at once
            Palette, ///< character from the special-character palette
        };
        Kind kind = Kind::Typed;
        int box = -1; ///< 0..25
        QChar character;
        QDateTime at; ///< when the press was made (not used by Up)

        static Press down(int box, const QDateTime& at) { return {Kind::Down, box, {}, at}; }
        static Press up(int box) { return {Kind::Up, box, {}, {}}; }
        static Press typed(int box, const QDateTime& at) { return {Kind::Typed, box, {}, at}; }
        static Press palette(QChar c, const QDateTime& at) { return {Kind::Palette, -1, c, at}; }
    };
    /// Queues the press and judges every queued press in order, unless a judgement is already
    /// under way further up the stack, which then judges this one after its own.
    void press(const Press& p);
    /// A counted mouse-down on box 0..25 whose release has not come yet: drawn pressed.
    bool boxHeld(int box) const;

    /// The first step of a press made at `at` (now when left out): the same-clock-second rule.
    /// Returns false when the press is ignored (a press in the same second as the last accepted
    /// one, unless that one found a letter); otherwise the press counts.
    bool pressBox();
    bool pressBox(const QDateTime& at);
    /// Mouse up on letter box 0..25 after a counted press: the letter is taken unless no word
    /// is in play, the word is done or the balloon is full of misses. A taken box is used (grey
    /// and disabled) until the next word. Returns whether the letter was taken.
    bool releaseBox(int box);
    /// A click or a typed letter on box 0..25, made now: both steps above; nothing on a used
    /// box.
    void clickBox(int box);
    /// A character from the special-character palette, made now, under the same rules as the
    /// boxes.
    void palettePress(QChar c);
    /// Processes one guessed character (compared after upper-casing).
    void guessLetter(QChar c);

    /// "&View High Scores": holds the drift while the table is open, and lets it run on after.
    void holdDrift();
    void resumeDrift();
    /// The screen is being left: every timer stops and nothing resumes.
    void leave();

    // What the screen shows.
    int lives() const { return lives_; }
    int playableWords() const { return words_.playable(); }
    int totalPoints() const { return totalPoints_; }
    /// Points still available for the word in play.
    int wordPoints() const { return wordPoints_; }
    int wordsDone() const { return wordsDone_; }
    int livesLost() const { return livesLost_; }
    /// Wrong letters of the word in play.
    int wrongLetters() const { return wrongLetters_; }
    /// The word in play has just been completed.
    bool wordDone() const { return wordDone_; }
    /// The word in play (upper case), empty before the first; and its entry in the list.
    QString word() const { return words_.letters(); }
    int wordIndex() const { return words_.index(); }
    /// The balloon in play: lives - 1.
    int activeBalloon() const { return activeBalloon_; }
    /// Letter place 1..12: "__" while hidden, the letter once found, "" beyond the word.
    QString place(int i) const;
    /// After a burst, until the next word: the letter a child did not find at place 1..12, shown
    /// in its own colour so that the word is learnt; empty otherwise.
    QString revealedLetter(int i) const;
    /// The design left of letter place 1..12 for the word in play.
    int placeLeft(int i) const;
    bool coverShown() const { return cover_; }
    bool boxUsed(int box) const;
    QString goodText() const { return good_; }
    bool hintShown() const { return hintShown_; }
    /// The hint label: " " unless the hint is shown.
    QString hintText() const { return hintText_; }
    /// Balloon 0..2: whether it has the balloon picture and whether it is visible.
    bool balloonHasPicture(int i) const;
    bool balloonVisible(int i) const;
    /// Top-left of the balloon in play, design twips (the others wait at their places).
    QPointF balloonPos() const { return balloon_; }
    bool bangShown() const { return bang_; }
    bool happy() const { return happy_; }
    /// Top-left of the face, design twips; the eyes sit 160, 120 from it.
    QPointF facePos() const { return face_; }
    bool fileMenuEnabled() const { return fileMenu_; }
    bool highScoresMenuEnabled() const { return highScoresMenu_; }
    bool specialMenuEnabled() const { return specialMenu_; }
    /// A word is in play and letters are taken (the balloon drifts).
    bool wordInPlay() const;
    /// The drift's interval in milliseconds.
    int pace() const;
    bool ended() const { return ended_; }

    /// The burst as playBang shows it: the burst picture and "Bang!", the balloon in play
    /// hidden.
    void showBang();

  signals:
    /// Anything shown above has changed.
    void changed();
    /// What changed must be on screen now: a waited sound follows.
    void repaintWanted();
    /// The special-character palette must close (completion, burst, end of game).
    void paletteClosed();
    /// The total went above 99 for the first time in this game: announce the bonus game.
    void bonusEarned();
    /// The game is over; message is the text of the "Game Over" card. The game is spent: the
    /// screen may destroy it from here on.
    void gameEnded(const QString& message);

  private:
    int startPace() const;
    void countdownTick();
    void burstTick();
    void driftTick();
    void setUpNextWord();
    void layOutWord();
    void rightLetter();
    /// Returns true when the wrong letter burst the balloon.
    bool wrongLetter();
    bool burstDue() const;
    void completionTest();
    void burst();
    void endGame(const QString& message);
    QString progressMessage() const;
    void judge(const Press& p);

    const GameOptions options_;
    const int livesWordCount_;
    Clock& clock_;
    Random& random_;
    SoundPlayer& sound_;
    GameWords words_;
    std::unique_ptr<Timer> countdown_;  // 4 ticks from one word to the next
    std::unique_ptr<Timer> burstTimer_; // the burst animation
    std::unique_ptr<Timer> driftTimer_; // the balloon's drift toward the arrow
    int countdownTicks_ = 0, burstTicks_ = 0;
    bool driftHeld_ = false;

    int lives_ = 1;
    int totalPoints_ = 0;
    int wordPoints_ = 0;
    int wordsDone_ = 0;
    int livesLost_ = 0;
    int wrongLetters_ = 0;
    int missCount_ = 0; // wrong letters of the word, for the hint at the fifth
    bool wordDone_ = false;
    int activeBalloon_ = 0;
    bool balloonBurst_ = false; // from a burst until the next word is completed
    qint64 lastPressTime_ = 0;  // clock second of the last accepted press; 0 none
    bool bonusEarned_ = false;
    std::array<QString, 13> places_;
    std::array<bool, 26> used_{};
    std::array<bool, 26> held_{};
    std::deque<Press> presses_; // waiting to be judged
    bool judging_ = false;
    bool cover_ = true;
    QString good_;
    bool hintShown_ = false;
    QString hintText_ = QStringLiteral(" ");
    std::array<bool, 3> balloonPicture_{};
    std::array<bool, 3> balloonVisible_{};
    QPointF balloon_{kArrowLeft - 50, kBalloonStartTop};
    bool bang_ = false;
    bool revealed_ = false; // the burst word's missing letters are shown
    bool happy_ = true;
    QPointF face_ = kFaceHome;
    bool fileMenu_ = true, highScoresMenu_ = true, specialMenu_ = false;
    bool leaving_ = false;
    bool ended_ = false;
};
