// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Form.h"
#include "WordPicker.h"

#include <QPointer>

struct AppState;
struct Services;
class Image;
class Label;
class QListWidget;
class QPushButton;
class SoundPlayer;

/// The word picker `small1`: a list of words, Cancel, and OK (Delete when deleting). Its
/// title starts as "Current spellings" (with the chosen name); a title set afterwards replaces
/// it and decides, with canRecord and whether it deletes, whether clicking a word says it. When
/// deleting, OK takes the clicked word; otherwise it closes.
class WordPickerDialog : public Form {
    Q_OBJECT
  public:
    static inline const QString kMisspellingsTitle = QStringLiteral("Commonly misspelled words.");

    WordPickerDialog(AppState& state, Services& services, SoundPlayer& sound,
                     QWidget* parent = nullptr);

    void setWords(const QStringList& words);
    void setCancelShown(bool shown);
    /// The picker deletes: OK reads "Delete" and takes the clicked word.
    void setDeleting();
    /// Hides "Click on a word." and the loudspeaker (the missing-sounds report).
    void hideClickHint();
    /// The 1-based position of the word taken with Delete, or 0.
    int taken() const { return taken_; }

    void okCommand();
    void cancelCommand();

  protected:
    bool closeRequested() override { return false; }
    void showEvent(QShowEvent* event) override;

  private:
    void activate();
    void wordClicked(const QString& word);
    bool misspellings() const { return windowTitle() == kMisspellingsTitle; }

    AppState& state_;
    SoundPlayer& sound_;
    QListWidget* list_ = nullptr;
    QPushButton* cancel_ = nullptr;
    QPushButton* ok_ = nullptr;
    Label* hint_ = nullptr;
    Image* speaker_ = nullptr;
    bool hintHidden_ = false;
    bool deleting_ = false;
    bool choiceMade_ = false;
    int taken_ = 0;
};

/// The list code's WordPicker on screen: the owner prepares the title and the Cancel button,
/// then each showing builds a WordPickerDialog with them.
class DialogWordPicker : public WordPicker {
  public:
    DialogWordPicker(AppState& state, Services& services, SoundPlayer& sound,
                     QWidget* over = nullptr)
        : state_(state), services_(services), sound_(sound), over_(over) {}
    /// title empty keeps the picker's own title.
    void prepare(const QString& title, bool cancelShown);
    int showWords(const QStringList& words, bool deleting) override;
    void close() override;

  private:
    AppState& state_;
    Services& services_;
    SoundPlayer& sound_;
    QWidget* over_;
    QString title_;
    bool cancelShown_ = true;
    QPointer<WordPickerDialog> open_;
};
