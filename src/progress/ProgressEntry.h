// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class HistoryStore;
class QString;
class QWidget;
struct AppState;
struct Services;

/// The module "charts" holds the Progress screen, so Qt Charts (and the OpenGL libraries it
/// brings) is mapped only once someone opens it. This shows the screen of `person` over
/// parent and returns when it is closed.
extern "C" void tw_show_progress(AppState& state, Services& services, HistoryStore& store,
                                 const QString& person, QWidget* parent);
