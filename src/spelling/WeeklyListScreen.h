// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Form.h"
#include "WeeklyListEntry.h"

#include <memory>

struct AppState;
struct Services;
class ForeignCharsPanel;
class Label;
class PictureBox;
class PopupHelp;
class QCheckBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class Shell;
class SoundPlayer;
class SpellingList;

/// The weekly list entry `listspell`: the new list on the left, the word box and commands in
/// the middle, the imported list on the right (outside the window until an import widens it)
/// and the special characters below (until "Special  Characters" heightens it). The rules
/// are WeeklyListEntry's; this screen shows the lists and binds the controls. Closed only by
/// its Save and Cancel buttons.
class WeeklyListScreen : public Form {
    Q_OBJECT
  public:
    /// list: the current person's lists (currentName); shell: help topic 6 and the
    /// chooser's pop-up help box.
    WeeklyListScreen(AppState& state, Services& services, SpellingList& list, Shell& shell,
                     QWidget* parent = nullptr);
    ~WeeklyListScreen() override;

    WeeklyListEntry& entry() { return entry_; }
    /// Replaces the recorder (tests); by default the recorder `Record` opens over this screen.
    void setRecorder(WeeklyListEntry::Recorder record);

    void addCommand();
    void deleteCommand();
    void saveCommand();
    void cancelCommand();
    void helpCommand();
    void importCommand();
    void importHelpCommand();
    void addImportedCommand();
    void specialCharactersCommand();

  protected:
    bool closeRequested() override { return false; }
    void onClosing() override;
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    QPushButton* button(const QString& caption, const QString& name, int left, int top, int width);
    void showWords();
    void showImported();
    void widenForImport();
    void setBusy(bool busy);
    void focusText();
    void finish();

    AppState& state_;
    Services& services_;
    Shell& shell_;
    WeeklyListEntry entry_;
    int framePixels_ = 0;
    bool finished_ = false;
    bool popupAtOpen_ = false; ///< the spelling screen's "Pop up help on" mark

    QListWidget* list1_ = nullptr;
    QListWidget* list2_ = nullptr;
    QLineEdit* text1_ = nullptr;
    QCheckBox* check1_ = nullptr;
    QPushButton* special_ = nullptr;
    QList<QPushButton*> overflowDisabled_;
    ForeignCharsPanel* panel_ = nullptr;
    PictureBox* balloon_ = nullptr;
    PopupHelp* popup_ = nullptr;
};

/// "&Input weekly spelling list" of the spelling screen: the checks and questions before the
/// entry, then `listspell` modally over parent. Reads usePrevious, nameSelected, currentName,
/// canRecord (run the device check first) and popupHelpOn (the spelling screen's "Pop up
/// help on" mark). Afterwards popupHelpOn holds the entry's pop-up help box; when it changed,
/// shell.setPopupHelpBox() has been told and the caller sets its menu mark from popupHelpOn.
/// sound finds word sounds for loading the current list. True when a new list was saved.
bool startWeeklyList(AppState& state, Services& services, SoundPlayer& sound, Shell& shell,
                     QWidget* parent = nullptr);
