// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

#include <functional>

struct AppState;
struct Services;

/// Counts the sound devices and sets canPlay (an output exists) and canRecord (an input and
/// an output exist). Without a sound server both become 0.
void checkDevices(AppState& state, Services& services);

/// The same without waiting for the sound server: sets them and runs then as soon as an
/// answer is known (at once when one is), and again when a later answer differs. Nothing runs
/// once context has gone.
void checkDevicesLater(AppState& state, Services& services, QObject* context,
                       std::function<void()> then);
