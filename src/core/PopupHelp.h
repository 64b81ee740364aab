// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRectF>

class Form;
class PictureBox;
class QWidget;
struct AppState;

/// The balloon's rectangle in twips of the scaled window, before it is shown.
/// characters: length of the help text; fontPoints: the balloon's (scaled) font size;
/// left, height: the balloon's left edge as placed by the pointer and its height; control:
/// the control's rectangle; windowWidth: the width of the window's client area; sx, sy: the
/// horizontal and vertical screen factors.
QRectF popupBalloonRect(int characters, double fontPoints, double left, double height,
                        const QRectF& control, double windowWidth, double sx, double sy);

/// Lays out the balloon over control for state.popupText (placed by popupBalloonRect, the
/// balloon's current left edge kept unless it must move) and shows it with the text.
void showPopupHelp(Form& screen, QWidget* control, PictureBox& balloon, AppState& state);

/// Makes the hidden balloon "Picture9" on screen: light yellow, blue Arial text.
PictureBox* placePopupBalloon(Form& screen, int left, int top, int width = 1230, int height = 705,
                              double points = 9);

/// Pop-up help for a screen: a pointer resting on a control that carries a help text (its
/// "tag" property) shows the balloon when pop-up help is on; the pointer over the bare
/// screen, or the screen losing activation, hides it.
class PopupHelp : public QObject {
    Q_OBJECT
  public:
    PopupHelp(Form& screen, PictureBox& balloon, AppState& state);

    /// The mouse-move rule for a control: nothing when pop-up help is off, the balloon is
    /// already showing or the control has no help; otherwise the balloon's left edge goes
    /// a third of its width left of the pointer and it shows the control's help.
    void pointerOver(QWidget* control, QPoint posInControl);
    /// Puts the balloon's left edge a third of its width left of the pointer over control.
    void placeAtPointer(QWidget* control, QPoint posInControl);
    void hide();

  signals:
    /// The pointer moved over the bare screen; the balloon is already hidden.
    void pointerOverScreen(QPoint pos);

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    Form& screen_;
    QPointer<PictureBox> balloon_;
    AppState& state_;
};
