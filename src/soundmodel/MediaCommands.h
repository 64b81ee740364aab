// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

/// What a multimedia device answers to a command string: an error code (0 when the command
/// was carried out) and the reply text.
struct MediaReply {
    int error = 0;
    QString text;
};

/// A multimedia device driven by command strings, such as "open new type waveaudio alias
/// mysound" or "record mysound to 15000".
class MediaCommands {
  public:
    virtual ~MediaCommands() = default;
    virtual MediaReply send(const QString& command) = 0;
};
