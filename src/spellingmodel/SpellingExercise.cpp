// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpellingExercise.h"

#include "AppState.h"
#include "HistoryStore.h"
#include "RunHistory.h"
#include "Services.h"
#include "SoundPlayer.h"

#include <cmath>

namespace {
constexpr int kPurpleBeat = 8;

// Answer box sizes by word length, in design twips.
struct BoxSize {
    int left, width;
};
// Left edge and width change together: 8 characters give {4800, 2000}, 9 give {4400, 2800}, and 16
// or more give {3800, 4000}.
BoxSize answerBoxFor(int length) {
    if (length <= 8)
        return {4800, 2000};
    if (length <= 15)
        return {4400, 2800};
    return {3800, 4000};
}
} // namespace

// The timers are made here and start() sets the first one going. A run then goes round
// presentWord(), an answer, judgeAnswer() and advanceRun() until endRun() closes it.
SpellingExercise::SpellingExercise(const ExerciseRequest& request, AppState& state,
                                   Services& services, SoundPlayer& sound, QObject* parent)
    : QObject(parent), request_(request), state_(state), services_(services), sound_(sound) {
    startTimer_ = services_.clock.timer(100, [this] {
        if (++startTicks_ < 2)
            return;
        // Stopped before the word is presented, since presentWord() waits and further ticks in
        // that time would present again.
        startTimer_->stop();
        presentWord();
    });
    feedbackTimer_ = services_.clock.timer(180, [this] { feedbackTick(); });
    resultsTimer_ = services_.clock.timer(300, [this] { resultsTick(); });
}

SpellingExercise::~SpellingExercise() {
    *alive_ = false;
}

QString SpellingExercise::currentWord() const {
    return words_.value(wordIndex_);
}

ExerciseResults SpellingExercise::results() const {
    ExerciseResults r;
    r.person = request_.person;
    r.displayName = request_.displayName;
    r.mode = request_.mode;
    r.list = request_.list;
    r.corrections = request_.corrections;
    r.asked = asked_;
    r.wrong = wrong_;
    r.runSize = runSize_;
    return r;
}

// On false the caller must return without touching a member, because the object itself may be
// gone.
bool SpellingExercise::wait(int seconds) {
    // The run may stop (and this object go) while the clock waits: hold our own flag.
    const std::shared_ptr<bool> alive = alive_;
    services_.clock.pause(seconds);
    return *alive;
}

// The old flag is set false before a new one replaces it, so a sequence still waiting from an
// earlier run ends instead of carrying on in this one.
void SpellingExercise::start() {
    *alive_ = false;
    alive_ = std::make_shared<bool>(true);
    running_ = true;
    phase_ = ExercisePhase::Starting;
    words_ = request_.words;
    wordIndex_ = -1;
    asked_.clear();
    wrong_.clear();
    spelledCount_ = 0;
    repeatWord_ = false;
    replaying_ = false;
    letterErrorShown_ = false;
    wordDone_ = false;
    presentationCount_ = 1;
    runSize_ = request_.runSize > 0 ? request_.runSize : int(words_.size());
    lastText_.clear();

    view_ = ExerciseView{};
    switch (request_.mode) {
    case ExerciseMode::Learning:
        view_.title = QStringLiteral("Learning!");
        break;
    case ExerciseMode::Practice:
        view_.title = QStringLiteral("Just a Practice!");
        break;
    case ExerciseMode::Test:
        view_.title = QStringLiteral("Go  for  it  ") + request_.displayName + QStringLiteral(" !");
        break;
    }
    view_.fileMenuVisible = !isTest();
    view_.specialMenuVisible = state_.foreignCharacters;
    changed();
    startTicks_ = 0;
    startTimer_->start();
}

void SpellingExercise::stop() {
    running_ = false;
    if (phase_ != ExercisePhase::Over)
        phase_ = ExercisePhase::Stopped;
    *alive_ = false;
    startTimer_->stop();
    feedbackTimer_->stop();
    resultsTimer_->stop();
}

// Runs one presentation from the prompt to the open answer box, except in learning, where it ends
// at Studying and readyClicked() does the rest. It serves a new word, another try and a replay
// alike; showWord() tells these apart by repeatWord_ and replaying_.
void SpellingExercise::presentWord() {
    if (!running_)
        return;
    const std::shared_ptr<bool> alive = alive_;
    phase_ = ExercisePhase::Presenting;
    view_.fileMenuEnabled = false;
    view_.answerVisible = false;
    view_.penVisible = false;
    view_.okVisible = false;
    changed();

    if (!showWord() || !*alive)
        return;

    if (isLearning()) {
        phase_ = ExercisePhase::Studying;
        view_.study = QStringLiteral("Click here when you are ready :");
        view_.readyVisible = true;
        view_.focus = ExerciseView::Focus::Ready;
        view_.okVisible = false;
    } else {
        if (!isTest()) {
            phase_ = ExercisePhase::Preview;
            changed();
            if (!wait(3))
                return;
        }
        view_.lookAgainVisible = true;
        view_.okVisible = true;
        view_.promptVisible = false;
        changed();
        if (!isTest())
            sound_.playClick();
        showAnswerBox();
        view_.specialMenuEnabled = true;
    }
    wordDone_ = true;
    view_.fileMenuEnabled = true;
    changed();
}

bool SpellingExercise::drawWord() {
    // The word done with leaves the list, so the draw only ever meets unused words.
    if (wordIndex_ >= 0 && wordIndex_ < words_.size())
        words_[wordIndex_].clear();
    // Indexes are collected because blanked words keep their places. With "cat", a blank and
    // "sun", unused is [0, 2]; a draw of 0.6 gives int(0.6 * 2) = 1, hence index 2. The draw must
    // stay below 1, or the position would run past the end.
    QList<int> unused;
    for (int i = 0; i < words_.size(); ++i)
        if (!words_.at(i).isEmpty())
            unused << i;
    if (unused.isEmpty())
        return false;
    wordIndex_ = unused.at(int(services_.random.real() * unused.size()));
    asked_ << words_.at(wordIndex_);
    return true;
}

bool SpellingExercise::showWord() {
    const std::shared_ptr<bool> alive = alive_;
    if (!isTest())
        view_.promptVisible = true;
    // A replay keeps the word and skips the wait after the prompt. Otherwise a test draws a new
    // word every time, while learning and practice keep the current one when a wrong answer has
    // set repeatWord_.
    if (!replaying_) {
        if (isTest() || !repeatWord_) {
            if (!drawWord()) {
                // Nothing left to ask: the run is over as it stands.
                endRun();
                return false;
            }
        }
        const QString word = currentWord();
        view_.prompt = word.contains(QLatin1Char(' ')) ? QStringLiteral("Here is your phrase")
                                                       : QStringLiteral("Here is your word");
        const BoxSize box = answerBoxFor(int(word.size()));
        view_.answerLeft = box.left;
        view_.answerWidth = box.width;
        changed();
        // The run's first presentation waits one second, later ones two.
        if (!wait(presentationCount_ == 1 ? 1 : 2))
            return false;
    }
    ++presentationCount_;
    if (!isTest()) {
        const QString word = currentWord();
        view_.word = word;
        view_.wordPoints = word.size() > 9 ? 18 : 20;
        view_.feedback.clear();
        view_.feedbackVisible = false;
    }
    changed();
    sound_.sayWordInExercise({.word = currentWord(),
                              .leadIn = true,
                              .sayWords = request_.sayWords,
                              .leaving = !running_});
    return *alive;
}

void SpellingExercise::readyClicked() {
    if (!running_ || !isLearning())
        return;
    if (view_.word.isEmpty()) {
        view_.focus = ExerciseView::Focus::Answer;
        changed();
        return;
    }
    phase_ = ExercisePhase::Answering;
    view_.specialMenuEnabled = true;
    sound_.playClick();
    view_.fileMenuEnabled = false;
    view_.promptVisible = false;
    view_.lookAgainVisible = true;
    view_.study.clear();
    showAnswerBox();
    view_.readyVisible = false;
    changed();
}

// Lets checkLetters() work again after a refused letter; until a key or a panel character clears
// the flag, edits go unchecked.
void SpellingExercise::keyTyped() {
    letterErrorShown_ = false;
}

void SpellingExercise::appendCharacter(QChar c) {
    if (!running_ || !view_.answerEnabled || view_.answerLocked)
        return;
    letterErrorShown_ = false;
    answerEdited(view_.answer + c);
}

void SpellingExercise::answerEdited(const QString& text) {
    if (!running_)
        return;
    if (view_.answerLocked) {
        // The word is complete and about to be judged: later keys change nothing.
        changed();
        return;
    }
    view_.answer = text;
    if (!isLearning()) {
        lastText_ = text;
        return;
    }
    // Growth is measured from the text of the last edit: "ca" to "cats" is 2, so the box is
    // emptied. A deletion is negative and goes unchecked, while a swapped letter gives 0 and is
    // checked.
    const qsizetype added = text.size() - lastText_.size();
    if (added > 1) {
        services_.dialogs.message(QStringLiteral("Please enter one letter at a time."),
                                  msg::Icon::Exclamation);
        view_.answer.clear();
        lastText_.clear();
        changed();
        return;
    }
    lastText_ = text;
    if (added < 0)
        return;
    checkLetters();
}

// Compares the typed text with the start of the word: for "cat", "ca" is right and "cx" is
// refused, as is anything longer than the word. Nothing is checked while "good!" still stands or a
// refused letter is showing.
void SpellingExercise::checkLetters() {
    if (view_.feedback == QLatin1String("good!") || letterErrorShown_)
        return;
    const std::shared_ptr<bool> alive = alive_;
    const Qt::CaseSensitivity cs = state_.caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    const QString typed = view_.answer;
    const QString target = currentWord();
    const bool allRight = typed.size() <= target.size() &&
                          QStringView(target).left(typed.size()).compare(typed, cs) == 0;
    if (allRight) {
        letterErrorShown_ = false;
        sound_.playRightAsync();
        if (typed.compare(target, cs) == 0 && typed.size() == target.size()) {
            // Locked before the wait, so that a key arriving meanwhile cannot change the finished
            // word before it is submitted.
            view_.answerLocked = true;
            changed();
            if (!wait(0))
                return;
            submitAnswer();
        }
        return;
    }
    view_.answerPurple = true;
    changed();
    sound_.playBeat(kPurpleBeat);
    letterErrorShown_ = true;
    // A single refused letter enters the word as wrong, with no typed answer, even if the child
    // then finishes it.
    enterWrongWord(false);
    if (!wait(0) || !*alive)
        return;
    view_.answer = lastText_.chopped(lastText_.isEmpty() ? 0 : 1);
    lastText_ = view_.answer;
    view_.answerPurple = false;
    changed();
}

void SpellingExercise::submitAnswer() {
    if (!running_)
        return;
    // Only an open answer phase with some text is judged. Clearing spellIt below means a second OK
    // or Enter for the same answer ends here and just moves the focus.
    if (!view_.spellIt || view_.answer.isEmpty()) {
        view_.focus = ExerciseView::Focus::Answer;
        changed();
        return;
    }
    view_.spellIt = false;
    view_.answerEnabled = false;
    if (view_.okVisible)
        view_.focus = ExerciseView::Focus::Ok;
    emit specialPanelClosed();
    view_.specialMenuEnabled = false;
    judgeAnswer();
}

void SpellingExercise::judgeAnswer() {
    phase_ = ExercisePhase::Feedback;
    // Outer spaces do not count, so an answer of spaces alone passes submitAnswer() but is
    // compared as empty.
    const QString answer = view_.answer.trimmed();
    view_.lookAgainVisible = false;
    view_.okVisible = false;
    view_.readyVisible = false;
    changed();
    const Qt::CaseSensitivity cs = state_.caseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
    if (answer.compare(currentWord(), cs) == 0) {
        ++spelledCount_;
        answerRight();
    } else {
        answerWrong();
    }
}

QPointF SpellingExercise::placePicture(bool scaledDistances) {
    // Drawn until it keeps clear of the answer box. Distances the design gives on the
    // screen unscaled shrink in design twips as the screen grows.
    const double sx = state_.screenScale > 0 ? state_.screenScale : 1.0;
    const double sy = state_.screenScaleY > 0 ? state_.screenScaleY : 1.0;
    // A box at 4800 with width 2000 has its centre at 5800, so at the full distances a point with
    // x between 4600 and 7000 and y above 3220 is drawn again. A screen scale of 2 cuts the
    // distances to 600 and 250.
    const double dx = scaledDistances ? 1200 : 1200 / sx;
    const double dy = scaledDistances ? 500 : 500 / sy;
    const double centre = view_.answerLeft + view_.answerWidth / 2.0;
    for (;;) {
        // A retry takes two more numbers from the shared Random, so a change here also shifts
        // which words are drawn later.
        const double x = services_.random.real() * 5500 + 3000;
        const double y = 4000 * services_.random.real();
        if (!(std::abs(x - centre) < dx && std::abs(y - kAnswerTop) < dy))
            return {x, y};
    }
}

void SpellingExercise::answerRight() {
    const std::shared_ptr<bool> alive = alive_;
    view_.fileMenuEnabled = false;
    repeatWord_ = false;
    view_.feedback = QStringLiteral("good!");
    view_.feedbackVisible = true;
    feedbackTicks_ = 0;
    feedbackTimer_->start();
    view_.rightPicture = placePicture(true);
    view_.rightPictureVisible = true;
    view_.answer = QStringLiteral(" ");
    view_.answerLocked = false;
    changed();
    sound_.playRight(wordDone_);
    if (!*alive)
        return;
    view_.answer.clear();
    lastText_.clear();
    changed();
    advanceRun();
}

void SpellingExercise::answerWrong() {
    feedbackTicks_ = 0;
    feedbackTimer_->start();
    view_.wrongPicture = placePicture(false);
    view_.wrongPictureVisible = true;
    repeatWord_ = true;
    // Must come before the answer is cleared, since it stores what the child typed.
    enterWrongWord(true);
    view_.answer.clear();
    lastText_.clear();
    changed();
    sound_.playWrong();
    // Outside a test the same word comes back and spelledCount_ stays put until it is spelled. A
    // test counts the miss and moves on.
    if (!isTest()) {
        view_.feedback = QStringLiteral("try again!");
        view_.feedbackVisible = true;
        changed();
        presentWord();
    } else {
        ++spelledCount_;
        advanceRun();
    }
}

void SpellingExercise::enterWrongWord(bool withAnswer) {
    // A word goes in once however often it goes wrong in a row.
    const QString word = currentWord();
    // Only the last entry is compared, so a word entered for a refused letter is not added again
    // with its full answer. Once kMaxWrong entries are held, further wrong words are dropped.
    const QString last = wrong_.isEmpty() ? QString() : wrong_.last().word;
    if (wrong_.size() >= kMaxWrong || word == last)
        return;
    wrong_.append({word, withAnswer ? view_.answer : QString()});
}

void SpellingExercise::advanceRun() {
    if (!running_)
        return;
    view_.progressVisible = true;
    // Three of ten words give 0.98 * 3 / 10 = 0.294. A run size of 0 cannot be divided by, so the
    // bar goes straight to 0.98.
    view_.progress = runSize_ > 0 ? 0.98 * spelledCount_ / runSize_ : 0.98;
    changed();
    if (spelledCount_ < runSize_) {
        presentWord();
        return;
    }
    endRun();
}

// Reached when the count is full or the words run out. A flawless test finishes here with the
// certificate; other runs are left to resultsTick().
void SpellingExercise::endRun() {
    phase_ = ExercisePhase::Ending;
    if (!wait(1))
        return;
    // Without the last condition, a test that had no words would earn a certificate.
    if (isTest() && wrong_.isEmpty() && !request_.corrections && spelledCount_ > 0) {
        running_ = false;
        phase_ = ExercisePhase::Over;
        recordRun();
        emit certificateDue();
        return;
    }
    phase_ = ExercisePhase::ResultsDue;
    resultsTimer_->start();
}

void SpellingExercise::recordRun() {
    if (history_)
        history_->record(runRecordFor(results(), services_.clock.now()));
}

void SpellingExercise::resultsTick() {
    // One tick is enough: a second would find the phase Over and return, so the run is recorded
    // once.
    resultsTimer_->stop();
    if (phase_ != ExercisePhase::ResultsDue)
        return;
    running_ = false;
    phase_ = ExercisePhase::Over;
    recordRun();
    emit resultsDue();
}

// Counts from the last answer: pictures go after 4 * 180 = 720 ms, words after 1440 ms. Clearing
// "good!" also lets checkLetters() work again.
void SpellingExercise::feedbackTick() {
    ++feedbackTicks_;
    if (feedbackTicks_ >= 4) {
        view_.rightPictureVisible = false;
        view_.wrongPictureVisible = false;
    }
    if (feedbackTicks_ >= 8) {
        view_.feedback.clear();
        view_.feedbackVisible = false;
        feedbackTimer_->stop();
    }
    changed();
}

void SpellingExercise::replayWord() {
    if (!running_ || replaying_ || !view_.lookAgainVisible)
        return;
    view_.specialMenuEnabled = false;
    view_.answerEnabled = false;
    changed();
    sound_.playClick();
    view_.fileMenuEnabled = false;
    // Set before the wait, so another Look Again is ignored meanwhile; it then makes showWord()
    // keep the current word.
    replaying_ = true;
    view_.answer.clear();
    lastText_.clear();
    view_.spellIt = false;
    changed();
    if (!wait(0))
        return;
    view_.lookAgainVisible = false;
    changed();
    // A local copy, because the object may be destroyed inside presentWord() and replaying_ must
    // not be written then.
    const std::shared_ptr<bool> alive = alive_;
    presentWord();
    if (*alive)
        replaying_ = false;
}

void SpellingExercise::showAnswerBox() {
    // "Now spell it!": the word goes, the answer box opens with the focus.
    phase_ = ExercisePhase::Answering;
    view_.spellIt = true;
    view_.word.clear();
    view_.answerVisible = true;
    view_.answerEnabled = true;
    view_.answerLocked = false;
    view_.focus = ExerciseView::Focus::Answer;
    view_.penVisible = true;
}
