// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "DeviceCheck.h"

#include "AppState.h"
#include "Services.h"

// Stores one blocking device count as 0 or 1 flags in the shared state; a microphone alone leaves
// both 0.
void checkDevices(AppState& state, Services& services) {
    const DeviceCounts devices = services.waveDevice.countDevices();
    state.canPlay = devices.outputs > 0 ? 1 : 0;
    state.canRecord = devices.inputs > 0 && devices.outputs > 0 ? 1 : 0;
}
