// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLoggingCategory>

// Failures a technician should see on the terminal or in the journal, whatever the child is
// shown. Debug messages are off unless QT_LOGGING_RULES turns them on, e.g.
// "tarnwick.*.debug=true".
Q_DECLARE_LOGGING_CATEGORY(logData)   // tarnwick.data: reading and writing data files
Q_DECLARE_LOGGING_CATEGORY(logSound)  // tarnwick.sound: playing and recording
Q_DECLARE_LOGGING_CATEGORY(logSpeech) // tarnwick.speech: the speech synthesizer
Q_DECLARE_LOGGING_CATEGORY(logPrint)  // tarnwick.print: the printer
Q_DECLARE_LOGGING_CATEGORY(logStart)  // tarnwick.start: start-up and the single running copy
