// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "PulseAudioOut.h"
#include "PulseWaveDevice.h"
#include "SoundServerEntry.h"

AudioOut* tw_pulse_audio() {
    return new PulseAudioOut;
}

WaveDevice* tw_pulse_wave_device() {
    return new PulseWaveDevice;
}
