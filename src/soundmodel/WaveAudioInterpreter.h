// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "MediaCommands.h"
#include "WaveDevice.h"

#include <QStringList>

/// The "waveaudio" device of the recorder, driven by the command strings it sends:
///   open new type waveaudio alias A      close A
///   set A [bitspersample 8|16] [samplespersec N] [channels N] [time format bytes]
///   status A bitspersample|samplespersec|channels|length|mode
///   record A [to BYTES]                   stop A
///   play A [from BYTE] wait               save A FILE
/// A new recording is mono, 8-bit at 11025 samples/s until "set" says otherwise; "record"
/// returns at once and the device stops by itself at the byte position given. "save" writes a
/// standard wave file, by bare name, in the folder given at construction. Keywords are matched
/// without regard to case and runs of spaces count as one. Anything else is refused with an
/// error code; nothing is ever handed to a shell.
class WaveAudioInterpreter : public MediaCommands {
  public:
    enum Error {
        Done = 0,
        UnknownCommand = 1,  ///< not a command of this device, or a missing word
        BadParameter = 2,    ///< a value out of range, an unknown keyword, a path as file name
        NotOpen = 3,         ///< no device under that alias
        AliasInUse = 4,      ///< "open" for an alias already open
        DeviceFailed = 5,    ///< the sound device could not record or play
        NothingRecorded = 6, ///< play or save before any sound was recorded
        FileFailed = 7,      ///< the wave file could not be written
    };

    /// Replies longer than this are cut, as a reply buffer of 1024 characters would.
    static constexpr int kReplyLength = 1023;
    /// The limit of a "record" without "to": one minute of sound.
    static constexpr int kDefaultSeconds = 60;

    WaveAudioInterpreter(WaveDevice& device, QString folder);
    ~WaveAudioInterpreter() override;

    MediaReply send(const QString& command) override;

  private:
    MediaReply open(const QStringList& words);
    MediaReply set(const QStringList& words);
    MediaReply status(const QStringList& words);
    MediaReply record(const QStringList& words);
    MediaReply play(const QStringList& words);
    MediaReply save(const QStringList& words);
    void stopRecording();

    WaveDevice& device_;
    QString folder_;
    bool open_ = false;
    QString alias_;
    WaveFormat format_;
    bool recorded_ = false; ///< a recording was started since the device was opened
};
