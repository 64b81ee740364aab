// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Form.h"
#include "MisspellingsQuiz.h"
#include "SoundPlayer.h"

#include <array>

class Label;
class QPushButton;
struct AppState;
struct Services;

/// The quiz window `quiz1`: four answer labels `Command1(0)` to `Command1(3)`, the answer
/// light `Image1(0)`, the counts of tries (`Label4`) and right answers (`Label5`), and
/// "Exit Quiz" (`Command2`), which leaves at any time except while the result is coming.
/// The rules are the quiz model's; this window shows them.
class QuizScreen : public Form {
    Q_OBJECT
  public:
    QuizScreen(AppState& state, Services& services, QWidget* parent = nullptr);
    MisspellingsQuiz& quiz() { return quiz_; }
    /// Reads the words and asks the first question; false when the quiz cannot run.
    bool begin() { return quiz_.begin(); }

  protected:
    bool closeRequested() override { return !quiz_.ending(); }
    void onClosing() override { quiz_.stop(); }

  private:
    void exitCommand();
    void showResult(const QString& text);
    AppState& state_;
    Services& services_;
    SoundPlayer sound_;
    MisspellingsQuiz quiz_;
    std::array<Label*, 4> answers_{};
    QWidget* light_ = nullptr;
    Label* tries_ = nullptr;
    Label* correct_ = nullptr;
    QPushButton* exit_ = nullptr;
};

/// The "&Quiz" menu entry: the quiz window, modal over parent, until it is left.
void openQuiz(AppState& state, Services& services, QWidget* parent = nullptr);
