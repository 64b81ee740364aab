// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
// The entry points of the sound module (libtw_pulse.so): the services over the sound server,
// made there so the program itself does not link its libraries. The program resolves them by
// name through OnDemandSound; the caller owns what they return.
#pragma once

#include <QtGlobal>

class AudioOut;
class WaveDevice;

extern "C" {
Q_DECL_EXPORT AudioOut* tw_pulse_audio();
Q_DECL_EXPORT WaveDevice* tw_pulse_wave_device();
}
