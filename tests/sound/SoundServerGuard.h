// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "PulseWaveDevice.h"

#include <QByteArray>
#include <QtGlobal>

/// True when a sound server with an output answers (scripts/with-test-sound-server.sh starts
/// a private one for the tests).
inline bool soundServerReachable() {
    return PulseWaveDevice().countDevices().outputs > 0;
}

/// Points the sound library at a server that does not exist while it lives.
class NoSoundServer {
  public:
    NoSoundServer()
        : had_(qEnvironmentVariableIsSet("PULSE_SERVER")), old_(qgetenv("PULSE_SERVER")) {
        qputenv("PULSE_SERVER", "unix:/nonexistent/tarnwick-test/native");
    }
    ~NoSoundServer() {
        if (had_)
            qputenv("PULSE_SERVER", old_);
        else
            qunsetenv("PULSE_SERVER");
    }

  private:
    bool had_;
    QByteArray old_;
};

#define SKIP_WITHOUT_SOUND_SERVER()                                                                \
    if (!soundServerReachable())                                                                   \
    QSKIP("No sound server is reachable; run the tests through "                                   \
          "scripts/with-test-sound-server.sh to play and record for real.")
