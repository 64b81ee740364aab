// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QColor>
#include <QImage>
#include <QLabel>
#include <QSet>
#include <QWidget>

#include <functional>

/// A colour written &H00BBGGRR.
QColor bgr(unsigned value);

/// Sets a widget's background (filled) and text colours; an invalid colour leaves that one.
void setColours(QWidget* widget, const QColor& back, const QColor& fore = {});

/// A label as the screens use it: caption, colours, alignment, border, auto-size.
class Label : public QLabel {
    Q_OBJECT
  public:
    explicit Label(const QString& caption = {}, QWidget* parent = nullptr);
    /// Grows or shrinks to fit the caption, keeping the left edge (or the centre when the
    /// caption is centred).
    void setAutoSize(bool on);
    void setBorder(bool on);
    void setCaption(const QString& caption);
    /// The pop-up help text carried by the control.
    QString tag() const { return property("tag").toString(); }
    void setTag(const QString& tag) { setProperty("tag", tag); }

  signals:
    void clicked();

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void fit();
    bool autoSize_ = false;
    bool pressed_ = false;
};

/// A box with a persistent drawing surface in pixels: what is drawn stays until cleared.
/// Mouse presses and releases are reported with the button and position.
class PictureBox : public QWidget {
    Q_OBJECT
  public:
    explicit PictureBox(QWidget* parent = nullptr);
    QColor backColour() const { return back_; }
    void setBackColour(const QColor& colour);
    QColor foreColour() const { return fore_; }
    void setForeColour(const QColor& colour) { fore_ = colour; }
    /// The drawing surface, the size of the box.
    QImage& surface();
    /// Fills the surface with the background colour.
    void clear();
    /// Repaints the box from its surface at once.
    void refresh() { repaint(); }
    /// What a screen reader takes the box for: a picture until a caption makes it a button.
    QAccessible::Role accessibleRole() const { return role_; }
    void setAccessibleRole(QAccessible::Role role) { role_ = role; }

  signals:
    void mousePressed(Qt::MouseButton button, QPoint pos);
    void mouseReleased(Qt::MouseButton button, QPoint pos);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    QImage surface_;
    QColor back_ = Qt::white;
    QColor fore_ = Qt::black;
    QAccessible::Role role_ = QAccessible::Graphic;
};

/// A picture stretched over its rectangle, from an SVG or bitmap resource. Each picture is
/// drawn once per displayed size and kept (shared by every Image showing it), so a repaint
/// only copies pixels.
class Image : public QWidget {
    Q_OBJECT
  public:
    explicit Image(QWidget* parent = nullptr);
    ~Image() override;
    /// Shows the picture of resource (":/pictures/x.svg"); empty shows nothing.
    void setPicture(const QString& resource);
    QString picture() const { return resource_; }
    /// A background fills the whole box, whatever its shape; other pictures keep theirs.
    void setStretched(bool on);
    /// Lets go of the kept drawings of this control (its window is hidden); the next paint
    /// reads them back from the disk cache or draws them again.
    void releaseDrawings();
    /// Where the picture is drawn: as large as fits the box with its own shape kept (a round
    /// picture stays round on a wide display), centred; or the whole box when stretched.
    QRectF pictureRect() const;
    /// Makes the picture one choice of a group, as a screen reader sees it: a radio button
    /// that is checked while it shows checkedResource.
    void setChoice(const QString& checkedResource);
    bool isChoice() const { return !checked_.isEmpty(); }
    bool isChecked() const { return isChoice() && resource_ == checked_; }

  signals:
    void clicked();

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    QString resource_;
    QString checked_;
    QSizeF natural_; ///< the picture's own size; empty when there is none
    bool stretched_ = false;
    QSet<QString> drawn_; ///< the picture cache's keys this control filled
};

/// Drawn boxes and pictures appear to screen readers with their accessible name, a role
/// (Image: a graphic, or a radio button once it is a choice; PictureBox: its role), their
/// pop-up help as description, and a press action. PictureBox and Image call it themselves.
void installDrawnControlsAccessibility();

/// Makes Return or Enter pressed in control run onEnter instead of what the control would
/// do with it (a text box adding a word, a button being pressed as Space presses it).
void onEnterKey(QWidget* control, std::function<void()> onEnter);
