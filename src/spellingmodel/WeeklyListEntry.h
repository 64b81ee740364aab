// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SoundKeeping.h"

#include <QObject>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>

struct AppState;
struct Services;
class QFileInfo;
class SpellingList;

/// The rules of entering a new weekly list, without widgets: the new list (at most 50
/// words), the list imported from a spelling, text or CSV file, and the sounds that go with
/// them. A word's sound recorded or imported here is kept as a pending `<word>.tmp` in the
/// person's folder; saving turns the new list's pending sounds into `.wav` files after
/// rolling last week's list into the previous spellings, cancelling removes them. Every
/// refusal shows its message through the services' dialogs. The screen `listspell` shows the
/// two lists and binds its buttons here.
///
/// The recorder is asked to keep each new sound as a pending one. Save and import let pending
/// events run; busyChanged() tells the screen
/// to refuse input meanwhile, and every command refuses to start while busy().
class WeeklyListEntry : public QObject {
    Q_OBJECT
  public:
    static constexpr int kMaxWords = 50;
    /// Records word's sound, kept as keeping says, and says how that ended (the recorder
    /// `Record` by default). A word goes on the list unless the recording was cancelled.
    using Recorder = std::function<RecordingOutcome(const QString& word, SoundKeeping keeping)>;

    WeeklyListEntry(AppState& state, Services& services, SpellingList& list, Recorder record);

    void setRecorder(Recorder record) { record_ = std::move(record); }

    const QStringList& words() const { return words_; }
    const QStringList& imported() const { return imported_; }
    /// True once an import has opened the imported list.
    bool importShown() const { return importShown_; }
    bool busy() const { return busy_; }

    /// "Add to Current List" with the typed text; true when the word was added.
    bool addWord(const QString& typed);
    /// "Delete Selected Items" for the row of the new list (-1: none selected).
    void deleteWord(int row);
    /// A word clicked in either list: its pending sound, not waited for.
    void playWord(const QString& word);
    /// "Add Selected Words to Current List" with the chosen rows of the imported list.
    void addImported(QList<int> rows);
    /// "Import Spelling List": asks for a file and reads it.
    void importSpellingFile();
    /// Reads the list at path into the imported list, with the sounds beside it: a spelling
    /// file, or (by its ending) plain text with one word a line, or CSV whose first column
    /// holds the words.
    void readImportFile(const QString& path);
    /// "Save Current List and Exit"; true when saved (the screen closes), false when refused
    /// or when the lists could not be written (they stay as they were on disk).
    bool save(const QString& typed);
    /// "Cancel": removes the pending sounds; the lists on disk stay as they were.
    void cancel();
    /// The screen is closing: pending sounds written here and not kept go.
    void close();

    /// Whether a typed word's sound is recorded; off when the person chose to enter the list
    /// without recording.
    void setRecording(bool on) { recording_ = on; }

  signals:
    void wordsChanged();
    void importedChanged();
    /// The imported list has come into view.
    void importOpened();
    void busyChanged(bool busy);
    /// Saving dropped old previous spellings; their sounds are being removed.
    void droppingSounds();

  private:
    void setBusy(bool on);
    void readSpellingFile(const QString& path);
    void readTextList(const QString& path);
    void fillImported(const QStringList& words, const QFileInfo& file);
    bool holds(const QString& word) const;
    /// False when the word had a sound to bring and it could not be written.
    bool copyImportedSound(const QString& word, const QString& fileFolder, const QString& base);
    bool writePending(const QString& word, const QString& source);
    void removePending(const QString& word);
    bool isOwnList(const QString& path) const;

    AppState& state_;
    Services& services_;
    SpellingList& list_;
    Recorder record_;
    QStringList words_;
    QStringList imported_;
    bool importShown_ = false;
    bool busy_ = false;
    bool recording_ = true;  ///< typed words get a sound recorded (when a recorder exists)
    QSet<QString> recorded_; ///< words (lower case) recorded here: an import keeps them
    QSet<QString> written_;  ///< words (lower case) whose pending sound was written here
};
