// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "MatchingGame.h"

#include "AppState.h"
#include "Dialogs.h"
#include "Services.h"
#include "SoundPlayer.h"

#include <algorithm>

namespace {

// Plays the matching rounds from cover clicks and three clock timers, and reports each visible
// change by signal. dealPairs() fills the slots, coverClicked() collects two picks and passes them
// to pairMatched() or pairMissed(), and these start the timers of the closing sequences.
// hangmanStage_ links the steps: it counts mistakes, names the part drawn last and tells blink()
// which ending to show. Each pause is followed by a test of stopped_, so stop() can end a sequence
// halfway.
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
const QColor kHeadFill(255, 255, 128);

constexpr int kFirstBodyStage = 7; // stages 7..11 fall; the head stays in the noose
// The falling parts come to rest on the ground line (y 3030): a drop is at most 100 twips.
constexpr double kFloor = 3030 - 100;

} // namespace

MatchingGame::Part MatchingGame::designPart(int stage) {
    struct Row {
        double x1, y1, x2, y2;
        bool blue;
        int width;
    };
    // Stage 6 is the head: a circle in the box left 1980, top 810, 645 x 630.
    static constexpr Row kRows[kStages] = {
        {1725, 3030, 120, 3030, true, 6},   // ground
        {705, 375, 705, 2955, true, 6},     // upright
        {2280, 315, 255, 315, true, 6},     // beam
        {1560, 315, 720, 1155, true, 6},    // brace
        {2295, 735, 2295, 345, true, 6},    // rope
        {1980, 810, 645, 630, false, 4},    // head
        {2295, 1455, 2295, 1935, false, 5}, // body
        {1770, 1425, 2295, 1680, false, 4}, // arm
        {2310, 1680, 2805, 1425, false, 4}, // arm
        {2325, 1965, 2880, 2520, false, 4}, // leg
        {1710, 2520, 2265, 1965, false, 4}, // leg
    };
    // Stages count from 1 and rows from 0. A stage outside the table gives a default Part, whose
    // line and box are both empty.
    if (stage < 1 || stage > kStages)
        return {};
    const Row& r = kRows[stage - 1];
    const QColor colour = r.blue ? kBlue : kRed;
    // For the head, x2 and y2 are a width and a height: the box runs from x 1980 to 2625 and from
    // y 810 to 1440. Being non-empty, it is what makes isHead() true.
    if (stage == 6)
        return Part{QLineF(), QRectF(r.x1, r.y1, r.x2, r.y2), colour, r.width, kHeadFill};
    return Part{QLineF(r.x1, r.y1, r.x2, r.y2), QRectF(), colour, r.width, QColor()};
}

MatchingGame::MatchingGame(AppState& state, Services& services, SoundPlayer& sound, QObject* parent)
    : QObject(parent), state_(state), services_(services), sound_(sound),
      blinkTimer_(services.clock.timer(500, [this] { blink(); })),
      fallTimer_(services.clock.timer(20, [this] { fall(); })),
      takeDownTimer_(services.clock.timer(400, [this] { takeDown(); })) {
    // -1 marks an empty slot; dealPairs() looks for this value when it places a picture.
    slots_.fill(-1);
    covers_.fill(true);
    for (int s = 1; s <= kStages; ++s)
        parts_[s - 1] = designPart(s);
}

MatchingGame::~MatchingGame() = default;

bool MatchingGame::isLost() const {
    return hangmanStage_ == kStages;
}
bool MatchingGame::isBlinking() const {
    return blinkTimer_->isActive();
}
bool MatchingGame::isFalling() const {
    return fallTimer_->isActive();
}
bool MatchingGame::isTakingDown() const {
    return takeDownTimer_->isActive();
}

void MatchingGame::dealPairs() {
    hangmanStage_ = 0;
    picks_ = 0;
    slots_.fill(-1);
    std::array<bool, kStock> dealt{};
    Random& random = services_.random;
    for (int pair = 0; pair < kPairs; ++pair) {
        int k = 0;
        // Draws again until the picture is new, so the eight pairs all differ. A real() of 0.5
        // gives picture 12; the index stays in range only while real() is at least 0 and below 1.
        do
            k = int(random.real() * kStock);
        while (dealt[k]);
        for (int half = 0; half < 2; ++half) {
            int s = 0;
            // Eight pairs make 16 halves for 16 slots, so a free slot is always left, though the
            // last half has just one to hit.
            do
                s = int(random.real() * kCovers);
            while (slots_[s] != -1);
            slots_[s] = k;
        }
        dealt[k] = true;
    }
    for (int k = 0; k < kCovers; ++k)
        showCover(k, true);
    // fall() moves the body lines in place, so each deal has to restore the designed positions.
    for (int s = 1; s <= kStages; ++s) {
        parts_[s - 1] = designPart(s);
        showPart(s, false);
    }
}

void MatchingGame::coverClicked(int k) {
    // The range test comes first because k indexes covers_. An open cover is refused too, so one
    // cover cannot be picked as both halves of a pair.
    if (k < 0 || k >= kCovers || !covers_[k] || !coversEnabled_ || stopped_)
        return;
    // After a mismatch picks_ stays 2 until both covers are back, so a click that arrives during
    // the pause cannot open a third one.
    if (hangmanStage_ == kStages || picks_ == 2)
        return;
    // Exit stays disabled from the first pick until the pair has been judged.
    setExit(false);
    showCover(k, false);
    emit focusParked();
    (picks_ == 0 ? first_ : second_) = k;
    ++picks_;
    sound_.playClick();
    if (picks_ == 2) {
        if (slots_[first_] == slots_[second_])
            pairMatched();
        else
            pairMissed();
    }
}

void MatchingGame::pairMatched() {
    // Word Jumble's bonus cheers each pair, Find the Word's says "r".
    sound_.playRight(state_.activity == Activity::WordJumble);
    picks_ = 0;
    // A cover still shown means that pairs remain, and the turn simply ends.
    if (std::any_of(covers_.begin(), covers_.end(), [](bool shown) { return shown; })) {
        setExit(true);
        return;
    }
    won_ = true;
    services_.clock.pause(0);
    if (stopped_)
        return;
    // The eleventh mistake blocks further clicks, so a winner has at most 10 parts to take down:
    // 10 ticks of 400 ms, or 4 seconds. The timer starts before the pause so that both run
    // together.
    if (hangmanStage_ > 0)
        takeDownTimer_->start();
    services_.clock.pause(3);
    if (stopped_)
        return;
    blinkTimer_->start();
    sound_.playFanfare();
    setExit(true);
}

void MatchingGame::pairMissed() {
    services_.clock.pause(0); // both pictures stay in sight for a moment
    if (stopped_)
        return;
    sound_.playWrong();
    hangmanStage_ = std::min(hangmanStage_ + 1, int(kStages));
    showPart(hangmanStage_, true);
    showCover(first_, true);
    showCover(second_, true);
    // Reset only after both covers are back, because picks_ == 2 is what holds off clicks until
    // then.
    picks_ = 0;
    setExit(true);
    if (hangmanStage_ < kStages)
        return;
    // After the last mistake Exit stays disabled until fall() has finished.
    setExit(false);
    sound_.playAlarm();
    services_.clock.pause(0);
    if (stopped_)
        return;
    services_.dialogs.message(QStringLiteral("Sorry, you are about to be hung!"),
                              msg::Icon::Exclamation);
    coversEnabled_ = false;
    emit coversEnabledChanged(false);
    services_.clock.pause(0);
    if (stopped_)
        return;
    // Counting from 0 gives the fall its full 60 ticks of 20 ms, about 1.2 seconds.
    fallCount_ = 0;
    fallTimer_->start();
}

// Hides the part drawn last first: from stage 3 it removes parts 3, 2 and 1, then stops its own
// timer. As it lowers hangmanStage_, stage() no longer gives the number of mistakes after a win.
void MatchingGame::takeDown() {
    if (hangmanStage_ <= 0) {
        takeDownTimer_->stop();
        return;
    }
    sound_.playClick();
    showPart(hangmanStage_, false);
    if (--hangmanStage_ == 0)
        takeDownTimer_->stop();
}

void MatchingGame::blink() {
    // The stage tells the endings apart: it is still 11 after a loss and at most 10 after a win.
    // Pictures and win label start opposite and flip together, so one shows while the other is
    // hidden.
    if (hangmanStage_ < kStages) {
        picturesVisible_ = !picturesVisible_;
        winVisible_ = !winVisible_;
        emit picturesShown(picturesVisible_);
        emit winLabelShown(winVisible_);
    } else {
        ripVisible_ = !ripVisible_;
        emit ripLabelShown(ripVisible_);
    }
}

void MatchingGame::fall() {
    ++fallCount_;
    Random& random = services_.random;
    // Moves one end point by a random step. An r of 0.5 shifts it 150 twips right, an r of 0.8
    // shifts it 120 left. Each line end gets its own step, so the lines tilt and stretch as they
    // fall.
    auto step = [&](QPointF p) {
        double r = random.real();
        p.rx() += 300 * (r <= 0.55 ? r : -r / 2); // shake sideways
        p.rx() = std::clamp(p.x(), 0.0, double(kPanelWidth));
        r = random.real();
        // Tested before the drop, so no end passes the ground: from y 2929 a drop of at most 100
        // ends at 3029.
        if (p.y() < kFloor)
            p.ry() += 100 * r; // drop
        return p;
    };
    for (int s = kFirstBodyStage; s <= kStages; ++s) {
        QLineF& line = parts_[s - 1].line;
        line.setP1(step(line.p1()));
        line.setP2(step(line.p2()));
        emit partMoved(s);
    }
    if (fallCount_ < kFallTicks)
        return;
    // Stopped before the pause, so no further tick can move the body or run this ending twice.
    fallTimer_->stop();
    ripVisible_ = true;
    emit ripLabelShown(true);
    services_.clock.pause(1);
    if (stopped_)
        return;
    blinkTimer_->start();
    setExit(true);
}

// Stopping the timers does not reach a sequence that waits in a pause; it finds stopped_ set when
// the pause returns. No method clears the flag, so later clicks are ignored as well.
void MatchingGame::stop() {
    stopped_ = true;
    blinkTimer_->stop();
    fallTimer_->stop();
    takeDownTimer_->stop();
}

// Emits only on a real change, so callers may repeat a state freely.
void MatchingGame::setExit(bool on) {
    if (exitEnabled_ == on)
        return;
    exitEnabled_ = on;
    emit exitEnabledChanged(on);
}

void MatchingGame::showCover(int k, bool shown) {
    covers_[k] = shown;
    emit coverChanged(k, shown);
}

void MatchingGame::showPart(int stage, bool shown) {
    shown_[stage - 1] = shown;
    emit partChanged(stage, shown);
}
