// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Audio.h"
#include "Clock.h"
#include "Desktop.h"
#include "Dialogs.h"
#include "Printer.h"
#include "Random.h"
#include "Speech.h"
#include "WaveDevice.h"

/// Every desktop service a screen or model may use, handed in at construction. main() builds
/// the real ones; tests build scripted ones.
struct Services {
    Dialogs& dialogs;
    Clock& clock;
    Desktop& desktop;
    Keyboard& keyboard;
    AudioOut& audio;
    Random& random;
    /// The recorder's device and the device counts; none unless main() hands the real one.
    WaveDevice& waveDevice = noWaveDevice();
    /// The default printer; none unless main() or a test hands one.
    Printer& printer = noPrinter();
    /// Speaks words nobody recorded; none unless main() or a test hands one.
    SpeechSynthesizer& speech = noSpeech();
};
