// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FirstPaintProbe.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDateTime>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <set>

namespace {

// Reports to standard output when windows first paint, for a benchmark to read. An event filter on
// the whole application prints the text of message boxes as they show, the first paint of the
// window named "wintro" and, in screens mode, the first paint of each window followed by its named
// controls. Paint reports wait on a zero timer, so they are printed from the event loop after the
// paint. Times are wall-clock milliseconds multiplied up to nanoseconds.
qint64 nowNs() {
    return QDateTime::currentMSecsSinceEpoch() * 1000000LL;
}

// Where a benchmark may click: the centre of each named control (and whether it shows), and
// of the first row of a list.
void printControls(QWidget* window) {
    const auto print = [window](const QString& name, const QRect& rect, QWidget* on) {
        // A 100 by 40 control whose corner is at (400, 300) on the screen is reported at (449,
        // 319).
        const QPoint centre = on->mapToGlobal(rect.center());
        std::printf("control %s %s %d %d %d\n", qPrintable(window->objectName()), qPrintable(name),
                    centre.x(), centre.y(), on->isVisible() ? 1 : 0);
    };
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->objectName().isEmpty())
            continue;
        print(w->objectName(), w->rect(), w);
        // An item's rectangle is relative to the viewport, not the view, so the viewport does the
        // mapping. An empty list has no first row to report.
        if (auto* view = qobject_cast<QAbstractItemView*>(w);
            view && view->model() && view->model()->rowCount() > 0)
            print(w->objectName() + QStringLiteral("[0]"),
                  view->visualRect(view->model()->index(0, 0)), view->viewport());
    }
}

class Probe : public QObject {
  public:
    Probe(QObject* parent, bool screens) : QObject(parent), screens_(screens) {}
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Show)
            if (auto* box = qobject_cast<QMessageBox*>(watched)) {
                std::printf("message %s\n", qPrintable(box->text()));
                std::fflush(stdout);
            }
        if (event->type() != QEvent::Paint)
            return false;
        auto* w = qobject_cast<QWidget*>(watched);
        if (!w)
            return false;
        QWidget* window = w->window();
        if (!done_ && window->objectName() == QLatin1String("wintro")) {
            // Set now rather than in the timer, so further paints do not queue a second report.
            done_ = true;
            // Report once this paint has been handled and flushed.
            QTimer::singleShot(0, [] {
                std::printf("first-paint %lld\n", nowNs());
                std::fflush(stdout);
            });
        }
        if (screens_ && !painted_.count(window)) {
            painted_.insert(window);
            // A later window may get the same address; forgetting this one lets that be reported
            // too.
            connect(window, &QObject::destroyed, this,
                    [this](QObject* gone) { painted_.erase(gone); });
            // The window may be deleted before the timer fires.
            QPointer<QWidget> guard(window);
            QTimer::singleShot(0, [guard] {
                if (!guard)
                    return;
                std::printf("paint %s %llu %lld\n", qPrintable(guard->objectName()),
                            static_cast<unsigned long long>(guard->winId()), nowNs());
                printControls(guard);
                std::printf("controls-end\n");
                std::fflush(stdout);
            });
        }
        // The filter only watches, so the event goes on to its widget.
        return false;
    }

  private:
    bool screens_;
    bool done_ = false;
    std::set<QObject*> painted_; ///< windows that have painted, until they go
};

} // namespace

// Without the variable no filter is installed. Set to anything, even nothing, it turns on the
// basic reports; "screens" adds those for each window. The application owns the probe.
void installFirstPaintProbe(QApplication& app) {
    if (qEnvironmentVariableIsSet("TW_FIRST_PAINT_PROBE"))
        app.installEventFilter(new Probe(&app, qEnvironmentVariable("TW_FIRST_PAINT_PROBE") ==
                                                   QLatin1String("screens")));
}
