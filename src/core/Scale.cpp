// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Scale.h"

#include "AppState.h"
#include "Desktop.h"
#include "Form.h"

#include <algorithm>

// Sizes and places windows from the display size: a 1280 x 720 display gives factors 2 and 1.5, so
// fonts take 1.5; centring measures the window as it stands, so scaling must come first.
void scaleForm(Form& form, AppState& state, const Desktop& desktop) {
    const QSize display = desktop.displaySize();
    const float sx = float(display.width() * kTwipsPerPixel / 9600.0);
    const float sy = float(display.height() * kTwipsPerPixel / 7200.0);
    state.screenScale = sx;
    state.screenScaleY = sy;
    form.applyScale(sx, sy, std::min(sx, sy));
}

void centreForm(Form& form, const Desktop& desktop) {
    if (form.windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen))
        return;
    const QSize display = desktop.displaySize();
    // Takes the larger of frame and form in each dimension, so borders count towards the centring.
    const QSize size = form.frameGeometry().size().expandedTo(form.size());
    form.move((display.width() - size.width()) / 2, (display.height() - size.height()) / 2);
}
