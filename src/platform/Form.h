// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDialog>
#include <QHash>
#include <QPointer>
#include <QVector>

class QMenuBar;
class QVBoxLayout;

/// Twips: 1/1440 inch, 15 to a pixel on the design display.
constexpr double kTwipsPerPixel = 15.0;

/// A window laid out in twips on its design size. Controls are placed with their design
/// rectangles and fonts; applyScale stretches the window and every control from those, so a
/// window can be scaled to any display. Closing stops being possible where a screen refuses
/// it (no close box), and isClosing() lets code that resumes after a wait see that its
/// window has gone.
class Form : public QDialog {
    Q_OBJECT
  public:
    struct Style {
        bool frameless = false;   ///< no caption or border (the title screen)
        bool closeBox = true;     ///< the caption has a close box
        bool taskbarEntry = true; ///< false: a tool window without taskbar entry
    };
    /// name: the form name (objectName); design size in twips, frame included.
    Form(const QString& name, int designWidth, int designHeight, Style style,
         QWidget* parent = nullptr);
    ~Form() override;

    /// The area that holds the controls, below the menu bar.
    QWidget* client() const { return client_; }
    /// The menu bar, made on first use.
    QMenuBar* menuBar();

    /// Puts control on the client area at its design rectangle (twips) and names it.
    template <class W>
    W* place(W* control, const QString& name, int left, int top, int width, int height) {
        addControl(control, name, QRect(left, top, width, height));
        return control;
    }
    void addControl(QWidget* control, const QString& name, const QRect& twips);
    /// The control's design font: family, size in points, bold, italic.
    void setDesignFont(QWidget* control, const QString& family, double points, bool bold = false,
                       bool italic = false);
    /// The control's design rectangle in twips (its current one when moved by the program).
    QRect designRect(QWidget* control) const;
    /// Moves a control to a new design rectangle, scaled like the rest.
    void moveControl(QWidget* control, const QRect& twips);

    /// The window's design size in twips, frame included.
    QSize designSize() const { return design_; }
    /// Gives the window a new design size, scaled like the rest.
    void setDesignSize(int width, int height);
    /// The design height of the area below the caption (and menu bar), in twips.
    int clientDesignHeight() const;

    /// Sizes and places the window and its controls for the factors; fonts by fontFactor.
    void applyScale(double sx, double sy, double fontFactor);
    double scaleX() const { return sx_; }
    double scaleY() const { return sy_; }
    /// Twips to pixels under the current scale.
    int toPixelsX(double twips) const;
    int toPixelsY(double twips) const;

    /// Covers the display, less the caption and borders: a window that opens maximised. The
    /// controls keep their scaled places.
    void fillDisplay(const QSize& display);
    /// Keeps the window above all others, or releases it.
    void setKeepOnTop(bool on);
    /// Shows the window modally; returns when it has closed.
    int showModal();
    /// True once the window has begun to close; code resuming after a wait checks it.
    bool isClosing() const { return closing_; }
    /// Deletes the window a little after it has closed, once the screen opened in its place
    /// has painted: taking it down first would keep that screen waiting.
    void deleteAfterClosing();
    /// Shown before any applyScale, the window takes the design scale first.
    void setVisible(bool visible) override;

  signals:
    /// The pointer moved over a control with pointer tracking, or over the bare window (null).
    void pointerMoved(QWidget* control, QPoint posInControl);
    /// The window has closed.
    void closed();

  protected:
    /// A close request from the window's close box or Alt+F4; return false to refuse it.
    virtual bool closeRequested() { return style_.closeBox; }
    /// Runs once when the window closes: stop timers here.
    virtual void onClosing() {}
    void closeEvent(QCloseEvent* event) override;
    void done(int result) override;
    void reject() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Design {
        QPointer<QWidget> widget;
        QRect rect;
        QString family;
        double points = 0;
        bool bold = false, italic = false;
    };
    void place(double sx, double sy, double fontFactor);
    void applyTo(Design& d);
    void scaleMenuFont();
    Style style_;
    QSize design_;
    QWidget* client_ = nullptr;
    QVBoxLayout* layout_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
    QVector<Design> controls_;
    double sx_ = 1, sy_ = 1, fontFactor_ = 1;
    bool scaled_ = false; ///< applyScale has been called, or the window shown
    bool closing_ = false;
    bool closeAccepted_ = false;
};
