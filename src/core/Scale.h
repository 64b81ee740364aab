// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class Desktop;
class Form;
struct AppState;

/// Stretches form and its controls from the 640 x 480 design to the display; records the
/// factors in the state. Fonts follow the smaller factor, so text is never clipped.
void scaleForm(Form& form, AppState& state, const Desktop& desktop);
/// Centres a window in its normal state on the display; minimised or maximised ones stay.
void centreForm(Form& form, const Desktop& desktop);
