// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtServices.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>
#include <QScreen>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <thread>

// Each Icon and Buttons value is translated to its Qt counterpart, and the standard button that
// ends the box is translated back. Icon::None sets nothing, so the box appears without a picture.
msg::Button QtDialogs::message(const QString& text, msg::Icon icon, msg::Buttons buttons,
                               const QString& title) {
    QMessageBox box;
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.setWindowTitle(title.isEmpty() ? programTitle() : title);
    // Messages quote what people typed (names, words, passwords): never read it as markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(text);
    switch (icon) {
    case msg::Icon::Stop:
        box.setIcon(QMessageBox::Critical);
        break;
    case msg::Icon::Question:
        box.setIcon(QMessageBox::Question);
        break;
    case msg::Icon::Exclamation:
        box.setIcon(QMessageBox::Warning);
        break;
    case msg::Icon::Information:
        box.setIcon(QMessageBox::Information);
        break;
    case msg::Icon::None:
        break;
    }
    // Any value other than YesNo and OkCancel gets a lone OK button. Escape then counts as OK, so
    // the caller receives Button::Ok however the box is closed.
    if (buttons == msg::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
    } else if (buttons == msg::OkCancel) {
        box.setStandardButtons(QMessageBox::Ok | QMessageBox::Cancel);
        box.setEscapeButton(QMessageBox::Cancel);
    } else {
        box.setStandardButtons(QMessageBox::Ok);
        box.setEscapeButton(QMessageBox::Ok);
    }
    // exec() runs a nested event loop, so timers keep firing while the box is up. A QtTimer whose
    // own tick opened the box skips its ticks until the box closes.
    switch (box.exec()) {
    case QMessageBox::Cancel:
        return msg::Button::Cancel;
    case QMessageBox::Yes:
        return msg::Button::Yes;
    case QMessageBox::No:
        return msg::Button::No;
    default:
        return msg::Button::Ok;
    }
}

// Cancelling gives a null string. A caller that tests only isEmpty() cannot tell that from an
// accepted empty field.
QString QtDialogs::input(const QString& prompt, const QString& title) {
    QInputDialog box;
    box.setWindowFlag(Qt::WindowStaysOnTopHint);
    box.setWindowTitle(title.isEmpty() ? programTitle() : title);
    box.setLabelText(prompt);
    box.setInputMode(QInputDialog::TextInput);
    return box.exec() == QDialog::Accepted ? box.textValue() : QString();
}

// A cancelled dialog gives a null string. Unlike message() and input(), an empty title is passed
// on as it is, without falling back to programTitle().
QString QtDialogs::openFile(const QString& filter, const QString& title, const QString& folder) {
    return QFileDialog::getOpenFileName(nullptr, title, folder, filter);
}

QString QtDialogs::saveFile(const QString& filter, const QString& title, const QString& suggested) {
    return QFileDialog::getSaveFileName(nullptr, title, suggested, filter);
}

namespace {

// A QTimer that never runs its callback inside itself: a timeout that arrives during a tick is
// dropped, not queued.
class QtTimer : public Timer {
  public:
    QtTimer(int ms, std::function<void()> tick)
        : tick_(std::make_shared<std::function<void()>>(std::move(tick))) {
        timer_.setInterval(ms);
        // timer_ is a member, so the connection ends with this object and the captured pointer
        // cannot outlive it.
        QObject::connect(&timer_, &QTimer::timeout, [this] { fire(); });
    }
    // A fire() further up the stack reads this flag through its own shared copy after the members
    // are gone.
    ~QtTimer() override { *alive_ = false; }
    void start() override { timer_.start(); }
    void stop() override { timer_.stop(); }
    bool isActive() const override { return timer_.isActive(); }
    void setInterval(int ms) override { timer_.setInterval(ms); }
    int interval() const override { return timer_.interval(); }

  private:
    void fire() {
        if (busy_)
            return; // the previous tick is still running (it let events run or paused)
        // The tick may destroy this timer (it closed the screen that owns it): hold on to
        // the callback and the liveness flag so neither dies while the tick still runs.
        const auto alive = alive_;
        const auto tick = tick_;
        busy_ = true;
        (*tick)();
        // After the tick only the local copies may be used until alive is checked, since busy_ may
        // already be destroyed.
        if (*alive)
            busy_ = false;
    }
    QTimer timer_;
    std::shared_ptr<std::function<void()>> tick_;
    bool busy_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

} // namespace

// The timer comes back stopped; the caller starts it and owns it.
std::unique_ptr<Timer> QtClock::timer(int intervalMs, std::function<void()> tick) {
    return std::make_unique<QtTimer>(intervalMs, std::move(tick));
}

void QtClock::pause(int seconds) {
    QEventLoop loop;
    // pause(2) quits after (2 + 1) * 1000 = 3000 ms. Input and timers are still handled during the
    // wait, so callers can be re-entered.
    QTimer::singleShot((seconds + 1) * 1000, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

QSize QtDesktop::displaySize() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->size() : QSize(640, 480);
}

bool QtDesktop::openUrl(const QString& url) {
    // The isWebAddress() test comes first, so an address it rejects never reaches the desktop's
    // handlers.
    return isWebAddress(url) && QDesktopServices::openUrl(QUrl(url, QUrl::StrictMode));
}

void QtDesktop::processEvents() {
    QCoreApplication::processEvents(QEventLoop::AllEvents);
}

void QtDesktop::paintWhile(const std::function<bool()>& busy) {
    // Input waits in the queue, as it would behind a waited sound.
    const auto flags = QEventLoop::ExcludeUserInputEvents | QEventLoop::X11ExcludeTimers;
    // busy() is asked before each round, so work already finished returns at once. processEvents()
    // does not wait for events, and without the short sleep the loop would keep a core fully
    // occupied.
    while (busy()) {
        QCoreApplication::processEvents(flags);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

void QtDesktop::beep() {
    QApplication::beep();
}

void QtDesktop::endProgram() {
    QApplication::closeAllWindows();
    QCoreApplication::exit(0);
}
