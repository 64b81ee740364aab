// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "AppState.h"
#include "ScriptedDialogs.h"
#include "Services.h"
#include "VirtualClock.h"

#include <QStringList>
#include <QTemporaryDir>

/// A desktop for tests: a fixed display size, web addresses recorded, events run on request.
class ScriptedDesktop : public Desktop {
  public:
    QSize display{640, 480};
    bool openSucceeds = true;
    QStringList openedUrls;
    int eventRuns = 0;
    int beeps = 0;
    int programEnds = 0;
    std::function<void()> onProcessEvents; ///< runs where the program lets events run

    QSize displaySize() const override { return display; }
    bool openUrl(const QString& url) override {
        openedUrls << url;
        return openSucceeds;
    }
    void processEvents() override {
        ++eventRuns;
        if (onProcessEvents)
            onProcessEvents();
    }
    int paintWaits = 0;
    void paintWhile(const std::function<bool()>& busy) override {
        ++paintWaits;
        while (busy()) {
        }
    }
    void beep() override { ++beeps; }
    void endProgram() override { ++programEnds; }
};

class ScriptedKeyboard : public Keyboard {
  public:
    bool capsLock = false;
    bool capsLockOn() const override { return capsLock; }
    void switchCapsLockOff() override { capsLock = false; }
};

/// Records what would have been played: the file name (without folder) and whether it waited.
class ScriptedAudio : public AudioOut {
  public:
    struct Play {
        QString file;
        bool wait;
    };
    QList<Play> plays;
    int stops = 0;
    bool play(const QString& path, bool wait) override;
    void stop() override { ++stops; }
    /// How many more times playing() answers true: a sound still being heard.
    mutable int stillPlaying = 0;
    bool playing() const override { return stillPlaying > 0 && stillPlaying-- > 0; }
    /// The names played, without folder and ".wav", in order.
    QStringList names() const;
};

/// Speech for tests: records what was said, in which voice and whether it waited.
class ScriptedSpeech : public SpeechSynthesizer {
  public:
    struct Said {
        QString text;
        QString voice;
        bool wait;
    };
    QList<Said> said;
    bool voiceInstalled = true;
    bool available() const override { return voiceInstalled; }
    QString problem() const override {
        return voiceInstalled ? QString() : QStringLiteral("The voice data is missing.");
    }
    bool say(const QString& text, const QString& voice, bool wait) override {
        if (!voiceInstalled)
            return false;
        said.append({text, voice, wait});
        return true;
    }
    /// What was said, in order.
    QStringList texts() const {
        QStringList out;
        for (const Said& s : said)
            out << s.text;
        return out;
    }
};

/// A printer for tests: an A4 portrait page (19 x 27.7 cm printable), text widths of
/// 0.25 cm a character at 10 points (in proportion to the size), and every operation
/// recorded as a line of text, e.g. "font Arial 14 bold", "x 1.9", "line 1. cat",
/// "image 16x12 at 2,3", "page", "end".
class ScriptedPrinter : public Printer {
  public:
    bool available = true; ///< false: begin() fails, as without a printer
    bool failAtEnd = false;
    double width = 19.0;
    double height = 27.7;
    QStringList log;
    QStringList lines; ///< the texts printed, in order
    bool begin() override;
    void setFont(const QString& family, double points, bool bold) override;
    void setFontSize(double points) override;
    double fontSize() const override { return size_; }
    double pageWidth() const override { return width; }
    double pageHeight() const override { return height; }
    double textWidth(const QString& text) const override { return text.size() * 0.025 * size_; }
    double x() const override { return x_; }
    double y() const override { return y_; }
    void setX(double cm) override;
    void setY(double cm) override;
    void printLine(const QString& text) override;
    void drawImage(const QImage& image, const QRectF& box) override;
    void drawLine(const QLineF& line) override;
    void drawText(const QRectF& box, const QString& text, Qt::Alignment align) override;
    void newPage() override;
    bool end() override;

  private:
    double size_ = 10;
    double x_ = 0;
    double y_ = 0;
};

/// Everything a test needs to run the program's code without a desktop: a fresh program
/// folder, the one AppState pointing at it, and scripted services.
struct TestEnv {
    QTemporaryDir folder;
    AppState state;
    ScriptedDialogs dialogs;
    VirtualClock clock;
    ScriptedDesktop desktop;
    ScriptedKeyboard keyboard;
    ScriptedAudio audio;
    Random random{12345};
    ScriptedPrinter printer;
    ScriptedSpeech speech;
    Services services{dialogs, clock,          desktop, keyboard, audio,
                      random,  noWaveDevice(), printer, speech};

    TestEnv() { state.programFolder = folder.path(); }
    QString path(const QString& name) const { return folder.filePath(name); }
    /// Writes a file of the program folder.
    void write(const QString& name, const QByteArray& bytes) const;
    /// A file of the program folder; empty when missing.
    QByteArray read(const QString& name) const;
};
