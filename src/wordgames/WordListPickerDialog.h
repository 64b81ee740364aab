// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Form.h"

struct AppState;
struct Services;
class QListWidget;
class QPushButton;
class SoundPlayer;

/// The word picker `wsmall1`: the entries of currentWordList, one line each ("word   -   hint").
/// What a click and OK do follow its use: when deleting, OK deletes the clicked entry;
/// with amendMode 1, a click opens the entry in the word-and-hint dialog and the picker stays
/// open for more amendments; otherwise it only shows the list.
class WordListPickerDialog : public Form {
    Q_OBJECT
  public:
    WordListPickerDialog(AppState& state, Services& services, SoundPlayer& sound,
                         QWidget* parent = nullptr);

    /// Fills List1 again from currentWordList.
    void fillList();
    /// A click on line k (1-based).
    void chooseLine(int k);
    /// OK deletes the clicked entry.
    void setDeleting() { deleting_ = true; }
    void okCommand();
    void cancelCommand();
    /// Whether a line has been clicked since the picker opened.
    bool choiceMade() const { return choiceMade_; }

  private:
    AppState& state_;
    Services& services_;
    SoundPlayer& sound_;
    QListWidget* list_ = nullptr;
    bool deleting_ = false;
    bool choiceMade_ = false;
    int chosen_ = 0;
};

/// The three uses of the word picker by the word lists screen.
enum class WordListPickerUse { Display, Delete, Amend };

/// Shows wsmall1 modally over currentWordList with the caption and buttons of use; nothing
/// when the list is empty (loading it has said so).
void showWordListPicker(AppState& state, Services& services, SoundPlayer& sound,
                        WordListPickerUse use, QWidget* parent = nullptr);
