// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WaveAudioInterpreter.h"

#include "DataFile.h"
#include "WaveFile.h"

#include <QRegularExpression>

#include <limits>

namespace {

// Turns a line of text into calls on a WaveDevice and answers with an error code and, for status,
// a value. send() splits the line, checks the verb and then the alias, and hands the words to that
// verb's handler. The handlers share the open alias, the format and recorded_, which tells whether
// the device's sound belongs to this session. Play and save stop a running recording before they
// read its sound.
MediaReply done(const QString& text = {}) {
    return {WaveAudioInterpreter::Done, text.left(WaveAudioInterpreter::kReplyLength)};
}
MediaReply fail(int error) {
    return {error, {}};
}

bool is(const QString& word, const char* keyword) {
    return word.compare(QLatin1String(keyword), Qt::CaseInsensitive) == 0;
}

// A whole decimal number within [low, high]; -1 otherwise.
qint64 number(const QString& word, qint64 low, qint64 high) {
    bool ok = false;
    const qint64 n = word.toLongLong(&ok);
    // As -1 marks failure, low must be zero or more. toLongLong() accepts a leading plus, so "+8"
    // has to be refused separately.
    return ok && n >= low && n <= high && !word.startsWith(u'+') ? n : -1;
}

} // namespace

WaveAudioInterpreter::WaveAudioInterpreter(WaveDevice& device, QString folder)
    : device_(device), folder_(std::move(folder)) {}

WaveAudioInterpreter::~WaveAudioInterpreter() {
    if (open_)
        stopRecording();
}

MediaReply WaveAudioInterpreter::send(const QString& command) {
    static const QRegularExpression spaces(QStringLiteral("\\s+"));
    const QStringList words = command.trimmed().split(spaces, Qt::SkipEmptyParts);
    // From here on a verb and a second word exist, so at(0) and at(1) are in range.
    if (words.size() < 2)
        return fail(UnknownCommand);
    const QString& verb = words.at(0);
    if (is(verb, "open"))
        return open(words);
    static const QStringList verbs = {"close", "set", "status", "record", "stop", "play", "save"};
    // Testing the verb before the alias makes a misspelt verb answer UnknownCommand even when
    // nothing is open.
    if (!verbs.contains(verb, Qt::CaseInsensitive))
        return fail(UnknownCommand);
    if (!open_ || words.at(1).compare(alias_, Qt::CaseInsensitive) != 0)
        return fail(NotOpen);
    if (is(verb, "close")) {
        if (words.size() != 2)
            return fail(BadParameter);
        // This must come before recorded_ is cleared: stopRecording() does nothing once that flag
        // is false.
        stopRecording();
        open_ = false;
        recorded_ = false;
        return done();
    }
    if (is(verb, "set"))
        return set(words);
    if (is(verb, "status"))
        return status(words);
    if (is(verb, "record"))
        return record(words);
    if (is(verb, "stop")) {
        if (words.size() != 2)
            return fail(BadParameter);
        stopRecording();
        return done();
    }
    if (is(verb, "play"))
        return play(words);
    return save(words);
}

MediaReply WaveAudioInterpreter::open(const QStringList& words) {
    if (words.size() != 6 || !is(words.at(1), "new") || !is(words.at(2), "type") ||
        !is(words.at(3), "waveaudio") || !is(words.at(4), "alias"))
        return fail(UnknownCommand);
    if (open_)
        return fail(AliasInUse);
    open_ = true;
    alias_ = words.at(5);
    // Neither the format nor the sound of an earlier session carries over to the new one.
    format_ = WaveFormat{};
    recorded_ = false;
    return done();
}

MediaReply WaveAudioInterpreter::set(const QStringList& words) {
    // Changes gather in a copy, so a failing command changes nothing: in "set A channels 2
    // bitspersample 12" the 12 lies within 8 to 16 but is neither, and channels keeps its old
    // value too.
    WaveFormat format = format_;
    for (qsizetype i = 2; i < words.size(); ++i) {
        const QString& key = words.at(i);
        if (is(key, "time")) {
            if (i + 2 >= words.size() || !is(words.at(i + 1), "format") ||
                !is(words.at(i + 2), "bytes"))
                return fail(BadParameter); // byte positions are the only time format
            i += 2;
            continue;
        }
        if (i + 1 >= words.size())
            return fail(BadParameter);
        const QString& value = words.at(++i);
        if (is(key, "bitspersample")) {
            const qint64 n = number(value, 8, 16);
            if (n != 8 && n != 16)
                return fail(BadParameter);
            format.bitsPerSample = int(n);
        } else if (is(key, "samplespersec")) {
            const qint64 n = number(value, 8000, 96000);
            if (n < 0)
                return fail(BadParameter);
            format.samplesPerSec = int(n);
        } else if (is(key, "channels")) {
            const qint64 n = number(value, 1, 2);
            if (n < 0)
                return fail(BadParameter);
            format.channels = int(n);
        } else {
            return fail(BadParameter);
        }
    }
    if (words.size() == 2)
        return fail(BadParameter);
    format_ = format;
    return done();
}

MediaReply WaveAudioInterpreter::status(const QStringList& words) {
    if (words.size() != 3)
        return fail(BadParameter);
    const QString& item = words.at(2);
    if (is(item, "bitspersample"))
        return done(QString::number(format_.bitsPerSample));
    if (is(item, "samplespersec"))
        return done(QString::number(format_.samplesPerSec));
    if (is(item, "channels"))
        return done(QString::number(format_.channels));
    // The length is in bytes, and 0 until a recording is started in this session, whatever the
    // device still holds.
    if (is(item, "length"))
        return done(QString::number(recorded_ ? device_.recording().size() : 0));
    if (is(item, "mode"))
        return done(recorded_ && device_.isRecording() ? QStringLiteral("recording")
                                                       : QStringLiteral("stopped"));
    return fail(BadParameter);
}

MediaReply WaveAudioInterpreter::record(const QStringList& words) {
    // The limit is in bytes: one minute of mono 8-bit sound at 11025 samples/s is 60 * 11025 * 1 =
    // 661500.
    qint64 limit = qint64(kDefaultSeconds) * format_.samplesPerSec * format_.blockAlign();
    if (words.size() == 4 && is(words.at(2), "to")) {
        // Up to ten minutes of the largest format the device takes.
        limit = number(words.at(3), 1, qint64(600) * 96000 * 4);
        if (limit < 0)
            return fail(BadParameter);
    } else if (words.size() != 2) {
        return fail(BadParameter);
    }
    // Set before the start is tried, so that later stops reach the device even when the start
    // reports failure.
    recorded_ = true;
    if (!device_.startRecording(format_, limit))
        return fail(DeviceFailed);
    return done();
}

MediaReply WaveAudioInterpreter::play(const QStringList& words) {
    qint64 from = 0;
    bool wait = false;
    for (qsizetype i = 2; i < words.size(); ++i) {
        if (is(words.at(i), "wait")) {
            wait = true;
        } else if (is(words.at(i), "from") && i + 1 < words.size()) {
            from = number(words.at(++i), 0, std::numeric_limits<int>::max());
            if (from < 0)
                return fail(BadParameter);
        } else {
            return fail(BadParameter);
        }
    }
    if (!wait)
        return fail(BadParameter); // only waited playing is offered
    // The parameters have been checked by now, so a malformed play command leaves a running
    // recording alone.
    stopRecording();
    const QByteArray pcm = recorded_ ? device_.recording() : QByteArray();
    if (pcm.isEmpty())
        return fail(NothingRecorded);
    // A byte position inside a sample starts at that sample.
    from -= from % format_.blockAlign();
    // With blocks of 4 bytes, "from 10" has become 8 here. A start at or past the end leaves
    // nothing to play and is refused.
    if (from >= pcm.size())
        return fail(BadParameter);
    return device_.playRecording(pcm.mid(from), format_) ? done() : fail(DeviceFailed);
}

MediaReply WaveAudioInterpreter::save(const QStringList& words) {
    // The name may contain spaces, but send() has split it at them: a run of several spaces comes
    // back as one.
    const QString name = words.mid(2).join(u' ');
    if (!datafile::isBareName(name))
        return fail(BadParameter);
    stopRecording();
    const QByteArray pcm = recorded_ ? device_.recording() : QByteArray();
    if (pcm.isEmpty())
        return fail(NothingRecorded);
    // An incomplete last block is dropped: 10 bytes in blocks of 4 are saved as 8.
    const QByteArray whole = pcm.left(pcm.size() - pcm.size() % format_.blockAlign());
    return writeWaveFile(datafile::resolve(folder_, name), whole, format_) ? done()
                                                                           : fail(FileFailed);
}

void WaveAudioInterpreter::stopRecording() {
    if (recorded_)
        device_.stopRecording();
}
