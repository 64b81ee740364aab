// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Form.h"

struct AppState;
struct Services;
class ForeignCharsPanel;
class Label;
class QLineEdit;
class QListWidget;
class QPushButton;
class SoundPlayer;

/// The word-and-hint dialog `addwrdhnt`. Adding, an accepted entry is left in acceptedWord()
/// and acceptedHint() for "Add a word" to store, and the dialog's result is Accepted; a word
/// the list already holds is refused. Amending (given an entry of currentWordList, from 0) it shows
/// that entry and writes the changed list itself. With foreign characters on, the
/// special characters append to whichever box had the focus last.
class WordHintDialog : public Form {
    Q_OBJECT
  public:
    static constexpr int kAdding = -1;

    WordHintDialog(AppState& state, Services& services, QWidget* parent = nullptr,
                   int amendEntry = kAdding);

    /// The word (in capitals) and hint of the entry accepted by OK; empty until then.
    QString acceptedWord() const { return acceptedWord_; }
    QString acceptedHint() const { return acceptedHint_; }

    /// OK: the checks in order; closes when the entry is accepted (and, amending, stored).
    void okCommand();
    void cancelCommand();
    /// "Special Characters": the first press shows the characters, later ones switch case.
    void specialCharactersCommand();

  protected:
    bool event(QEvent* event) override;

  private:
    void focusBox(QLineEdit* box);

    AppState& state_;
    Services& services_;
    const int amendEntry_;
    const bool amending_;
    QString acceptedWord_;
    QString acceptedHint_;
    bool activated_ = false;
    QLineEdit* word_ = nullptr;
    QLineEdit* hint_ = nullptr;
    QPushButton* special_ = nullptr;
    ForeignCharsPanel* panel_ = nullptr;
};

/// The batch editor `listem`: collects up to 50 new entries in its own list (a word line and
/// a hint line each) and puts them in front of the stored list when saved; nothing is stored
/// before that, and Cancel stores nothing.
class WordBatchDialog : public Form {
    Q_OBJECT
  public:
    static constexpr int kMaxBatch = 50;

    WordBatchDialog(AppState& state, Services& services, QWidget* parent = nullptr);

    void addToListCommand();
    void amendSelectedCommand();
    void deleteSelectedCommand();
    void saveCommand();
    void helpCommand();
    void specialCharactersCommand();

  protected:
    bool event(QEvent* event) override;

  private:
    void focusBox(QLineEdit* box);
    void focusLastBox();
    /// The selected line when it is a word line, else -1.
    int selectedWordLine() const;

    AppState& state_;
    Services& services_;
    QLineEdit* word_ = nullptr;
    QLineEdit* hint_ = nullptr;
    QListWidget* list_ = nullptr;
    bool activated_ = false;
    QPushButton* special_ = nullptr;
    ForeignCharsPanel* panel_ = nullptr;
};
