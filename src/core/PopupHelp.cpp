// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PopupHelp.h"

#include "AppState.h"
#include "Controls.h"
#include "Form.h"
#include "PictureButton.h"

#include <QEvent>
#include <QVariant>

#include <cmath>

namespace {

// The control's rectangle in pixels of the screen's client area.
QRect clientRect(const Form& screen, const QWidget* control) {
    // Going through global coordinates gives the right place however deeply the control is nested
    // inside the client area.
    const QPoint at = screen.client()->mapFromGlobal(control->mapToGlobal(QPoint(0, 0)));
    return QRect(at, control->size());
}

double fontPoints(const QFont& font) {
    // Qt reports a pixel size of -1 for a font that was set in points, so only a positive one is
    // converted, at 96 pixels to the inch: 12 pixels give 9 points.
    if (font.pixelSize() > 0)
        return font.pixelSize() * 72.0 / 96.0;
    return font.pointSizeF();
}

QString helpText(const QWidget* control) {
    // A missing control or tag gives an empty string, which pointerOver takes as "no help".
    return control ? control->property("tag").toString() : QString();
}

} // namespace

// Works on plain numbers and touches no widget. At 9 points, 20 characters give 20 * 4.0 * 9 = 720
// twips, and 70 characters give 70 * 3.4 * 9 = 2142.
QRectF popupBalloonRect(int characters, double fontPoints, double left, double height,
                        const QRectF& control, double windowWidth, double sx, double sy) {
    // Long texts get fewer twips per character: they wrap over the balloon's lines.
    const double width = characters * (characters <= 60 ? 4.0 : 3.4) * fontPoints;
    double top = control.top() - 760 * sy;
    if (top < 100 * sy)
        top = 100 * sy;
    if (left < 0)
        left = 50 * sx;
    // Moves a balloon that would cross the right edge back inside, with a gap of a fifth of its
    // height. For a window of 9600, a width of 2000 and a height of 705, left becomes 9600 - 2000
    // - 141 = 7459.
    if (left + width > windowWidth)
        left = windowWidth - width - 0.2 * height;
    // For a tall control this replaces the top worked out above, so the test has to come last. At
    // factor 1 a control at 300 with height 3000 first gives 100, then 1800.
    if (control.height() > 2500 * sy)
        top = control.top() + control.height() / 2;
    return QRectF(left, top, width, height);
}

// The text comes from state.popupText, so the caller sets that first, as pointerOver does.
void showPopupHelp(Form& screen, QWidget* control, PictureBox& balloon, AppState& state) {
    if (!control)
        return;
    const QRect c = clientRect(screen, control);
    const QRectF twips = popupBalloonRect(
        int(state.popupText.size()), fontPoints(balloon.font()), balloon.x() * kTwipsPerPixel,
        balloon.height() * kTwipsPerPixel,
        QRectF(c.x() * kTwipsPerPixel, c.y() * kTwipsPerPixel, c.width() * kTwipsPerPixel,
               c.height() * kTwipsPerPixel),
        // The client area spans the window's width (it may not be laid out before showing).
        screen.width() * kTwipsPerPixel, state.screenScale, state.screenScaleY);

    const QRect design = screen.designRect(&balloon);
    // The design rectangle is in unscaled twips, so the scaled results are divided by the screen's
    // factors before being stored. The design height is kept.
    if (design.isValid())
        screen.moveControl(&balloon, QRect(int(std::lround(twips.left() / screen.scaleX())),
                                           int(std::lround(twips.top() / screen.scaleY())),
                                           int(std::lround(twips.width() / screen.scaleX())),
                                           design.height()));
    // Read after moveControl, so that the pixel geometry below keeps the height the balloon has by
    // then.
    const int height = balloon.height();
    balloon.setGeometry(int(std::lround(twips.left() / kTwipsPerPixel)),
                        int(std::lround(twips.top() / kTwipsPerPixel)),
                        std::max(1, int(std::lround(twips.width() / kTwipsPerPixel))), height);
    balloon.raise();
    balloon.show();
    balloon.clear();
    balloon.setAccessibleRole(QAccessible::ToolTip);
    // The text is only painted on the surface, so a screen reader gets it from the accessible
    // name, with line breaks and runs of spaces reduced to single spaces.
    balloon.setAccessibleName(state.popupText.simplified());
    // Drawn last, because the wrapping depends on the balloon's final width and clear would wipe
    // the text.
    drawCaption(balloon, 4, 1, balloon.width(), balloon.height(), state.popupText,
                QStringLiteral("center"), QStringLiteral("top"), true);
}

PictureBox* placePopupBalloon(Form& screen, int left, int top, int width, int height,
                              double points) {
    auto* balloon =
        screen.place(new PictureBox, QStringLiteral("Picture9"), left, top, width, height);
    screen.setDesignFont(balloon, QStringLiteral("Arial"), points);
    balloon->setBackColour(bgr(0x0080FFFF));
    balloon->setForeColour(bgr(0x00FF0000));
    // Must start hidden: pointerOver does nothing while the balloon is not hidden.
    balloon->hide();
    return balloon;
}

PopupHelp::PopupHelp(Form& screen, PictureBox& balloon, AppState& state)
    : QObject(&screen), screen_(screen), balloon_(&balloon), state_(state) {
    // A null control means that the pointer is over the bare screen.
    connect(&screen, &Form::pointerMoved, this, [this](QWidget* control, QPoint pos) {
        if (control) {
            pointerOver(control, pos);
            return;
        }
        hide();
        emit pointerOverScreen(pos);
    });
    screen.installEventFilter(this);
}

bool PopupHelp::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &screen_ && event->type() == QEvent::WindowDeactivate)
        hide();
    // The event is only watched, never consumed, so the screen still handles its own deactivation.
    return false;
}

void PopupHelp::pointerOver(QWidget* control, QPoint posInControl) {
    // isHidden, not isVisible: the answer must not depend on the screen being on show.
    if (!balloon_ || !state_.popupHelpOn || !balloon_->isHidden())
        return;
    const QString text = helpText(control);
    if (text.isEmpty())
        return;
    // Has to come before showPopupHelp, which takes the balloon's current x as the wanted left
    // edge.
    placeAtPointer(control, posInControl);
    state_.popupText = text;
    showPopupHelp(screen_, control, *balloon_, state_);
}

void PopupHelp::placeAtPointer(QWidget* control, QPoint posInControl) {
    if (!balloon_ || !control)
        return;
    const int left = clientRect(screen_, control).x();
    // With the control at x 200, the pointer 15 pixels into it and a balloon 90 wide, the left
    // edge goes to 200 - 30 + 15 = 185.
    balloon_->move(int(std::lround(left - balloon_->width() / 3.0 + posInControl.x())),
                   balloon_->y());
}

void PopupHelp::hide() {
    // The QPointer turns null if the balloon is destroyed first.
    if (balloon_)
        balloon_->hide();
}
