// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QString>

#include "GameWords.h"

#include <array>
#include <memory>

class Clock;
class Random;
class SoundPlayer;
class Timer;

/// Word Jumble, the rules only: the letters of a word drawn from the game's copy of the list
/// lie scrambled on up to 12 tiles and are clicked or typed in order before the word's clock
/// runs out. The clock ticks ten times per word; at the third tick the hint shows, at the
/// sixth the first letter (or, with "show first letter", the first two) is given unless the
/// answer already starts right, at the tenth the word is revealed and a life is lost. Three
/// wrong answers to one word cost a life too. No widgets: everything shown is readable state,
/// announced by changed(); places are design twips of the game screen.
///
/// The game keeps its score in wordPoints and its wrong answers to the word in wrongLetters.
/// It runs Ready -> (Begin) word in play -> judging -> between words
/// -> ... until the lives or the words run out; then gameEnded() hands over to the screen,
/// which shows the result, offers the high score, runs the bonus game and returns to the
/// chooser. The screen destroys the game when it closes; leave() stops it first.
class WordJumbleGame : public QObject {
    Q_OBJECT
  public:
    static constexpr int kStartPace = 6000; ///< the clock at the start and after a lost life, ms
    static constexpr int kTileWidth = 495;
    static constexpr int kTileStep = 480;  ///< design twips from one tile to the next
    static constexpr int kEyesLeft = 4560; ///< the tiles stand centred over the face's eyes
    static constexpr int kBonusPoints = 50;

    WordJumbleGame(const GameRequest& request, Clock& clock, Random& random, SoundPlayer& sound,
                   QObject* parent = nullptr);
    ~WordJumbleGame() override;

    /// The load step: gives the lives their pictures. Nothing moves until startJumble.
    void begin();
    /// Begin: the first word is dealt and its clock starts.
    void startJumble();
    /// A click on tile 1..12: used tiles, hidden ones and clicks after the time ran out do
    /// nothing.
    void clickTile(int tile);
    /// A typed character: the lowest-numbered free tile showing it (ignoring case) is taken.
    /// Keys within 250 ms of the last accepted one are ignored.
    void typeKey(QChar c);
    /// Backspace: Clear; typed on a tile it goes through the 250 ms guard as well.
    void backspace(bool onTile);
    /// Clear: the used tiles come back, the given letters stay.
    void clearAnswer();
    /// "E&xit" asks before quitting: the clock stands still until the next Clear or word.
    void holdClock();
    /// The screen is being left: every timer stops and nothing resumes.
    void leave();

    /// The card's text at the end of a game that did not use up the list.
    static QString progressMessage(int points);

    // What the screen shows.
    int lives() const { return lives_; }
    int playableWords() const { return words_.playable(); }
    /// The score.
    int wordPoints() const { return wordPoints_; }
    int wordsDone() const { return wordsDone_; }
    int livesLost() const { return livesLost_; }
    /// Wrong answers to the word in play, 0..3.
    int wrongLetters() const { return wrongLetters_; }
    /// The word in play (upper case), empty before the first; and its entry in the list.
    QString word() const { return words_.letters(); }
    int wordIndex() const { return words_.index(); }
    /// Text1: a space followed by the letters chosen so far.
    QString answer() const { return answer_; }
    QString tileCaption(int tile) const;
    bool tileShown(int tile) const;
    bool tileUsed(int tile) const;
    /// The design left of tile 1..12 for the word in play.
    int tileLeft(int tile) const;
    /// Text1's design left and width: centred under the tiles.
    int answerLeft() const;
    int answerWidth() const;
    /// Clock ticks of the word in play, 0..10; the time bar and Label2 follow them.
    int timeTicks() const { return timeTicks_; }
    /// Label2: "100 %" down to "0 %".
    QString percentText() const;
    /// Label13: the instruction, the hint, or the word revealed.
    QString instruction() const { return instruction_; }
    bool hintShown() const { return hintShown_; }
    QString goodText() const { return good_; }
    bool coverShown() const { return cover_; }
    bool happy() const { return happy_; }
    /// Life 0..2: whether it has the life picture and whether it is visible.
    bool lifeHasPicture(int i) const;
    bool lifeVisible(int i) const;
    /// The explosion and "Bang!" of a lost life, and the life they stand on.
    bool bangShown() const { return bang_; }
    int bangLife() const { return bangLife_; }
    bool returnMenuEnabled() const { return returnMenu_; }
    bool highScoresMenuEnabled() const { return highScoresMenu_; }
    bool beginShown() const { return beginShown_; }
    bool beginEnabled() const { return beginEnabled_; }
    bool clearShown() const { return clearShown_; }
    /// The clock's interval in milliseconds, and whether it runs.
    int pace() const;
    bool clockRunning() const;
    /// Within 250 ms of the last accepted key.
    bool guardRunning() const;
    bool checkingWord() const { return checking_; }
    int givenFirstTile() const { return givenFirst_; }
    int givenSecondTile() const { return givenSecond_; }
    bool ended() const { return ended_; }

  signals:
    /// Anything shown above has changed.
    void changed();
    /// What changed must be on screen now: a waited sound follows.
    void repaintWanted();
    /// The points went above 49 for the first time in this game: announce the bonus game.
    void bonusEarned();
    /// The game is over; message is the text of the "Game Over" card. The game is spent: the
    /// screen may destroy it from here on.
    void gameEnded(const QString& message);

  private:
    bool alive() const { return !leaving_ && !ended_; }
    void nextJumbleWord();
    void nextWord();
    void dealTiles();
    void giveFirstLetter();
    void giveSecondLetter();
    void useTile(int tile);
    void answerChanged();
    void judgeJumble();
    void restoreAnswer();
    void clockTick();
    void extraLetterCheck();
    void loseLife();
    void lifeTick();
    void endGame(const QString& message);
    QString shown(QChar letter) const;

    const GameOptions options_;
    const int livesWordCount_;
    Clock& clock_;
    Random& random_;
    SoundPlayer& sound_;
    GameWords words_;
    std::unique_ptr<Timer> lifeLostTimer_; // the lost life blinks and bursts
    std::unique_ptr<Timer> wordClock_;     // the word's ten ticks
    qint64 lastKeyMs_ = -1;                // the key-repeat guard runs from here

    int lives_ = 1;
    int wordPoints_ = 0;
    int wordsDone_ = 0;
    int livesLost_ = 0;
    int wrongLetters_ = 0;
    bool bonusEarned_ = false;
    int serial_ = 0; // counts dealt words, so a tick can tell that its word has gone
    std::array<QString, 13> captions_;
    std::array<bool, 13> shown_{};
    std::array<bool, 13> used_{};
    int givenFirst_ = 0, givenSecond_ = 0;
    QString answer_ = QStringLiteral(" ");
    int timeTicks_ = 0;
    bool checking_ = false;
    QString instruction_;
    bool hintShown_ = false;
    QString good_;
    bool cover_ = true;
    bool happy_ = true;
    std::array<bool, 3> lifePicture_{};
    std::array<bool, 3> lifeVisible_{};
    int lifeTicks_ = 0;
    int lifeIndex_ = 0;
    bool bang_ = false;
    int bangLife_ = 0;
    bool returnMenu_ = true, highScoresMenu_ = true;
    bool beginShown_ = true, beginEnabled_ = true, clearShown_ = false;
    bool leaving_ = false;
    bool ended_ = false;
};
