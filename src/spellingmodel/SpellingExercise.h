// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPointF>
#include <QString>

#include <memory>

struct AppState;
struct Services;
class SoundPlayer;
class Timer;

/// What the exercise screen shows at a moment of a run. Positions are design twips of the
/// screen; the screen scales them like its controls.
struct ExerciseView {
    enum class Focus { None, Answer, Ready, Ok };

    QString title;  ///< Label2
    QString prompt; ///< Label3: "Here is your word" / "Here is your phrase"
    bool promptVisible = false;
    QString word;           ///< Label4: the word while it is shown, else empty
    double wordPoints = 20; ///< Label4's design font size
    bool spellIt = false;   ///< Number2 "Now spell it!"
    QString study;          ///< Label5 (learning): "Click here when you are ready :"
    QString feedback;       ///< Label1: "good!" or "try again!"
    bool feedbackVisible = false;
    QString answer; ///< Text1's text
    bool answerVisible = false;
    bool answerEnabled = false;
    bool answerLocked = false; ///< the whole word is right: no more input until judged
    bool answerPurple = false; ///< a refused letter is showing
    int answerLeft = 4800;
    int answerWidth = 2000;
    bool okVisible = false;
    bool readyVisible = false;
    bool lookAgainVisible = false;
    bool penVisible = false;
    bool rightPictureVisible = false;
    QPointF rightPicture;
    bool wrongPictureVisible = false;
    QPointF wrongPicture;
    bool progressVisible = false;
    double progress = 0; ///< share of the progress frame the bar fills, 0..0.98
    bool fileMenuVisible = true;
    bool fileMenuEnabled = false;
    bool specialMenuVisible = false;
    bool specialMenuEnabled = false;
    Focus focus = Focus::None;
};

/// One run of a child over the loaded spelling list (AppState::spellings) in the mode of
/// AppState::exerciseMode: learning (0: the word stays until Ready, every letter is checked),
/// practice (1: a preview, then type it; wrong answers are tried again) or test (2: the word
/// is only spoken, asked once). Rules only: no widgets and no QTimer. Its timers and waits
/// come from the Clock, its draws from the one seeded Random; what to show goes out as
/// viewChanged(), and the end of a run as certificateDue() or resultsDue().
///
/// The screen forwards the child's actions (ready, typed text, submit, look again) and
/// calls stop() when it closes; every sequence that resumes after a wait checks that the
/// run is still going. Words finished with are blanked in AppState::spellings, so a word is
/// never drawn twice; the draw picks among the words still unused.
class SpellingExercise : public QObject {
    Q_OBJECT
  public:
    /// The form of the run's view that the design puts the answer box and OK button on.
    static constexpr int kOkWidth = 855;
    static constexpr int kAnswerTop = 3720;
    static constexpr int kAnswerHeight = 450;

    SpellingExercise(AppState& state, Services& services, SoundPlayer& sound,
                     QObject* parent = nullptr);
    ~SpellingExercise() override;

    const ExerciseView& view() const { return view_; }
    bool isRunning() const { return running_; }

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

    /// Right-answer percentage of a finished run, as the results show it.
    static int percentRight(int runSize, int wrongCount);
    /// The name as the child sees it (see AppState::displayName).
    static QString displayNameFor(const QString& currentName);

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
    bool isTest() const;
    bool isLearning() const;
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
    void enterWrongWord(bool withAnswer);
    QPointF placePicture(bool scaledDistances);
    void feedbackTick();
    void resultsTick();
    /// Waits; false when the run stopped meanwhile.
    bool wait(int seconds);
    QString currentWord() const;

    AppState& state_;
    Services& services_;
    SoundPlayer& sound_;
    ExerciseView view_;
    QString lastText_;
    bool running_ = false;
    int startTicks_ = 0;
    int feedbackTicks_ = 0;
    std::unique_ptr<Timer> startTimer_;    ///< Timer1, 100 ms
    std::unique_ptr<Timer> feedbackTimer_; ///< Timer2, 180 ms
    std::unique_ptr<Timer> resultsTimer_;  ///< Timer3, 300 ms
    /// Shared with sequences suspended in a wait: false once the run has stopped.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(false);
};
