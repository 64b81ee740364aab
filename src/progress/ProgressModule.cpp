// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
// The module "charts": the Progress screen, with Qt Charts behind it.
#include "ProgressEntry.h"
#include "ProgressScreen.h"

extern "C" void tw_show_progress(AppState& state, Services& services, HistoryStore& store,
                                 const QString& person, QWidget* parent) {
    ProgressScreen screen(state, services, store, person, parent);
    screen.showModal();
}
