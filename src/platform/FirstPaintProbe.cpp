// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FirstPaintProbe.h"

#include <QApplication>
#include <QDateTime>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {
class Probe : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show)
            if (auto* box = qobject_cast<QMessageBox*>(watched)) {
                std::printf("message %s\n", qPrintable(box->text()));
                std::fflush(stdout);
            }
        if (!done_ && event->type() == QEvent::Paint) {
            auto* w = qobject_cast<QWidget*>(watched);
            if (w && w->window()->objectName() == QLatin1String("wintro")) {
                done_ = true;
                // Report once this paint has been handled and flushed.
                QTimer::singleShot(0, [] {
                    std::printf("first-paint %lld\n",
                                QDateTime::currentMSecsSinceEpoch() * 1000000LL);
                    std::fflush(stdout);
                });
            }
        }
        return false;
    }

  private:
    bool done_ = false;
};
} // namespace

void installFirstPaintProbe(QApplication& app) {
    if (qEnvironmentVariableIsSet("TW_FIRST_PAINT_PROBE"))
        app.installEventFilter(new Probe(&app));
}
