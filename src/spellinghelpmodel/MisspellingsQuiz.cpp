// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "MisspellingsQuiz.h"

#include "AppState.h"
#include "Services.h"
#include "SoundPlayer.h"

#include <QPointer>

namespace {
// Runs the quiz as a chain of questions driven by clicks. begin fills the pool of unasked records
// and ask draws from it; answer scores a click and either leaves the question open, moves on to
// ask, or starts the timer whose endTick sends the result. The window follows through signals, and
// handling one may end or destroy the quiz.
const QColor kYellow(255, 255, 0);
const QColor kRed(255, 0, 0);
const QColor kGreen(0, 255, 0);
} // namespace

MisspellingsQuiz::MisspellingsQuiz(AppState& state, Services& services, SoundPlayer& sound,
                                   QObject* parent)
    : QObject(parent), state_(state), services_(services), sound_(sound),
      timer_(services.clock.timer(300, [this] { endTick(); })) {}

MisspellingsQuiz::~MisspellingsQuiz() = default;

bool MisspellingsQuiz::begin() {
    tries_ = wrong_ = 0;
    state_.activity = Activity::Spelling; // right answers sound "r", not a cheer
    const MisspellingsTable table = loadMisspellings(state_.programFolder, services_.dialogs);
    unasked_.clear();
    for (const Misspelling& m : table.rows)
        if (m.usable())
            unasked_ << m;
    if (unasked_.size() < kQuestions) {
        services_.dialogs.message(
            QStringLiteral("There are not enough words in the data file to run the quiz."),
            msg::Icon::Exclamation);
        return false;
    }
    ask();
    return true;
}

void MisspellingsQuiz::ask() {
    // A record is drawn from those not asked, so every draw finds one at once.
    Misspelling row = unasked_.takeAt(services_.random.below(int(unasked_.size())));
    correct_ = row.fields[0];
    // Each text is taken out of this copy as it is placed, so the four labels hold the four fields
    // once each, in random order.
    QStringList left(row.fields.cbegin(), row.fields.cend());
    for (QString& text : labels_)
        text = left.takeAt(services_.random.below(int(left.size())));
    answered_ = false;
    enabled_.fill(true);
    emit questionShown(QStringList(labels_.cbegin(), labels_.cend()));
}

void MisspellingsQuiz::setEnabled(int label, bool on) {
    enabled_[label] = on;
    emit labelEnabledChanged(label, on);
}

void MisspellingsQuiz::answer(int label) {
    if (label < 0 || label > 3 || !enabled_[label] || answered_ || stopped_)
        return;
    // Right and wrong clicks both count as tries, so correct() rises only when wrong_ stays put.
    ++tries_;
    emit triesChanged(tries_);
    // The texts are compared, not the label positions, so a label with the same text as the
    // correct one also counts as right.
    if (labels_[label] != correct_) {
        ++wrong_;
        sound_.playWrong();
        emit lightChanged(kRed);
        setEnabled(label, false);
        return;
    }
    answered_ = true;
    // A quiz answer is never a completed word: "r", not a cheer.
    sound_.playRight(false);
    emit correctChanged(correct());
    for (int i = 0; i < 4; ++i)
        setEnabled(i, false);
    emit lightChanged(kGreen);
    if (correct() >= kQuestions || unasked_.isEmpty()) {
        ticks_ = 0;
        timer_->start();
        return;
    }
    const QPointer<MisspellingsQuiz> alive(this);
    services_.clock.pause(0);
    // The window may have been closed during the pause.
    if (!alive || stopped_)
        return;
    sound_.playClick();
    emit lightChanged(kYellow);
    ask();
}

bool MisspellingsQuiz::ending() const {
    return timer_->isActive();
}

void MisspellingsQuiz::endTick() {
    if (++ticks_ < kEndTicks || stopped_)
        return;
    // The timer starts after ten right answers, so tries_ is 10 plus wrong_: 1 to 3 wrong give 11
    // to 13 tries, 4 to 6 give 14 to 16, and 7 or more give at least 17.
    QString text;
    if (wrong_ == 0) {
        sound_.playEffect(QStringLiteral("v"));
        text = QStringLiteral("Well done.  You got all the spellings correct!");
    }
    if (wrong_ != 0 && tries_ < 14)
        text = QStringLiteral("Good.  You got nearly all the spellings correct!");
    if (tries_ > 13 && tries_ < 17)
        text = QStringLiteral("Not bad.  But have another look at the words!");
    if (tries_ > 16)
        text = QStringLiteral(
            "You should be able to do better than this - have a good look at the words!");
    // The receiver may destroy the quiz while it handles the result, so timer_ is touched
    // afterwards only if the object still exists.
    const QPointer<MisspellingsQuiz> alive(this);
    emit resultReady(text);
    if (alive)
        timer_->stop();
}

// stopped_ is not cleared again, not even by begin, so later clicks are ignored.
void MisspellingsQuiz::stop() {
    stopped_ = true;
    timer_->stop();
}
