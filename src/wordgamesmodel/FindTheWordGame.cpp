// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FindTheWordGame.h"

#include "Clock.h"
#include "GameWords.h"
#include "Random.h"
#include "SoundPlayer.h"

#include <QPointer>

#include <cmath>

namespace {

// Plays a letter-guessing game against a balloon that nears an arrow both with time and with wrong
// letters. Presses queue in press(), pass the gates in judge() and reach guessLetter(), which
// fills places or counts a miss. A finished word or a burst restarts the countdown, whose fourth
// tick sets up the next word or ends the game. The drift timer doubles as the sign that a word is
// in play. Signals, sounds and pauses may see the game left or destroyed before they return, so
// the longer steps check a QPointer to the game and leaving_ before going on.
constexpr int kCountdownTick = 240;
constexpr int kBurstTick = 250;

// Paces are whole milliseconds; a half goes to the even neighbour.
int roundPace(double ms) {
    return std::max(1, int(std::nearbyint(ms)));
}

} // namespace

FindTheWordGame::FindTheWordGame(const GameRequest& request, Clock& clock, Random& random,
                                 SoundPlayer& sound, QObject* parent)
    : QObject(parent), options_(request.options), livesWordCount_(request.livesWordCount),
      clock_(clock), random_(random), sound_(sound), words_(request.list) {
    countdown_ = clock_.timer(kCountdownTick, [this] { countdownTick(); });
    burstTimer_ = clock_.timer(kBurstTick, [this] { burstTick(); });
    driftTimer_ = clock_.timer(kDesignPace, [this] { driftTick(); });
}

FindTheWordGame::~FindTheWordGame() = default;

// An aid switched off lengthens the interval, so the balloon drifts more slowly when the game is
// harder. With both off, a design pace of 100 ms would become 150 and then 195.
int FindTheWordGame::startPace() const {
    double pace = kDesignPace;
    if (!options_.showHints)
        pace = std::nearbyint(pace * 1.5);
    if (!options_.showFirstLetter)
        pace = std::nearbyint(pace * 1.3);
    return roundPace(pace);
}

void FindTheWordGame::begin() {
    // Entries the game cannot play do not earn lives either.
    lives_ = gamewords::lives(std::min(livesWordCount_, words_.playable()));
    balloonBurst_ = false;
    wrongLetters_ = 0;
    livesLost_ = 0;
    wordDone_ = false;
    wordsDone_ = 0;
    countdownTicks_ = 0;
    happy_ = true;
    face_ = kFaceHome;
    for (int i = 0; i < 3; ++i)
        balloonPicture_[i] = balloonVisible_[i] = i < lives_;
    activeBalloon_ = lives_ - 1;
    wordPoints_ = 0;
    totalPoints_ = 0;
    lastPressTime_ = 0;
    driftTimer_->setInterval(startPace());
    // No word is chosen here: the first one comes from the countdown's fourth tick, about 960 ms
    // later.
    countdown_->start();
    emit changed();
}

// ---- Letter presses -------------------------------------------------------------------------

void FindTheWordGame::press(const Press& p) {
    // A press can arrive while an earlier one is still being judged, for instance during a sound.
    // It is only queued then, and the outer call's loop judges it, so two guesses never
    // interleave.
    presses_.push_back(p);
    if (judging_)
        return; // the judgement under way takes it in turn
    QPointer<FindTheWordGame> self(this);
    judging_ = true;
    while (!presses_.empty()) {
        const Press next = presses_.front();
        presses_.pop_front();
        judge(next);
        // The game is gone, so not even judging_ may be touched.
        if (!self)
            return;
        if (leaving_ || ended_)
            presses_.clear();
    }
    judging_ = false;
}

void FindTheWordGame::judge(const Press& p) {
    const bool onBox = p.box >= 0 && p.box <= 25;
    switch (p.kind) {
    case Press::Kind::Down:
        // pressBox() stands last because it records the second of the press; a used or invalid box
        // must not use up that second.
        if (!onBox || used_[p.box] || !pressBox(p.at))
            return; // not even drawn pressed
        held_[p.box] = true;
        emit changed();
        return;
    case Press::Kind::Up:
        if (!onBox || !held_[p.box])
            return; // the press did not count, or began elsewhere
        held_[p.box] = false;
        emit changed();
        releaseBox(p.box);
        return;
    case Press::Kind::Typed:
        if (!onBox || used_[p.box] || !pressBox(p.at))
            return;
        releaseBox(p.box);
        return;
    case Press::Kind::Palette:
        if (!pressBox(p.at))
            return;
        // The same gates as the boxes: past the eleventh miss the drop would divide by zero.
        if (wrongLetters_ >= 11 || leaving_ || !wordInPlay() || wordDone_)
            return;
        guessLetter(p.character);
        return;
    }
}

bool FindTheWordGame::boxHeld(int box) const {
    return box >= 0 && box < 26 && held_[box];
}

bool FindTheWordGame::pressBox() {
    return pressBox(clock_.now());
}

// Accepts one press per clock second, by comparing whole seconds and not the time elapsed. After a
// press at 5.1 s one at 5.9 s is refused, yet one at 6.0 s counts. A right letter resets the
// stored second to 0, so the next press may follow at once.
bool FindTheWordGame::pressBox(const QDateTime& at) {
    const qint64 second = (at.isValid() ? at : clock_.now()).toSecsSinceEpoch();
    if (second == lastPressTime_)
        return false;
    lastPressTime_ = second;
    return true;
}

bool FindTheWordGame::releaseBox(int box) {
    if (box < 0 || box > 25 || used_[box])
        return false;
    // wordInPlay() reads the drift timer, so letters are also refused while holdDrift() has
    // stopped it.
    if (wrongLetters_ >= 11 || leaving_ || !wordInPlay() || wordDone_)
        return false;
    used_[box] = true;
    emit changed();
    guessLetter(QChar(u'A' + box));
    return true;
}

void FindTheWordGame::clickBox(int box) {
    press(Press::typed(box, clock_.now()));
}

void FindTheWordGame::palettePress(QChar c) {
    press(Press::palette(c, clock_.now()));
}

void FindTheWordGame::guessLetter(QChar c) {
    if (leaving_ || ended_)
        return;
    QPointer<FindTheWordGame> self(this);
    wordDone_ = false;
    bool found = false;
    const QChar wanted = c.toUpper();
    for (int i = 1; i <= words_.length(); ++i) {
        const QChar letter = words_.letters().at(i - 1);
        // Only open places can match, so guessing a letter whose places are all filled counts as a
        // miss. With the first letter shown, A is a miss for APPLE. The guess is upper case, so
        // letters() must be too.
        if (places_[i] != QLatin1String("__") || letter != wanted)
            continue;
        places_[i] = options_.upperCase ? QString(letter) : QString(letter).toLower();
        rightLetter();
        if (!self || leaving_)
            return;
        found = true;
        lastPressTime_ = 0;
    }
    // True from wrongLetter() means that the balloon burst or the game was left; either way the
    // word is over and must not be tested for completion.
    if (!found && wrongLetter())
        return;
    if (!self || leaving_)
        return;
    completionTest();
}

void FindTheWordGame::rightLetter() {
    happy_ = true;
    const double r1 = random_.real();
    const double r2 = random_.real();
    face_ = QPointF(r1 * 5600 + 3000, r2 * 1900 + 2600);
    emit changed();
    emit repaintWanted();
    sound_.playRight(wordDone_);
}

bool FindTheWordGame::wrongLetter() {
    QPointer<FindTheWordGame> self(this);
    ++wrongLetters_;
    happy_ = false;
    emit changed();
    emit repaintWanted();
    sound_.playWrong();
    if (!self || leaving_)
        return true;
    // Each miss costs a point, but a word never falls below 1: one worth 14 is worth 12 after two
    // misses.
    if (wordPoints_ > 1)
        --wordPoints_;
    ++missCount_;
    if (missCount_ == 5 && options_.showHints) {
        hintShown_ = true;
        const QString hint = words_.hint();
        // An empty hint would leave the label empty, and an empty label once stopped the game.
        hintText_ = hint.trimmed().isEmpty() ? QStringLiteral(" ") : hint;
    }
    const int misses = std::min(wrongLetters_, 11);
    // Moves the balloon by a share of the distance left: 1/11 on the first miss, 1/10 on the
    // second, all of it on the eleventh. Without drift these are equal steps. The cap at 11 keeps
    // the divisor at 1 or more.
    balloon_.ry() += (kArrowTop - balloon_.y()) / (12 - misses);
    emit changed();
    if ((wrongLetters_ >= 11 || burstDue()) && fileMenu_) {
        burst();
        return true;
    }
    emit repaintWanted();
    sound_.playBeat(wrongLetters_);
    return false;
}

// Due once the balloon's y is within height / 3.7 of the arrow's top; a height of 370 would make
// that 100 units. Both the drift and the misses are tested against this.
bool FindTheWordGame::burstDue() const {
    // The arrow's tip has entered the lower part of the balloon.
    return kArrowTop - balloon_.y() - kBalloonHeight / 3.7 < 0;
}

void FindTheWordGame::completionTest() {
    for (int i = 1; i <= words_.length(); ++i)
        if (places_[i].toUpper() != QString(words_.letters().at(i - 1)))
            return;
    // With no letters the loop above finds nothing open, so an empty word would otherwise count as
    // solved.
    if (words_.length() == 0)
        return;
    QPointer<FindTheWordGame> self(this);
    countdownTicks_ = 0;
    wordDone_ = true;
    driftTimer_->stop();
    specialMenu_ = false;
    highScoresMenu_ = false;
    ++wordsDone_;
    totalPoints_ += wordPoints_;
    good_ = QStringLiteral("good!");
    balloonBurst_ = false;
    emit changed();
    emit paletteClosed();
    emit repaintWanted();
    if (!self || leaving_)
        return;
    // The bonus is signalled once, on the word that brings the total to 100 or more, and takes the
    // place of the usual sound for a finished word.
    if (!bonusEarned_ && totalPoints_ > 99) {
        bonusEarned_ = true;
        emit bonusEarned();
    } else {
        sound_.playRight(true);
    }
    if (!self || leaving_)
        return;
    sound_.announceWord(words_.letters());
    // Each solved word shortens the interval to 0.7 of its value, for example 100, 70, 49, 34 ms.
    // The faster pace lasts until a burst puts the starting pace back.
    driftTimer_->setInterval(roundPace(driftTimer_->interval() * 0.7));
    countdown_->start();
    emit changed();
}

// ---- Timers ---------------------------------------------------------------------------------

void FindTheWordGame::countdownTick() {
    // Acts on exactly the fourth tick. The countdown can still be running while the next word is
    // set up, and later ticks must do nothing until the count is set back to 0.
    if (++countdownTicks_ != 4)
        return;
    QPointer<FindTheWordGame> self(this);
    // The balloon in play always uses slot lives_ - 1, and a lost life is taken from the spares
    // below it. With three lives the first loss gives slot 1, the second slot 0 and the third -1,
    // meaning no spare is left.
    const int spare = lives_ - 1 - livesLost_;
    if (balloonBurst_ && spare >= 0 && balloonVisible_[spare])
        balloonPicture_[spare] = false; // the spare life just lost

    // The last state goes on screen before the ending's waited sound; false once the game
    // was left meanwhile.
    const auto settleForTheEnd = [this, &self] {
        countdown_->stop();
        emit changed();
        emit paletteClosed();
        emit repaintWanted();
        return self && !leaving_;
    };
    // Solving the whole list is tested before the lost lives, so it has its own ending. The test
    // for playable words keeps an empty list from counting as solved.
    if (words_.playable() > 0 && wordsDone_ == words_.playable()) {
        if (!settleForTheEnd())
            return;
        const QString message =
            QStringLiteral("Well done. You have got all the words in the list and scored %1 "
                           "points. There are no more points available.")
                .arg(totalPoints_);
        sound_.playEffect(QStringLiteral("7"));
        if (!self || leaving_)
            return;
        endGame(message);
        return;
    }
    const QString message = progressMessage();
    if (livesLost_ == lives_) {
        if (!settleForTheEnd())
            return;
        sound_.playGameLost();
        if (!self || leaving_)
            return;
        endGame(message);
        return;
    }
    // Every word played ends either solved or as a lost life, so the sum counts the words used up.
    // With 10 playable words, 8 solved and 2 lost leave none to draw.
    if (livesLost_ + wordsDone_ < words_.playable()) {
        setUpNextWord();
        return;
    }
    countdown_->stop();
    endGame(QStringLiteral("You have scored %1 points and there are no more words in the list.")
                .arg(totalPoints_));
}

// A total of 20 gives only the invitation to play again, 40 gives praise and the invitation, and
// 100 gives praise and the bonus line.
QString FindTheWordGame::progressMessage() const {
    const int t = totalPoints_;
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
    // A game without lives has already ended in countdownTick(), so this index cannot be -1.
    activeBalloon_ = lives_ - 1;
    balloonVisible_[activeBalloon_] = false;
    balloon_ = QPointF(kArrowLeft - 50, kBalloonStartTop);
    if (balloonBurst_)
        driftTimer_->setInterval(startPace());
    balloonVisible_[activeBalloon_] = true;
    fileMenu_ = highScoresMenu_ = specialMenu_ = true;
    driftTimer_->start();
    emit changed();
    emit repaintWanted();

    // The new-word sound, fresh boxes, then the word itself.
    gamewords::playNewWordSound(sound_);
    missCount_ = 0;
    if (!self || leaving_)
        return;
    // Boxes and counters are cleared only after the sound, just before the new word is drawn.
    used_.fill(false);
    wordDone_ = false;
    wrongLetters_ = 0;
    if (!words_.pickNext(random_)) {
        // Nothing left to draw after all: end as for a spent list rather than play a blank.
        driftTimer_->stop();
        countdown_->stop();
        endGame(QStringLiteral("You have scored %1 points and there are no more words in the list.")
                    .arg(totalPoints_));
        return;
    }
    // Longer words are worth more: five letters start at 14 points, before any misses are taken
    // off.
    wordPoints_ = 2 * words_.length() + 4;
    layOutWord();

    hintShown_ = false;
    hintText_ = QStringLiteral(" ");
    countdown_->stop();
    emit changed();
}

void FindTheWordGame::layOutWord() {
    revealed_ = false;
    // Places count from 1 while letters() counts from 0. Places past the word's end stay empty,
    // which tells them apart from open ones.
    for (int i = 1; i <= 12; ++i)
        places_[i] = i <= words_.length() ? QStringLiteral("__") : QString();
    if (options_.showFirstLetter && words_.length() > 0) {
        const QString first(words_.letters().at(0));
        places_[1] = options_.upperCase ? first : first.toLower();
    }
    cover_ = false;
}

void FindTheWordGame::driftTick() {
    balloon_.ry() += kDriftStep;
    emit changed();
    if (burstDue() && fileMenu_)
        burst();
}

void FindTheWordGame::burst() {
    QPointer<FindTheWordGame> self(this);
    // Cleared first because both callers test it: a drift tick or a miss arriving during the
    // signals and sounds below cannot burst the same balloon again.
    fileMenu_ = false;
    balloonBurst_ = true;
    emit changed();
    emit paletteClosed();
    if (!self || leaving_)
        return;
    highScoresMenu_ = specialMenu_ = false;
    driftTimer_->stop();
    emit changed();
    // The burst, and the word it cost, show before the bang is heard, sound on or off.
    revealed_ = true;
    showBang();
    emit repaintWanted();
    sound_.playBang();
    if (!self || leaving_)
        return;
    // Counted before the burst timer starts, since burstTick() works out from it which spare
    // balloon has to blink.
    ++livesLost_;
    burstTicks_ = 0;
    burstTimer_->start();
    clock_.pause(3);
    if (!self || leaving_)
        return;
    countdownTicks_ = 0;
    countdown_->start();
}

void FindTheWordGame::showBang() {
    bang_ = true;
    balloonVisible_[activeBalloon_] = false;
    emit changed();
}

// The bang shows until tick 5. Ticks 7 to 14 flip the spare balloon eight times, an even number,
// so it ends as it began and countdownTick() can then take its picture away.
void FindTheWordGame::burstTick() {
    const int t = ++burstTicks_;
    const int spare = lives_ - 1 - livesLost_;
    if (t > 6 && spare >= 0)
        balloonVisible_[spare] = !balloonVisible_[spare]; // the life being lost blinks
    if (t == 5)
        bang_ = false;
    if (t == 14)
        burstTimer_->stop();
    emit changed();
    if (t == 8)
        sound_.playAlarm();
}

void FindTheWordGame::endGame(const QString& message) {
    QPointer<FindTheWordGame> self(this);
    countdown_->stop();
    driftTimer_->stop();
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
    // Each hold needs its own resumeDrift(): a second hold in a row would find the timer stopped
    // and record that nothing was running.
    driftHeld_ = driftTimer_->isActive();
    driftTimer_->stop();
}

void FindTheWordGame::resumeDrift() {
    // Only a drift that was running goes on: the table may have been opened between words.
    if (driftHeld_ && !leaving_ && !ended_ && !wordDone_ && fileMenu_)
        driftTimer_->start();
    driftHeld_ = false;
}

void FindTheWordGame::leave() {
    // Steps still waiting in a sound or pause see this flag when they resume and stop there;
    // stopping the timers alone would not end them.
    leaving_ = true;
    countdown_->stop();
    burstTimer_->stop();
    driftTimer_->stop();
}

// ---- What is shown --------------------------------------------------------------------------

QString FindTheWordGame::place(int i) const {
    return i >= 1 && i <= 12 ? places_[i] : QString();
}

// Gives only the letters the player had not found, and only from a burst until the next word is
// laid out. Places already filled return an empty string.
QString FindTheWordGame::revealedLetter(int i) const {
    if (!revealed_ || i < 1 || i > words_.length() || places_[i] != QLatin1String("__"))
        return {};
    const QString letter(words_.letters().at(i - 1));
    return options_.upperCase ? letter : letter.toLower();
}

// Centres the row on 6300 with 480 units for each place. Five letters start at 5100, the last
// place begins at 7020, and the row ends at 7500.
int FindTheWordGame::placeLeft(int i) const {
    return 6300 - 240 * words_.length() + 480 * (i - 1);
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
    return driftTimer_->isActive();
}

int FindTheWordGame::pace() const {
    return driftTimer_->interval();
}
