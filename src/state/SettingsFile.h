// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct AppState;
class Dialogs;

/// The six persisted options in spelopt.dat. Reading never reports anything; a failed write
/// keeps the values in memory, and the caller shows showSettingsUnwritten().
class SettingsFile {
  public:
    explicit SettingsFile(AppState& state) : state_(state) {}
    /// Fills the persisted fields from the file; fields the file does not hold keep their values.
    void loadSettings();
    /// Writes the six lines and clears passwordAccepted; false when the write failed.
    bool saveSettings();
    /// True on a first run: no settings file, or one of fewer than 2 bytes.
    bool firstRun() const;

  private:
    AppState& state_;
};

/// "Error writing data to disc.": a settings file could not be written.
void showSettingsUnwritten(Dialogs& dialogs);
