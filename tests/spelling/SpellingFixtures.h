// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
// Scripted pickers and sound lookup, and list-file fixtures, for the spelling tests.
#pragma once

#include "AppState.h"
#include "DataFile.h"
#include "ExerciseRun.h"
#include "NamePicker.h"
#include "WordPicker.h"
#include "WordSoundLookup.h"

#include <QDir>
#include <QList>
#include <QStringList>

#include <functional>

/// The entries of folder, sorted, sub-folders marked with a trailing "/".
inline QStringList folderEntries(const QString& folder) {
    QStringList out;
    const QFileInfoList infos =
        QDir(folder).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    for (const QFileInfo& info : infos)
        out << info.fileName() + (info.isDir() ? QStringLiteral("/") : QString());
    out.sort();
    return out;
}

/// A list or registry file as the program writes it: " n " and one entry per line.
inline QByteArray listBytes(const QStringList& entries, int count = -1) {
    datafile::LineWriter out;
    out.number(count < 0 ? entries.size() : count);
    for (const QString& e : entries)
        out.text(e);
    return out.bytes();
}

/// "w1".."wn" (or with another stem).
inline QStringList numbered(const QString& stem, int from, int to) {
    QStringList out;
    for (int i = from; i <= to; ++i)
        out << stem + QString::number(i);
    return out;
}

/// Answers with the queued positions (0 when the queue is empty) and records what it showed.
class ScriptedNamePicker : public NamePicker {
  public:
    QList<int> answers;
    QList<QStringList> shown;
    QList<bool> deleting;
    std::function<void()> whileOpen; ///< runs while the picker is showing
    void pickName(const QStringList& names, bool deletingNow,
                  const std::function<void(int)>& take) override {
        shown << names;
        deleting << deletingNow;
        if (whileOpen)
            whileOpen();
        const int answer = answers.isEmpty() ? 0 : answers.takeFirst();
        if (answer > 0)
            take(answer);
    }
};

class ScriptedWordPicker : public WordPicker {
  public:
    QList<int> answers;
    QList<QStringList> shown;
    QList<bool> deleting;
    int closes = 0;
    int showWords(const QStringList& words, bool deletingNow) override {
        shown << words;
        deleting << deletingNow;
        return answers.isEmpty() ? 0 : answers.takeFirst();
    }
    void close() override { ++closes; }
};

/// Finds a word's sound as the sound player does: <program folder>/<name>/<word>.wav.
class ScriptedSoundLookup : public WordSoundLookup {
  public:
    explicit ScriptedSoundLookup(AppState& state) : state_(state) {}
    mutable QStringList asked; ///< the words looked for, in order
    bool voice = false;        ///< the voice says the words nobody recorded
    bool speaksUnrecordedWords() const override { return voice; }
    bool hasWordSound(const QString& word) const override {
        asked << word;
        const QString folder = datafile::resolve(state_.programFolder, state_.currentName);
        return datafile::fileExists(folder, word + QStringLiteral(".wav"));
    }

  private:
    AppState& state_;
};
