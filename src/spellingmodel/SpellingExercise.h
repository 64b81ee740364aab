// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ExerciseRun.h"

#include <QObject>
#include <QPointF>
#include <QString>

#include <memory>

struct AppState;
struct Services;
class HistoryStore;
class SoundPlayer;
class Timer;

/// What the exercise screen shows at a moment of a run. Positions are design twips of the
/// screen; the screen scales them like its controls.
struct ExerciseView {
    enum class Focus { None, Answer, Ready, Ok };

    QString title;  ///< the run's heading: "Learning!", "Just a Practice!" or "Go  for  it  ..."
    QString prompt; ///< "Here is your word" or "Here is your phrase" over the word
    bool promptVisible = false;
    QString word;           ///< the word while the child may look at it, else empty
    double wordPoints = 20; ///< the word's font size: 18 for more than 9 letters
    bool spellIt = false;   ///< "Now spell it!": the answer phase is open
    QString study;          ///< learning, beside Ready: "Click here when you are ready :"
    QString feedback;       ///< "good!" or "try again!" after an answer
    bool feedbackVisible = false;
    QString answer; ///< the answer box's text
    bool answerVisible = false;
    bool answerEnabled = false;
    bool answerLocked = false; ///< the whole word is right: no more input until judged
    bool answerPurple = false; ///< a refused letter is showing
    int answerLeft = 4800;     ///< the answer box, sized by the word's length
    int answerWidth = 2000;
    bool okVisible = false;        ///< OK beside the answer box (practice and test)
    bool readyVisible = false;     ///< learning: Ready, once the word has been studied
    bool lookAgainVisible = false; ///< Look Again (Listen Again in a test) with its icon
    bool penVisible = false;       ///< the pen beside the answer box
    bool rightPictureVisible = false;
    QPointF rightPicture; ///< where the right-answer picture shows, clear of the answer box
    bool wrongPictureVisible = false;
    QPointF wrongPicture;
    bool progressVisible = false;
    double progress = 0;         ///< share of the progress frame the bar fills, 0..0.98
    bool fileMenuVisible = true; ///< File, Spelling Menu: hidden for a whole test
    bool fileMenuEnabled = false;
    bool specialMenuVisible = false; ///< Special Characters, with foreign characters on
    bool specialMenuEnabled = false;
    Focus focus = Focus::None;
};

/// Where a run stands.
enum class ExercisePhase {
    Idle,       ///< not started yet
    Starting,   ///< the short delay before the first word
    Presenting, ///< "Here is your word", then the word shown (not in a test) and said
    Studying,   ///< learning: the word stays until Ready
    Preview,    ///< practice: the word shows for four seconds
    Answering,  ///< "Now spell it!"
    Feedback,   ///< an answer is being judged and cheered or refused
    Ending,     ///< the second after the last word
    ResultsDue, ///< the results screen opens at the next tick
    Over,       ///< the results or the certificate have been handed the run
    Stopped,    ///< left, or its screen closed
};

/// One run of a child over a list of words (ExerciseRequest) in one of three modes: learning
/// (the word stays until Ready, every letter is checked), practice (a preview, then type it;
/// wrong answers are tried again) or test (the word is only spoken, asked once). Rules only:
/// no widgets and no QTimer. Its timers and waits come from the Clock, its draws from the one
/// seeded Random; what to show goes out as viewChanged() (the counters change with it), and
/// the end of a run as certificateDue() or resultsDue(), with results() to hand on.
///
/// The screen forwards the child's actions (ready, typed text, submit, look again) and
/// calls stop() when it closes; every sequence that resumes after a wait checks that the
/// run is still going. The run keeps its own copy of the words and blanks each one it is
/// done with, so a word is never drawn twice; the draw picks among the words still unused.
class SpellingExercise : public QObject {
    Q_OBJECT
  public:
    /// The form of the run's view that the design puts the answer box and OK button on.
    static constexpr int kOkWidth = 855;
    static constexpr int kAnswerTop = 3720;
    static constexpr int kAnswerHeight = 450;
    static constexpr int kMaxWrong = 50;

    SpellingExercise(const ExerciseRequest& request, AppState& state, Services& services,
                     SoundPlayer& sound, QObject* parent = nullptr);
    ~SpellingExercise() override;

    const ExerciseView& view() const { return view_; }
    bool isRunning() const { return running_; }
    ExercisePhase phase() const { return phase_; }
    const ExerciseRequest& request() const { return request_; }

    /// Words done: every right answer, and in a test every answer.
    int spelledCount() const { return spelledCount_; }
    int wrongCount() const { return int(wrong_.size()); }
    const QList<WrongWord>& wrongWords() const { return wrong_; }
    /// Words the run must complete.
    int runSize() const { return runSize_; }
    /// Presentations made plus one.
    int presentationCount() const { return presentationCount_; }
    /// Look Again is presenting the word again.
    bool replaying() const { return replaying_; }
    /// The word in play, or empty before the first draw.
    QString currentWord() const;
    /// The run's words: those done with are blank.
    const QStringList& words() const { return words_; }
    /// The run as it stands, for the results screen and the certificate.
    ExerciseResults results() const;
    /// Records the run there, with the Clock's time, when it finishes; null keeps nothing.
    /// A history that cannot be written keeps its problem for later: the run goes on.
    void setHistory(HistoryStore* history) { history_ = history; }

    /// The load of the exercise screen: resets the run and starts it after two ticks of
    /// 100 ms.
    void start();
    /// The screen is closing or the run is being left: stops every timer; sequences still
    /// waiting return without doing anything more.
    void stop();

    /// Learning: the Ready button.
    void readyClicked();
    /// A key that reaches the answer box (not one the screen discarded).
    void keyTyped();
    /// The answer box's text after the child changed it.
    void answerEdited(const QString& text);
    /// OK, Enter, or the learning check's own submission.
    void submitAnswer();
    /// Look Again.
    void replayWord();
    /// A character of the special-characters panel, appended to the answer when it is on.
    void appendCharacter(QChar c);

  signals:
    void viewChanged();
    /// "Please enter one letter at a time." has been shown; the panel of special
    /// characters, when open, should close.
    void specialPanelClosed();
    /// A perfect test (not a corrections run) has ended: the certificate is due.
    void certificateDue();
    /// The run has ended otherwise: the results screen is due.
    void resultsDue();

  private:
    void showAnswerBox();
    bool isTest() const { return request_.mode == ExerciseMode::Test; }
    bool isLearning() const { return request_.mode == ExerciseMode::Learning; }
    void changed() { emit viewChanged(); }
    void presentWord();
    bool showWord();
    bool drawWord();
    void checkLetters();
    void judgeAnswer();
    void answerRight();
    void answerWrong();
    void advanceRun();
    void endRun();
    void recordRun();
    void enterWrongWord(bool withAnswer);
    QPointF placePicture(bool scaledDistances);
    void feedbackTick();
    void resultsTick();
    /// Waits; false when the run stopped meanwhile.
    bool wait(int seconds);

    const ExerciseRequest request_;
    AppState& state_;
    Services& services_;
    SoundPlayer& sound_;
    HistoryStore* history_ = nullptr;
    ExerciseView view_;
    ExercisePhase phase_ = ExercisePhase::Idle;
    QStringList words_;
    int wordIndex_ = -1; ///< into words_; -1 before the first draw
    QStringList asked_;
    QList<WrongWord> wrong_;
    int spelledCount_ = 0;
    int runSize_ = 0;
    int presentationCount_ = 1;
    bool repeatWord_ = false;       ///< the next presentation shows the same word again
    bool replaying_ = false;        ///< Look Again is presenting the word again
    bool letterErrorShown_ = false; ///< learning: a refused letter shows until the next key
    bool wordDone_ = false;         ///< a word has been presented: a right answer is cheered
    QString lastText_;
    bool running_ = false;
    int startTicks_ = 0;
    int feedbackTicks_ = 0;
    std::unique_ptr<Timer> startTimer_;    ///< 100 ms: the first word comes at the second tick
    std::unique_ptr<Timer> feedbackTimer_; ///< 180 ms: pictures go at the 4th, words at the 8th
    std::unique_ptr<Timer> resultsTimer_;  ///< 300 ms: the results open at its first tick
    /// Shared with sequences suspended in a wait: false once the run has stopped.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(false);
};
