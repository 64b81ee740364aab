// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Form.h"

#include <QString>

#include <optional>

struct AppState;
struct Services;
class ForeignCharsPanel;
class Label;
class QLineEdit;
class QPushButton;

/// The small title-less window `addword` that asks for one word or phrase. OK accepts a
/// trimmed word that passes the length and character rules (word() holds it); Cancel leaves
/// the result Rejected. With foreignCharacters on, a "Special Characters" button opens the 20
/// accented letters, which are appended to the text box.
class WordEntryDialog : public Form {
    Q_OBJECT
  public:
    WordEntryDialog(AppState& state, Services& services, QWidget* parent = nullptr);
    ~WordEntryDialog() override;

    /// The word accepted by OK; empty until then.
    QString word() const { return word_; }
    ForeignCharsPanel& panel() const { return *panel_; }

    /// OK (or Enter in the text box).
    void okCommand();
    void cancelCommand();
    /// The first press shows the letters, later presses switch their case.
    void specialCharactersCommand();

  protected:
    bool closeRequested() override { return false; }
    void showEvent(QShowEvent* event) override;

  private:
    void setClientHeight(int twips);
    void focusText();

    AppState& state_;
    Services& services_;
    QString word_;
    bool lettersShown_ = false;
    Label* hint_ = nullptr;
    QLineEdit* text_ = nullptr;
    QPushButton* special_ = nullptr;
    ForeignCharsPanel* panel_ = nullptr;
};

/// The word-entry dialog of "Add a spelling": addword shown modally over parent. The word
/// accepted, trimmed and tested (length 2 to 24, no leading number above 0, no forbidden
/// character); nothing when cancelled.
std::optional<QString> enterWord(AppState& state, Services& services, QWidget* parent = nullptr);
