// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Log.h"

Q_LOGGING_CATEGORY(logData, "tarnwick.data", QtInfoMsg)
Q_LOGGING_CATEGORY(logSound, "tarnwick.sound", QtInfoMsg)
Q_LOGGING_CATEGORY(logSpeech, "tarnwick.speech", QtInfoMsg)
Q_LOGGING_CATEGORY(logPrint, "tarnwick.print", QtInfoMsg)
Q_LOGGING_CATEGORY(logStart, "tarnwick.start", QtInfoMsg)
