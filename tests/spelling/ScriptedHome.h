// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A window of its own: for the screen tests only, apart from the model fixtures.
#include "ExerciseRun.h"

#include <QWidget>

/// The spelling screen as a run's home: a bare window that keeps what the run told it.
struct ScriptedHome : ExerciseHome {
    QWidget window;
    bool resultsOpen = false; ///< its buttons would take no presses
    bool redrawDue = false;   ///< its buttons would be drawn anew at the next activation
    int closedForGood = 0;
    QWidget* homeWindow() override { return &window; }
    void resultsShowing() override { resultsOpen = true; }
    void runEnded() override {
        resultsOpen = false;
        redrawDue = true;
    }
    void closeForGood() override {
        ++closedForGood;
        window.close();
    }
};
