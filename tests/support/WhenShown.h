// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>

/// The one way the tests drive a window that the code under test opens and waits in (a modal
/// dialog, or a screen shown from a nested loop): act runs on the first visible top-level
/// window that matches, once it shows. When act fails a check and leaves the window open, the
/// window is closed, so the code under test returns and the test fails at once instead of
/// hanging to the suite's timeout. A watch that has not acted ends with its test function; a
/// test that expects no such window deletes the returned watch itself.
namespace shown_detail {
inline void closeAfterFailure(QWidget* window) {
    if (!window || !window->isVisible() || !QTest::currentTestFailed())
        return;
    if (auto* d = qobject_cast<QDialog*>(window))
        d->done(QDialog::Rejected); // closes even where the close box is refused
    else
        window->close();
}

/// Waits for a matching window's show event, then acts once the window's own event loop
/// runs (acting inside the show event would end a modal before its loop starts).
class Watch : public QObject {
  public:
    Watch(std::function<bool(QWidget*)> matches, std::function<void(QWidget*)> act)
        : matches_(std::move(matches)), act_(std::move(act)), test_(QTest::currentTestFunction()) {
        qApp->installEventFilter(this);
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && matches_(w)) {
                found(w);
                break;
            }
    }
    bool eventFilter(QObject* object, QEvent* event) override {
        if (event->type() == QEvent::Show && !found_ && object->isWidgetType()) {
            auto* w = static_cast<QWidget*>(object);
            if (w->isWindow() && matches_(w))
                found(w);
        }
        return false;
    }

  private:
    void found(QWidget* w) {
        found_ = true;
        qApp->removeEventFilter(this);
        const QPointer<QWidget> window(w);
        QTimer::singleShot(0, this, [this, window] {
            // A watch left over from a test that has ended does nothing.
            if (window && QTest::currentTestFunction() == test_) {
                act_(window);
                closeAfterFailure(window);
            }
            deleteLater();
        });
    }
    std::function<bool(QWidget*)> matches_;
    std::function<void(QWidget*)> act_;
    QByteArray test_;
    bool found_ = false;
};
} // namespace shown_detail

/// Runs act on the window of class T once it shows.
template <class T> QPointer<QObject> whenShown(std::function<void(T*)> act) {
    return new shown_detail::Watch([](QWidget* w) { return qobject_cast<T*>(w) != nullptr; },
                                   [act](QWidget* w) { act(static_cast<T*>(w)); });
}

/// Runs act on the window with this objectName (a form's name) once it shows.
inline QPointer<QObject> whenShown(const QString& name, std::function<void(QWidget*)> act) {
    return new shown_detail::Watch([name](QWidget* w) { return w->objectName() == name; }, act);
}

/// Runs act on the next modal window, whatever its class.
inline QPointer<QObject> whenModalShown(std::function<void(QWidget*)> act) {
    return new shown_detail::Watch([](QWidget* w) { return w->isModal(); }, act);
}
