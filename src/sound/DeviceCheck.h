// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct AppState;
struct Services;

/// Counts the sound devices and sets canPlay (an output exists) and canRecord (an input and
/// an output exist). Without a sound server both become 0.
void checkDevices(AppState& state, Services& services);
