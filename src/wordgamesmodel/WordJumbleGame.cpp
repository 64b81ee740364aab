// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WordJumbleGame.h"

#include "Clock.h"
#include "GameWords.h"
#include "Random.h"
#include "SoundPlayer.h"

#include <QPointer>

#include <cmath>

namespace {

// Runs a game of unscrambling words as a chain of calls that wait: a deal puts letters on tiles,
// clicks and keys append them to answer_, and a full-length answer is judged at once, leading to
// the next word, another try or a lost life. Meanwhile the word clock brings the hint, the given
// letters and the time limit. Sounds and pauses may let other events in, so after such a wait the
// code tests a QPointer to itself and alive() before going on. begin() comes before startJumble();
// after leave() or the game's end alive() stays false.
constexpr int kLifeTimer = 320;
constexpr int kKeyGuard = 250;
// Clicks, keys, clearing and judging all refuse to act from this tick on, so a letter still
// waiting for its sound cannot rescue the word.
constexpr int kLastTick = 10;
constexpr int kHintTick = 3;
constexpr int kExtraLetterTick = 6;

// Paces are whole milliseconds; a half goes to the even neighbour.
int roundPace(double ms) {
    // From the opening pace the ticks give 5900, 5802, 5705, 5610 and then 5516.5, which becomes
    // 5516. The floor of 1 keeps the interval positive.
    return std::max(1, int(std::nearbyint(ms)));
}

} // namespace

WordJumbleGame::WordJumbleGame(const GameRequest& request, Clock& clock, Random& random,
                               SoundPlayer& sound, QObject* parent)
    : QObject(parent), options_(request.options), livesWordCount_(request.livesWordCount),
      clock_(clock), random_(random), sound_(sound), words_(request.list) {
    lifeLostTimer_ = clock_.timer(kLifeTimer, [this] { lifeTick(); });
    wordClock_ = clock_.timer(kStartPace, [this] { clockTick(); });
}

// Defined here because the header only forward-declares Timer, and unique_ptr needs the complete
// type to delete it.
WordJumbleGame::~WordJumbleGame() = default;

void WordJumbleGame::begin() {
    // A word the tiles cannot hold (1 letter, more than 12) counted as played from the start.
    lives_ = gamewords::lives(std::min(livesWordCount_, words_.playable()));
    // ended_ and leaving_ are not reset, so calling this on a finished game does not bring it back
    // to life.
    wrongLetters_ = 0;
    livesLost_ = 0;
    wordsDone_ = 0;
    wordPoints_ = 0;
    happy_ = true;
    timeTicks_ = 0;
    // With two lives, slots 0 and 1 get a picture and slot 2 stays empty.
    for (int i = 0; i < 3; ++i)
        lifePicture_[i] = lifeVisible_[i] = i < lives_;
    wordClock_->setInterval(kStartPace);
    emit changed();
}

QString WordJumbleGame::progressMessage(int points) {
    QString message;
    // Up to 11 points only the invitation appears; 12 to 49 gives praise and invitation joined by
    // a space; from 50 the bonus text replaces the invitation.
    if (points > 11)
        message = QStringLiteral("Well done. You have scored %1 points.").arg(points);
    if (points < kBonusPoints) {
        if (!message.isEmpty())
            message += QLatin1Char(' ');
        message += QStringLiteral("Why not have another game?");
    }
    if (points >= kBonusPoints)
        message += QStringLiteral("\n\nYou qualify for a bonus game!");
    return message;
}

// ---- Words ----------------------------------------------------------------------------------

void WordJumbleGame::startJumble() {
    if (!beginShown_ || !beginEnabled_ || !alive())
        return;
    QPointer<WordJumbleGame> self(this);
    beginEnabled_ = false;
    clearShown_ = true;
    highScoresMenu_ = false;
    emit changed();
    nextJumbleWord();
    if (!self || !alive())
        return;
    // Cleared only after the first deal: answerChanged and clearAnswer do nothing while
    // beginShown_ is set, so no answer is judged or cleared during the opening sound.
    beginShown_ = false;
    emit changed();
}

void WordJumbleGame::nextJumbleWord() {
    QPointer<WordJumbleGame> self(this);
    // Words found plus lives lost is the number of words played, so only the first word comes
    // without a pause.
    if (wordsDone_ + livesLost_ > 0) {
        clock_.pause(1);
        if (!self || !alive())
            return;
    }
    good_.clear();
    hintShown_ = false;
    instruction_.clear();
    cover_ = true;
    answer_ = QStringLiteral(" ");
    wordClock_->stop();
    emit changed();

    // Tested before the lives and the remaining words, since a full win also leaves nothing to
    // deal. The check for more than 0 keeps an empty list from passing as 0 of 0 found.
    if (words_.playable() > 0 && wordsDone_ == words_.playable()) {
        const QString message =
            QStringLiteral("Well done. You have got all the words in the list and scored %1 "
                           "points. There are no more points available.")
                .arg(wordPoints_);
        emit repaintWanted();
        sound_.playEffect(QStringLiteral("7"));
        if (!self || !alive())
            return;
        endGame(message);
        return;
    }
    const QString message = progressMessage(wordPoints_);
    if (livesLost_ >= lives_) {
        emit repaintWanted();
        sound_.playGameLost();
        if (!self || !alive())
            return;
        endGame(message);
        return;
    }
    // A played word ends either as found or as a lost life. With 5 playable words, 3 found and 1
    // lost leave one to deal; 3 found and 2 lost, with a life to spare, lead to the closing
    // message below.
    if (wordsDone_ + livesLost_ < words_.playable()) {
        timeTicks_ = 0;
        // The clock starts before the new-word sound, so ticks may fall within it. Without the
        // resets to 0 in nextWord and dealTiles the word could open with time already gone.
        wordClock_->start();
        nextWord();
        return;
    }
    endGame(QStringLiteral("You have scored %1 points and there are no more words in the list.")
                .arg(wordPoints_));
}

void WordJumbleGame::nextWord() {
    QPointer<WordJumbleGame> self(this);
    emit repaintWanted();
    gamewords::playNewWordSound(sound_);
    if (!self || !alive())
        return;
    timeTicks_ = 0; // the time bar is full again
    emit changed();
    wrongLetters_ = 0;
    if (!words_.pickNext(random_)) {
        // Nothing left to draw after all: end as for a spent list rather than deal a blank.
        wordClock_->stop();
        endGame(QStringLiteral("You have scored %1 points and there are no more words in the list.")
                    .arg(wordPoints_));
        return;
    }
    dealTiles();
}

void WordJumbleGame::dealTiles() {
    // A new serial marks the previous word as gone for callers that kept the old number across a
    // call.
    ++serial_;
    givenFirst_ = givenSecond_ = 0;
    const int length = std::clamp(words_.length(), 0, gamewords::kMaxLetters);
    // An empty caption also means a free tile to the drawing loop, so the old ones must go first.
    captions_.fill(QString());
    shown_.fill(false);
    used_.fill(false);
    for (int i = 1; i <= length; ++i) {
        int tile = 0;
        // The first letter never lies on tile 1, or the word could be read off in order.
        do
            tile = int(length * random_.real() + 1);
        while (!captions_[tile].isEmpty() || (i == 1 && tile == 1));
        captions_[tile] = shown(words_.letters().at(i - 1));
        shown_[tile] = true;
    }
    answer_ = QStringLiteral(" ");
    // Must follow the loop, since the given letter's tile is found by searching the captions.
    if (options_.showFirstLetter)
        giveFirstLetter();
    instruction_ = QStringLiteral("Click on the letters in the correct order.");
    cover_ = false;
    timeTicks_ = 0;
    returnMenu_ = true;
    emit changed();
}

QString WordJumbleGame::shown(QChar letter) const {
    // Case is for display only: judgeJumble turns the answer back to upper case before comparing.
    return options_.upperCase ? QString(letter) : QString(letter).toLower();
}

void WordJumbleGame::giveFirstLetter() {
    if (words_.length() < 1)
        return;
    const QString letter = shown(words_.letters().at(0));
    answer_ = QStringLiteral(" ") + letter;
    // The search ignores used_, so later calls for the same word find the same lowest tile and
    // givenFirst_ does not move.
    for (int t = 1; t <= words_.length(); ++t)
        if (captions_[t].compare(letter, Qt::CaseInsensitive) == 0) {
            used_[t] = true;
            givenFirst_ = t;
            break;
        }
    emit changed();
    answerChanged();
}

void WordJumbleGame::giveSecondLetter() {
    if (words_.length() < 2)
        return;
    const QString letter = shown(words_.letters().at(1));
    answer_ += letter;
    // Skipping givenFirst_ matters for a word such as EEL, where both given letters are E and must
    // take two different tiles.
    for (int t = 1; t <= words_.length(); ++t)
        if (t != givenFirst_ && captions_[t].compare(letter, Qt::CaseInsensitive) == 0) {
            used_[t] = true;
            givenSecond_ = t;
            break;
        }
    emit changed();
    answerChanged();
}

// ---- Letters --------------------------------------------------------------------------------

void WordJumbleGame::clickTile(int tile) {
    if (tile < 1 || tile > 12 || !shown_[tile] || used_[tile] || cover_)
        return;
    if (timeTicks_ >= kLastTick || !alive())
        return;
    useTile(tile);
}

void WordJumbleGame::typeKey(QChar c) {
    // Tile 1 is shown once a word has been dealt, so this drops keys typed before the first deal.
    if (!shown_[1] || !alive())
        return;
    if (guardRunning() || timeTicks_ >= kLastTick)
        return;
    // Set before the search, so a key that matches no tile also holds back the next one.
    lastKeyMs_ = clock_.elapsedMs();
    for (int t = 1; t <= words_.length() && t <= 12; ++t)
        if (!used_[t] && captions_[t].compare(QString(c), Qt::CaseInsensitive) == 0) {
            useTile(t);
            return;
        }
}

void WordJumbleGame::useTile(int tile) {
    QPointer<WordJumbleGame> self(this);
    // Marked before the waited sound, so a second click during it finds the tile taken. The letter
    // joins the answer only afterwards.
    used_[tile] = true;
    emit changed();
    emit repaintWanted();
    sound_.playClick(ClickWait::Wait);
    if (!self || !alive())
        return;
    answer_ += captions_[tile];
    emit changed();
    answerChanged();
}

void WordJumbleGame::backspace(bool onTile) {
    if (onTile) {
        if (guardRunning())
            return;
        lastKeyMs_ = clock_.elapsedMs();
    }
    clearAnswer();
}

void WordJumbleGame::clearAnswer() {
    if (timeTicks_ >= kLastTick || checking_ || beginShown_ || !alive())
        return;
    bool anyUsed = false;
    // Given letters count as used tiles, so Clear still acts, and restarts a held clock, when they
    // are all the answer holds.
    for (int t = 1; t <= words_.length() && t <= 12; ++t)
        anyUsed = anyUsed || used_[t];
    if (!anyUsed)
        return;
    QPointer<WordJumbleGame> self(this);
    emit repaintWanted();
    sound_.playClick(ClickWait::Wait);
    if (!self || !alive())
        return;
    restoreAnswer();
}

void WordJumbleGame::restoreAnswer() {
    // Only a stopped clock is started: restarting a running one would give the word new time.
    if (!wordClock_->isActive())
        wordClock_->start();
    // Given tiles stay used because their letters are put back into the answer below.
    for (int t = 1; t <= words_.length() && t <= 12; ++t)
        if (t != givenFirst_ && t != givenSecond_)
            used_[t] = false;
    answer_ = QStringLiteral(" ");
    emit changed();
    const int serial = serial_;
    // From the sixth tick on, clearing also gives the first letter, even if the player had found
    // it unaided. With the first-letter option the second follows, unless giving the first has
    // already moved the game on.
    if (timeTicks_ >= kExtraLetterTick || options_.showFirstLetter)
        giveFirstLetter();
    if (serial == serial_ && alive() && timeTicks_ >= kExtraLetterTick && options_.showFirstLetter)
        giveSecondLetter();
}

void WordJumbleGame::answerChanged() {
    if (timeTicks_ >= kLastTick || checking_ || beginShown_ || !alive())
        return;
    // The leading space is trimmed off before counting. Reaching the word's length is what
    // triggers judging; there is no separate submit step.
    if (answer_.trimmed().size() != words_.length())
        return;
    QPointer<WordJumbleGame> self(this);
    wordClock_->stop();
    returnMenu_ = false;
    // Stays set throughout judgeJumble, including the pause and deal of a following word, so
    // letters given back on the way do not start a second judging inside the first.
    checking_ = true;
    emit changed();
    clock_.pause(0);
    if (!self || !alive())
        return;
    judgeJumble();
    // Judging can run through to gameEnded, where the screen may destroy the game, so the member
    // is written only if the object still exists.
    if (self)
        checking_ = false;
}

void WordJumbleGame::judgeJumble() {
    QPointer<WordJumbleGame> self(this);
    if (answer_.trimmed().toUpper() != words_.letters()) {
        ++wrongLetters_;
        happy_ = false;
        emit changed();
        emit repaintWanted();
        sound_.playWrong();
        if (!self || !alive())
            return;
        // The first two wrong answers free the tiles and restart the clock that answerChanged
        // stopped, keeping timeTicks_; the third costs the life.
        if (wrongLetters_ <= 2) {
            restoreAnswer();
            returnMenu_ = true;
            emit changed();
        } else {
            loseLife();
        }
        return;
    }
    happy_ = true;
    ++wordsDone_;
    // A 5-letter word earns 5 points, or 4 with the first-letter option. Letters given later by
    // the clock cost nothing.
    wordPoints_ += options_.showFirstLetter ? words_.length() - 1 : words_.length();
    good_ = QStringLiteral("good!");
    // Every word found makes the clock a quarter faster.
    const int pace = wordClock_->interval();
    // The cut applies to the pace the ticks have left: a word solved before any tick takes 6000 to
    // 4500, one solved after five ticks takes 5516 to 4137. The next word starts from there.
    wordClock_->setInterval(roundPace(pace - pace / 4.0));
    wordClock_->stop();
    emit changed();
    emit repaintWanted();
    // The bonus signal takes the place of the right-answer sound, and the flag limits it to once a
    // game.
    if (!bonusEarned_ && wordPoints_ >= kBonusPoints) {
        bonusEarned_ = true;
        emit bonusEarned();
    } else {
        sound_.playRight(true);
    }
    if (!self || !alive())
        return;
    // Said during the pause before the next word.
    sound_.announceWord(words_.letters());
    nextJumbleWord();
}

// ---- The clock ------------------------------------------------------------------------------

void WordJumbleGame::clockTick() {
    if (!alive())
        return;
    QPointer<WordJumbleGame> self(this);
    const int serial = serial_;
    ++timeTicks_;
    // The clock speeds up a little at every tick.
    const int pace = wordClock_->interval();
    wordClock_->setInterval(roundPace(pace - pace / 60.0));
    if (timeTicks_ == kHintTick && options_.showHints) {
        instruction_ = words_.hint();
        hintShown_ = true;
    }
    emit changed();
    if (timeTicks_ == kExtraLetterTick) {
        // With the first-letter option on, this call completes a two-letter word, which is then
        // judged inside it.
        extraLetterCheck();
        // A given letter may have completed the word, and the game moved on meanwhile.
        if (!self || !alive() || serial != serial_)
            return;
    }
    if (timeTicks_ >= kLastTick) {
        returnMenu_ = false;
        emit changed();
        loseLife();
        return;
    }
    emit repaintWanted();
    sound_.playBeat(timeTicks_);
}

void WordJumbleGame::extraLetterCheck() {
    const QString answer = answer_.trimmed().toLower();
    const QString word = words_.letters().toLower();
    // For HOUSE an answer of "h" is enough without the option; with it the answer must start "ho".
    // An empty answer fails both tests, and restoreAnswer then drops wrongly chosen letters before
    // giving the right ones.
    if (!options_.showFirstLetter && answer.startsWith(word.left(1)))
        return;
    if (options_.showFirstLetter && answer.startsWith(word.left(2)))
        return;
    restoreAnswer();
}

void WordJumbleGame::loseLife() {
    QPointer<WordJumbleGame> self(this);
    // The clock stays still until the next word.
    wordClock_->stop();
    hintShown_ = false;
    instruction_ = QStringLiteral("The word is: ") +
                   (options_.upperCase ? words_.letters() : words_.letters().toLower());
    emit changed();
    emit repaintWanted();
    // wrongLetters_ is 3 here when wrong answers cost the life, and 0 to 2 when time ran out.
    sound_.playWordEnd(wrongLetters_);
    if (!self || !alive())
        return;
    sound_.announceWord(words_.letters());
    ++livesLost_;
    lifeTicks_ = 0;
    // Lives go from the highest slot down: of three, the first loss gives slot 2 and the last slot
    // 0. The clamp keeps the index inside the arrays.
    lifeIndex_ = std::clamp(lives_ - livesLost_, 0, 2);
    lifeLostTimer_->start();
    clock_.pause(3);
    if (!self || !alive())
        return;
    // Drops all speed gained from found words and ticks.
    wordClock_->setInterval(kStartPace);
    wordClock_->stop();
    nextJumbleWord();
}

void WordJumbleGame::lifeTick() {
    const int c = ++lifeTicks_;
    const int i = lifeIndex_;
    // Ticks 1, 3 and 5 hide the life and 2, 4 and 6 show it, so on the sixth it is visible and its
    // picture gives way to the bang, which is removed on the ninth.
    if (c < 7)
        lifeVisible_[i] = !lifeVisible_[i]; // the life being lost blinks
    if (c == 6 && lifeVisible_[i]) {
        lifePicture_[i] = false;
        bang_ = true;
        bangLife_ = i;
    }
    if (c == 9) {
        bang_ = false;
        lifeLostTimer_->stop();
    }
    emit changed();
    if (c == 7) {
        emit repaintWanted();
        sound_.playBang();
    }
}

void WordJumbleGame::endGame(const QString& message) {
    QPointer<WordJumbleGame> self(this);
    wordClock_->stop();
    clock_.pause(0);
    if (!self || !alive())
        return;
    clearShown_ = false;
    highScoresMenu_ = true;
    // Set before the signals, so a handler that calls back into the game finds alive() false.
    ended_ = true;
    emit changed();
    emit gameEnded(message); // last: the screen may close and destroy the game
}

// ---- The screen's commands ------------------------------------------------------------------

void WordJumbleGame::holdClock() {
    // timeTicks_ is kept, and tiles can still be taken while the clock is held.
    wordClock_->stop();
}

void WordJumbleGame::leave() {
    // Set first, so code still waiting in a sound or pause finds alive() false when it resumes.
    leaving_ = true;
    lifeLostTimer_->stop();
    wordClock_->stop();
}

// ---- What is shown --------------------------------------------------------------------------

QString WordJumbleGame::tileCaption(int tile) const {
    return tile >= 1 && tile <= 12 ? captions_[tile] : QString();
}

bool WordJumbleGame::tileShown(int tile) const {
    return tile >= 1 && tile <= 12 && shown_[tile];
}

bool WordJumbleGame::tileUsed(int tile) const {
    return tile >= 1 && tile <= 12 && used_[tile];
}

int WordJumbleGame::tileLeft(int tile) const {
    const int length = words_.length();
    // For 5 letters tile 1 lies at 4560 - 1237.5 + 240 = 3562.5, rounded to 3563.
    return int(std::lround(kEyesLeft - kTileWidth * length / 2.0 + (tile - 0.5) * kTileStep));
}

int WordJumbleGame::answerLeft() const {
    // Together with answerWidth this puts the middle of the text at tileLeft(1) + 240 per letter,
    // half a tile step each: 3563 + 1200 = 4763 for 5 letters.
    return tileLeft(1) + 120 * words_.length() - 200;
}

int WordJumbleGame::answerWidth() const {
    return 400 + 240 * words_.length();
}

QString WordJumbleGame::percentText() const {
    return QString::number(100 - 10 * timeTicks_) + QStringLiteral(" %");
}

bool WordJumbleGame::lifeHasPicture(int i) const {
    return i >= 0 && i < 3 && lifePicture_[i];
}

bool WordJumbleGame::lifeVisible(int i) const {
    return i >= 0 && i < 3 && lifeVisible_[i];
}

bool WordJumbleGame::guardRunning() const {
    // Measured on the clock, not by a timer of its own: a key that waited behind a click
    // sound must not find an expired guard still standing.
    return lastKeyMs_ >= 0 && clock_.elapsedMs() - lastKeyMs_ < kKeyGuard;
}

int WordJumbleGame::pace() const {
    return wordClock_->interval();
}

bool WordJumbleGame::clockRunning() const {
    return wordClock_->isActive();
}
