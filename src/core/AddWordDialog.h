// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Form.h"

#include <QChar>
#include <QString>

#include <optional>

struct AppState;
struct Services;
class ForeignCharsPanel;
class Label;
class QLineEdit;
class QPushButton;

/// How the character palette behaves; the defaults are the spelling exercise's.
struct CharacterPaletteOptions {
    bool capitals = false;    ///< the letters start in capitals
    bool caseButton = true;   ///< false: no case button, "Exit" centred
    bool holdPressed = false; ///< a pressed letter stays light yellow (spent) until reset
    bool hideOnExit = false;  ///< "Exit" hides the palette for the next use
};

/// The small window `addword` in its two uses.
///
/// Entry: asks for one word or phrase. OK accepts a trimmed word that passes the length and
/// character rules (word() holds it); Cancel leaves the result Rejected. With
/// foreignCharacters on, a "Special Characters" button opens the 20 accented letters, which
/// are appended to the text box.
///
/// Palette: the 20 accented letters alone, kept on top of the other windows,
/// for the spelling exercise and Find the Word. A pressed letter goes out as
/// characterChosen(); what it means is the caller's business. "Exit" closes the palette (or
/// hides it, for a caller that keeps it between uses).
class AddWordDialog : public Form {
    Q_OBJECT
  public:
    enum class Mode { Entry, Palette };
    using PaletteOptions = CharacterPaletteOptions;

    AddWordDialog(AppState& state, Services& services, Mode mode, QWidget* parent = nullptr,
                  PaletteOptions options = {});
    ~AddWordDialog() override;

    Mode mode() const { return mode_; }
    /// Entry mode: the word accepted by OK; empty until then.
    QString word() const { return word_; }
    ForeignCharsPanel& panel() const { return *panel_; }

    /// Entry mode: OK (or Enter in the text box).
    void okCommand();
    /// Entry mode "Cancel", palette "Exit".
    void cancelCommand();
    /// Entry mode: the first press shows the letters, later presses switch their case.
    void specialCharactersCommand();

    /// Palette: every letter ready to be pressed again, light grey.
    void resetLetters();
    /// Palette: capitals (Find the Word's upper-case option) or small letters.
    void setCapitals(bool on);

  signals:
    /// A letter was pressed (both modes; in entry mode it has also gone into the text box).
    void characterChosen(QChar character);

  protected:
    bool closeRequested() override { return false; }
    void showEvent(QShowEvent* event) override;

  private:
    void buildEntry();
    void buildPalette(const PaletteOptions& options);
    void setClientHeight(int twips);
    void focusText();

    AppState& state_;
    Services& services_;
    Mode mode_;
    QString word_;
    bool hideOnExit_ = false;
    bool lettersShown_ = false;
    Label* heading_ = nullptr;
    Label* hint_ = nullptr;
    QLineEdit* text_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* special_ = nullptr;
    ForeignCharsPanel* panel_ = nullptr;
};

/// The word-entry dialog of "Add a spelling": addword shown modally over parent. The word
/// accepted, trimmed and tested (length 2 to 24, no leading number above 0, no forbidden
/// character); nothing when cancelled.
std::optional<QString> enterWord(AppState& state, Services& services, QWidget* parent = nullptr);
