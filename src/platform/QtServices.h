// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Clock.h"
#include "Desktop.h"
#include "Dialogs.h"

#include <QElapsedTimer>

/// Message, input and file dialogs shown with Qt's standard dialogs, kept above our windows.
class QtDialogs : public Dialogs {
  public:
    msg::Button message(const QString& text, msg::Icon icon, msg::Buttons buttons,
                        const QString& title) override;
    QString input(const QString& prompt, const QString& title) override;
    QString openFile(const QString& filter, const QString& title, const QString& folder) override;
    QString saveFile(const QString& filter, const QString& title,
                     const QString& suggested) override;
};

/// Real time: timers are QTimers, pause runs a nested event loop for seconds + 1 seconds.
class QtClock : public Clock {
  public:
    QtClock() { steady_.start(); }
    std::unique_ptr<Timer> timer(int intervalMs, std::function<void()> tick) override;
    void pause(int seconds) override;
    QDateTime now() const override { return QDateTime::currentDateTime(); }
    qint64 elapsedMs() const override { return steady_.elapsed(); }

  private:
    QElapsedTimer steady_;
};

/// The desktop of the running session.
class QtDesktop : public Desktop {
  public:
    QSize displaySize() const override;
    bool openUrl(const QString& url) override;
    void processEvents() override;
    void paintWhile(const std::function<bool()>& busy) override;
    void beep() override;
    void endProgram() override;
};
