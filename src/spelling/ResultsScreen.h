// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ExerciseRun.h"
#include "Form.h"

#include <QPointer>

struct AppState;
struct Services;
class Image;
class Label;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class Shell;
class SoundPlayer;

/// The results screen `displaywrong`, shown modally over the spelling screen at the end of
/// every run that earns no certificate. It says how the run went and lists the words got
/// wrong with what was typed ("Misspellings in brackets"); a click on a line says the word;
/// "Print List" prints the list; "Spell this List" starts a corrections run over exactly
/// the wrong words; OK goes back to the spelling screen.
class ResultsScreen : public Form {
    Q_OBJECT
  public:
    /// home: the spelling screen it is shown over, hidden again by a corrections run; may be
    /// null.
    ResultsScreen(const ExerciseResults& results, AppState& state, Services& services,
                  SoundPlayer& sound, Shell& shell, ExerciseHome* home);

    /// The button "Spell this List".
    void spellAgain();
    /// The button "Print List".
    void printWrongList();
    /// OK.
    void okClicked();
    /// A click on a list line: says its word when it has a sound.
    void sayLine(const QString& line);

  protected:
    bool closeRequested() override { return false; }
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    const ExerciseResults results_;
    AppState& state_;
    Services& services_;
    SoundPlayer& sound_;
    Shell& shell_;
    ExerciseHome* home_;
    QPointer<QWidget> homeWindow_;
    Image* background_ = nullptr;
    QListWidget* list_ = nullptr;
    QPushButton* ok_ = nullptr;
};

/// The lines of the wrong-word list: a word with what was typed in brackets, a long word
/// (over 14 characters) on one line and its answer on the next, no answers after learning.
QStringList wrongWordLines(const ExerciseResults& results);
