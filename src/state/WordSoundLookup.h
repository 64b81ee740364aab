// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class QString;

/// Tells whether a word has a recorded sound for the current name: the sound player knows
/// where those live; list code asks through this interface so it can be tested without sound.
class WordSoundLookup {
  public:
    virtual ~WordSoundLookup() = default;
    /// True when <program folder>/<currentName>/<word>.wav exists.
    virtual bool hasWordSound(const QString& word) const = 0;
    /// True when a word without a recording is spoken instead, so it is heard all the same.
    virtual bool speaksUnrecordedWords() const { return false; }
};

/// A lookup that finds no sound: for loading lists where no sound matters.
class NoWordSounds : public WordSoundLookup {
  public:
    bool hasWordSound(const QString&) const override { return false; }
};
