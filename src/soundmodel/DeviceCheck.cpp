// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DeviceCheck.h"

#include "AppState.h"
#include "Services.h"

#include <QPointer>

namespace {
// Turns the counts of sound devices into the two flags that allow playing and recording, for an
// immediate check and a delayed one alike. One input with no output leaves both flags at 0.
void apply(AppState& state, const DeviceCounts& devices) {
    state.canPlay = devices.outputs > 0;
    state.canRecord = devices.inputs > 0 && devices.outputs > 0;
}
} // namespace

void checkDevices(AppState& state, Services& services) {
    apply(state, services.waveDevice.countDevices());
}

void checkDevicesLater(AppState& state, Services& services, QObject* context,
                       std::function<void()> then) {
    // The pointer becomes null when context is destroyed, so a late answer neither sets the flags
    // nor runs then. The state is held by reference and must outlive the pending answer.
    QPointer<QObject> guard(context);
    services.waveDevice.countDevicesLater(
        [&state, guard, then = std::move(then)](DeviceCounts devices) {
            if (!guard)
                return;
            apply(state, devices);
            then();
        });
}
