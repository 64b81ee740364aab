// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FindTheWordGame.h"

#include "AppState.h"
#include "Clock.h"
#include "GameWords.h"
#include "Random.h"
#include "SoundPlayer.h"

#include <QPointer>

#include <cmath>

namespace {

// Runs a word-guessing game in which a balloon sinks towards an arrow. begin() starts timer1_,
// whose fourth tick either ends the game or calls setUpNextWord(), which draws a word and starts
// the drift on timer3_. Letters reach guessLetter(); a finished word or a burst restarts timer1_
// and so leads back to that decision. Signals and sounds may let the screen close, so the steps
// after them first test a QPointer to the game and leaving_.
constexpr int kWordTimer = 240;
constexpr int kBurstTimer = 250;

// Paces are whole milliseconds; a half goes to the even neighbour.
int roundPace(double ms) {
    // The result is never below 1. From 100 ms, repeated cuts to 0.7 give 70, 49, 34 and 24.
    return std::max(1, int(std::nearbyint(ms)));
}

} // namespace

FindTheWordGame::FindTheWordGame(AppState& state, Clock& clock, Random& random, SoundPlayer& sound,
                                 QObject* parent)
    : QObject(parent), state_(state), clock_(clock), random_(random), sound_(sound) {
    timer1_ = clock_.timer(kWordTimer, [this] { timer1Tick(); });
    timer2_ = clock_.timer(kBurstTimer, [this] { timer2Tick(); });
    timer3_ = clock_.timer(kDesignPace, [this] { driftTick(); });
}

FindTheWordGame::~FindTheWordGame() = default;

// Withheld help lengthens the drift interval, which slows the balloon. The factors multiply, with
// rounding after each: a design pace of 100 ms would become 150 without hints and 195 without the
// first letter as well.
int FindTheWordGame::startPace() const {
    double pace = kDesignPace;
    if (state_.showHints == 0)
        pace = std::nearbyint(pace * 1.5);
    if (state_.showFirstLetter == 0)
        pace = std::nearbyint(pace * 1.3);
    return roundPace(pace);
}

void FindTheWordGame::begin() {
    playable_ = gamewords::keepPlayableWords(state_.currentWordList);
    // Entries the game cannot play do not earn lives either.
    lives_ = gamewords::lives(std::min(state_.livesWordCount, playable_));
    state_.balloonBurst = 0;
    gamewords::resetGameCounters(state_);
    ticks1_ = 0;
    happy_ = true;
    face_ = kFaceHome;
    // Balloons 0 to lives_ - 1 are shown and the last of them is the one in play: with two lives,
    // 0 and 1 show and activeBalloon is 1.
    for (int i = 0; i < 3; ++i)
        balloonPicture_[i] = balloonVisible_[i] = i < lives_;
    state_.activeBalloon = lives_ - 1;
    state_.wordPoints = 0;
    state_.totalPoints = 0;
    // Zero matches no current clock second, so pressBox() accepts the first press.
    state_.lastPressTime = 0;
    timer3_->setInterval(startPace());
    timer1_->start();
    emit changed();
}

// ---- Letter presses -------------------------------------------------------------------------

bool FindTheWordGame::pressBox() {
    const qint64 second = clock_.now().toSecsSinceEpoch();
    if (second == state_.lastPressTime)
        return false;
    state_.lastPressTime = second;
    return true;
}

bool FindTheWordGame::releaseBox(int box) {
    if (box < 0 || box > 25 || used_[box])
        return false;
    if (state_.wrongLetters >= 11 || state_.leavingScreen == 1 || !wordInPlay() ||
        state_.wordDone == 1)
        return false;
    // Marked before the guess, because guessLetter() can end with the game destroyed; nothing
    // after it may touch a member.
    used_[box] = true;
    emit changed();
    guessLetter(QChar(u'A' + box));
    return true;
}

void FindTheWordGame::clickBox(int box) {
    // Tested before pressBox(), so that a click on a used box does not use up the current second.
    if (box < 0 || box > 25 || used_[box])
        return;
    if (!pressBox())
        return;
    emit repaintWanted();
    releaseBox(box);
}

void FindTheWordGame::palettePress(QChar c) {
    if (!pressBox())
        return;
    // The same gates as the boxes: past the eleventh miss the drop would divide by zero.
    if (state_.wrongLetters >= 11 || state_.leavingScreen == 1 || !wordInPlay() ||
        state_.wordDone == 1)
        return;
    guessLetter(c);
}

void FindTheWordGame::guessLetter(QChar c) {
    if (leaving_ || ended_)
        return;
    QPointer<FindTheWordGame> self(this);
    state_.wordDone = 0;
    bool found = false;
    const QChar wanted = c.toUpper();
    for (int i = 1; i <= state_.wordLength; ++i) {
        const QChar letter = state_.wordLetters.at(i - 1);
        // A place already filled does not match again. With the C of CAT shown from the start,
        // pressing C finds nothing and counts as a miss; in BANANA one A fills three places and
        // calls rightLetter() three times.
        if (places_[i] != QLatin1String("__") || letter != wanted)
            continue;
        places_[i] = state_.upperCase == 1 ? QString(letter) : QString(letter).toLower();
        rightLetter();
        if (!self || leaving_)
            return;
        found = true;
        state_.lastPressTime = 0;
    }
    // True from wrongLetter() means the balloon burst or the game is going away, so the word must
    // not be tested for completion.
    if (!found && wrongLetter())
        return;
    if (!self || leaving_)
        return;
    completionTest();
}

void FindTheWordGame::rightLetter() {
    happy_ = true;
    // Two separate statements fix which draw is x and which is y, since C++ leaves the order of
    // argument evaluation open. Draws of 0.5 and 0.5 put the face at 5800, 3550.
    const double r1 = random_.real();
    const double r2 = random_.real();
    face_ = QPointF(r1 * 5600 + 3000, r2 * 1900 + 2600);
    emit changed();
    sound_.playRight();
}

bool FindTheWordGame::wrongLetter() {
    QPointer<FindTheWordGame> self(this);
    ++state_.wrongLetters;
    happy_ = false;
    emit changed();
    sound_.playWrong();
    if (!self || leaving_)
        return true;
    // The word's value stops falling at 1, so a word completed after many misses still scores.
    if (state_.wordPoints > 1)
        --state_.wordPoints;
    ++state_.missCount;
    // Equality rather than a minimum: the hint is set on the fifth miss and later misses leave it
    // alone.
    if (state_.missCount == 5 && state_.showHints != 0) {
        hintShown_ = true;
        const QString hint = state_.currentWordList.hints[state_.currentWordIndex];
        // An empty hint would leave the label empty, and an empty label once stopped the game.
        hintText_ = hint.trimmed().isEmpty() ? QStringLiteral(" ") : hint;
    }
    // Each miss takes a share of the gap still left: 1/11 on the first, 1/10 on the second, all of
    // it on the eleventh. A gap of 1100 without drift would thus close in steps of 100. The cap at
    // 11 keeps the divisor at 1 or more.
    const int misses = std::min(state_.wrongLetters, 11);
    balloon_.ry() += (kArrowTop - balloon_.y()) / (12 - misses);
    emit changed();
    if ((state_.wrongLetters >= 11 || burstDue()) && fileMenu_) {
        burst();
        return true;
    }
    sound_.playBeat(state_.wrongLetters);
    return false;
}

bool FindTheWordGame::burstDue() const {
    // The arrow's tip has entered the lower part of the balloon.
    return kArrowTop - balloon_.y() - kBalloonHeight / 3.7 < 0;
}

void FindTheWordGame::completionTest() {
    for (int i = 1; i <= state_.wordLength; ++i)
        if (places_[i].toUpper() != QString(state_.wordLetters.at(i - 1)))
            return;
    // For an empty word the loop above finds no mismatch, so without this test it would count as
    // completed.
    if (state_.wordLength == 0)
        return;
    QPointer<FindTheWordGame> self(this);
    ticks1_ = 0;
    // Set before the signals and sounds below, so that releaseBox() and palettePress() refuse
    // letters while they run.
    state_.wordDone = 1;
    timer3_->stop();
    specialMenu_ = false;
    highScoresMenu_ = false;
    ++state_.wordsDone;
    state_.totalPoints += state_.wordPoints;
    good_ = QStringLiteral("good!");
    state_.balloonBurst = 0;
    emit changed();
    emit paletteClosed();
    emit repaintWanted();
    if (!self || leaving_)
        return;
    // The announcement takes the place of the right-answer sound. It is asked for only while
    // bonusGameEarned is 0, and after this word's points have been added.
    if (state_.bonusGameEarned == 0 && state_.totalPoints > 99)
        emit bonusEarned();
    else
        sound_.playRight();
    if (!self || leaving_)
        return;
    sound_.announceWord(state_.wordLetters);
    // The next word drifts faster. The shorter interval is kept from word to word until a burst
    // makes setUpNextWord() go back to startPace().
    timer3_->setInterval(roundPace(timer3_->interval() * 0.7));
    timer1_->start();
    emit changed();
}

// ---- Timers ---------------------------------------------------------------------------------

void FindTheWordGame::timer1Tick() {
    // Only the fourth tick acts, 960 ms after a start with ticks1_ at 0. Later ticks do nothing,
    // so timer1_ may keep running while the next word is set up.
    if (++ticks1_ != 4)
        return;
    QPointer<FindTheWordGame> self(this);
    // The balloon in play is reused, so a lost life is taken from the spares. With three lives the
    // first burst removes balloon 1 and the second balloon 0; the third gives -1, which the test
    // below excludes.
    const int spare = lives_ - 1 - state_.livesLost;
    if (state_.balloonBurst == 1 && spare >= 0 && balloonVisible_[spare])
        balloonPicture_[spare] = false; // the spare life just lost

    // The test for a positive count keeps a list without playable words from being reported as
    // fully solved.
    if (playable_ > 0 && state_.wordsDone == playable_) {
        timer1_->stop();
        emit changed();
        emit paletteClosed();
        emit repaintWanted();
        if (!self || leaving_)
            return;
        const QString message =
            QStringLiteral("Well done. You have got all the words in the list and scored %1 "
                           "points. There are no more points available.")
                .arg(state_.totalPoints);
        sound_.playEffect(QStringLiteral("7"));
        if (!self || leaving_)
            return;
        endGame(message);
        return;
    }
    const QString message = progressMessage();
    if (state_.livesLost == lives_) {
        timer1_->stop();
        emit changed();
        emit paletteClosed();
        emit repaintWanted();
        if (!self || leaving_)
            return;
        sound_.playGameLost();
        if (!self || leaving_)
            return;
        endGame(message);
        return;
    }
    // A word is spent by being completed or by a burst. With ten words, two bursts and eight
    // completed leave none to draw, yet the earlier all-words test fails, so the plain closing
    // message follows.
    if (state_.livesLost + state_.wordsDone < playable_) {
        setUpNextWord();
        return;
    }
    timer1_->stop();
    endGame(QStringLiteral("You have scored %1 points and there are no more words in the list.")
                .arg(state_.totalPoints));
}

// A score of 20 gives only the invitation, 50 gives praise and invitation, and 120 gives praise
// and the bonus line.
QString FindTheWordGame::progressMessage() const {
    const int t = state_.totalPoints;
    QString message;
    if (t > 30)
        message = QStringLiteral("Well done. You have scored %1 points.").arg(t);
    if (t < 100) {
        if (!message.isEmpty())
            message += QLatin1Char(' ');
        message += QStringLiteral("Why not have another game?");
    }
    if (t > 99)
        message += QStringLiteral("\n\nYou qualify for a bonus game!");
    return message;
}

void FindTheWordGame::setUpNextWord() {
    QPointer<FindTheWordGame> self(this);
    cover_ = true;
    good_.clear();
    state_.activeBalloon = lives_ - 1;
    balloonVisible_[state_.activeBalloon] = false;
    balloon_ = QPointF(kArrowLeft - 50, kBalloonStartTop);
    if (state_.balloonBurst == 1)
        timer3_->setInterval(startPace());
    balloonVisible_[state_.activeBalloon] = true;
    fileMenu_ = highScoresMenu_ = specialMenu_ = true;
    // The running drift timer is also what wordInPlay() reports.
    timer3_->start();
    emit changed();

    // nextWord: the new-word sound, fresh boxes, then the word itself.
    gamewords::startNextWord(state_, sound_);
    if (!self || leaving_)
        return;
    used_.fill(false);
    const int index = gamewords::pickNextWord(state_, random_);
    if (index == 0) {
        // Nothing left to draw after all: end as for a spent list rather than play a blank.
        timer3_->stop();
        timer1_->stop();
        endGame(QStringLiteral("You have scored %1 points and there are no more words in the list.")
                    .arg(state_.totalPoints));
        return;
    }
    // A five-letter word starts at 14 points, less one for each miss.
    state_.wordPoints = 2 * state_.wordLength + 4;
    layOutWord();

    hintShown_ = false;
    hintText_ = QStringLiteral(" ");
    timer1_->stop();
    emit changed();
}

void FindTheWordGame::layOutWord() {
    // Places count from 1 while wordLetters counts from 0, and there are 12 of them, so no word
    // may be longer. The exact text "__" marks a letter still to be found; guessLetter() compares
    // with it.
    for (int i = 1; i <= 12; ++i)
        places_[i] = i <= state_.wordLength ? QStringLiteral("__") : QString();
    if (state_.showFirstLetter != 0 && state_.wordLength > 0) {
        const QString first(state_.wordLetters.at(0));
        places_[1] = state_.upperCase == 1 ? first : first.toLower();
    }
    cover_ = false;
    state_.leavingScreen = 0;
}

void FindTheWordGame::driftTick() {
    balloon_.ry() += kDriftStep;
    emit changed();
    if (burstDue() && fileMenu_)
        burst();
}

void FindTheWordGame::burst() {
    QPointer<FindTheWordGame> self(this);
    // Cleared first, because driftTick() and wrongLetter() burst the balloon only while this is
    // true; it bars a second burst of the same balloon.
    fileMenu_ = false;
    state_.balloonBurst = 1;
    emit changed();
    emit paletteClosed();
    emit repaintWanted();
    if (!self || leaving_)
        return;
    highScoresMenu_ = specialMenu_ = false;
    timer3_->stop();
    emit changed();
    // The burst shows before the bang is heard, whether or not sound is on.
    showBang();
    sound_.playBang();
    if (!self || leaving_)
        return;
    // Raised before timer2_ starts, since timer2Tick() works out which spare balloon blinks from
    // the new count.
    ++state_.livesLost;
    ticks2_ = 0;
    timer2_->start();
    clock_.pause(3);
    if (!self || leaving_)
        return;
    ticks1_ = 0;
    timer1_->start();
}

void FindTheWordGame::showBang() {
    bang_ = true;
    balloonVisible_[state_.activeBalloon] = false;
    emit changed();
}

// The bang goes at tick 5, 1250 ms in. The spare flips on ticks 7 to 14, an even eight times, so
// it ends as it began. The alarm comes last because no member may be touched if the game goes away
// during it.
void FindTheWordGame::timer2Tick() {
    const int t = ++ticks2_;
    const int spare = lives_ - 1 - state_.livesLost;
    if (t > 6 && spare >= 0)
        balloonVisible_[spare] = !balloonVisible_[spare]; // the life being lost blinks
    if (t == 5)
        bang_ = false;
    if (t == 14)
        timer2_->stop();
    emit changed();
    if (t == 8)
        sound_.playAlarm();
}

void FindTheWordGame::endGame(const QString& message) {
    QPointer<FindTheWordGame> self(this);
    timer1_->stop();
    timer3_->stop();
    emit paletteClosed();
    clock_.pause(0);
    if (!self || leaving_)
        return;
    ended_ = true;
    emit changed();
    emit gameEnded(message); // last: the screen may close and destroy the game
}

// ---- The screen's commands ------------------------------------------------------------------

void FindTheWordGame::holdDrift() {
    // Stopping the drift also makes wordInPlay() false, so letters are refused until
    // resumeDrift().
    driftHeld_ = timer3_->isActive();
    timer3_->stop();
}

void FindTheWordGame::resumeDrift() {
    // Only a drift that was running goes on: the table may have been opened between words.
    if (driftHeld_ && !leaving_ && !ended_ && state_.wordDone == 0 && fileMenu_)
        timer3_->start();
    driftHeld_ = false;
}

// Does not unwind what is already running: a function held in a sound or pause returns at its next
// test of leaving_.
void FindTheWordGame::leave() {
    leaving_ = true;
    state_.leavingScreen = 1;
    timer1_->stop();
    timer2_->stop();
    timer3_->stop();
}

// ---- What is shown --------------------------------------------------------------------------

QString FindTheWordGame::place(int i) const {
    return i >= 1 && i <= 12 ? places_[i] : QString();
}

// Centres the word on 6300 with 480 per place: five letters start at 5100, 5580, 6060, 6540 and
// 7020.
int FindTheWordGame::placeLeft(int i) const {
    return 6300 - 240 * state_.wordLength + 480 * (i - 1);
}

bool FindTheWordGame::boxUsed(int box) const {
    return box >= 0 && box < 26 && used_[box];
}

bool FindTheWordGame::balloonHasPicture(int i) const {
    return i >= 0 && i < 3 && balloonPicture_[i];
}

bool FindTheWordGame::balloonVisible(int i) const {
    return i >= 0 && i < 3 && balloonVisible_[i];
}

bool FindTheWordGame::wordInPlay() const {
    return timer3_->isActive();
}

int FindTheWordGame::pace() const {
    return timer3_->interval();
}
