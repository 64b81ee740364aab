// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Misspellings.h"

#include <QColor>
#include <QObject>
#include <QStringList>

#include <array>
#include <memory>

struct AppState;
struct Services;
class SoundPlayer;
class Timer;

/// The misspellings quiz without its window: ten questions, each the correct spelling of a
/// q.dat word among three misspellings of it in random order; the child clicks until the
/// right one. Counts tries and wrong answers, plays the sounds, and 1.5 s after the tenth
/// right answer hands over the result text. Only records with four spellings are asked,
/// each at most once; the quiz ends early when none is left.
class MisspellingsQuiz : public QObject {
    Q_OBJECT
  public:
    static constexpr int kQuestions = 10;
    static constexpr int kEndTicks = 5; ///< ticks of 300 ms before the result

    MisspellingsQuiz(AppState& state, Services& services, SoundPlayer& sound,
                     QObject* parent = nullptr);
    ~MisspellingsQuiz() override;

    /// Resets the counters, reads q.dat and asks the first question. With fewer than ten
    /// usable records it says so and returns false: the quiz closes.
    bool begin();
    /// A click on answer label 0..3. Disabled labels and clicks after the right answer count
    /// for nothing.
    void answer(int label);
    /// The window is going away: nothing more is asked or shown.
    void stop();

    int quizTries() const { return tries_; }
    int quizWrong() const { return wrong_; }
    int correct() const { return tries_ - wrong_; }
    QString correctAnswer() const { return correct_; }
    const std::array<QString, 4>& labels() const { return labels_; }
    bool labelEnabled(int label) const { return enabled_[label]; }
    /// True while the result is on its way: "Exit Quiz" is ignored then.
    bool ending() const;

  signals:
    /// A new question: the four texts for Command1(0) to Command1(3), all enabled.
    void questionShown(const QStringList& texts);
    void labelEnabledChanged(int label, bool enabled);
    void lightChanged(const QColor& colour);
    void triesChanged(int tries);
    void correctChanged(int correct);
    /// The result after the last question; the window shows it and returns when it closed.
    void resultReady(const QString& text);

  private:
    void ask();
    void endTick();
    void setEnabled(int label, bool on);
    AppState& state_;
    Services& services_;
    SoundPlayer& sound_;
    QVector<Misspelling> unasked_; ///< usable records not asked yet
    std::array<QString, 4> labels_;
    std::array<bool, 4> enabled_{};
    QString correct_;
    int tries_ = 0;
    int wrong_ = 0;
    int ticks_ = 0;
    bool answered_ = false;
    bool stopped_ = false;
    std::unique_ptr<Timer> timer_;
};
