// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Apart from the other scripted services, so that tests of the libraries without widgets do
// not see the shell's widget side.
#include "Shell.h"

#include <QList>

/// The shell for tests: records what an activity screen asked of it.
class ScriptedShell : public Shell {
  public:
    QList<int> helpTopics; ///< topics opened, in order
    int chooserShown = 0;
    int popupHelpBox = -1; ///< -1 never set, else 0 or 1
    int aboutShown = 0;
    int otherProgramsShown = 0;
    void openHelp(int topic, QWidget*) override { helpTopics << topic; }
    void showChooser() override { ++chooserShown; }
    void setPopupHelpBox(bool on) override { popupHelpBox = on ? 1 : 0; }
    void showAbout() override { ++aboutShown; }
    void showOtherPrograms(QWidget*) override { ++otherProgramsShown; }
};
