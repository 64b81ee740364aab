// Tarnwick's Spelling and Word Games
#pragma once

/// Looks for the recorded sound of spellings[wordIndex] of the current name and sets
/// soundName to the word when its sound file exists, or empties it. The sound player does
/// this; list code asks through this interface so it can be tested without sound.
class WordSoundLookup {
  public:
    virtual ~WordSoundLookup() = default;
    virtual void findWordSound() = 0;
};
