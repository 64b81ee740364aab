// Tarnwick's Spelling and Word Games
#include "AppServices.h"

#include "AppState.h"
#include "QtServices.h"
#include "Services.h"

#include <QApplication>

namespace {
class NoKeyboard : public Keyboard {
  public:
    bool capsLockOn() const override { return false; }
    void switchCapsLockOff() override {}
};
}  // namespace

int runProgram(QApplication& app) {
    // Screens hand over to each other by hiding and showing; only an explicit end quits.
    app.setQuitOnLastWindowClosed(false);
    AppState state;
    state.programFolder = QCoreApplication::applicationDirPath();
    QtDialogs dialogs;
    QtClock clock;
    QtDesktop desktop;
    NoKeyboard keyboard;
    SilentAudioOut audio;
    Random random;
    Services services{dialogs, clock, desktop, keyboard, audio, random};
    (void)services;
    return 0;
}
