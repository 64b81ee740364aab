// Tarnwick's Spelling and Word Games
#pragma once

#include <QString>

/// Plays wave files. One sound at a time: a new sound cuts off the one still playing.
class AudioOut {
  public:
    virtual ~AudioOut() = default;
    /// Plays the wave file at path. With wait, returns when it has finished (the thread is
    /// held; nothing else runs meanwhile); otherwise returns at once. False when the file is
    /// missing or cannot be played; nothing hangs either way.
    virtual bool play(const QString& path, bool wait) = 0;
    /// Cuts off a sound that is still playing.
    virtual void stop() = 0;
};

/// An output that plays nothing, for machines without a sound server.
class SilentAudioOut : public AudioOut {
  public:
    bool play(const QString&, bool) override { return false; }
    void stop() override {}
};
