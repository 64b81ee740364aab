// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Form.h"
#include "NamePicker.h"

#include <functional>

struct AppState;
struct Services;
class QListWidget;
class QPushButton;
class SoundPlayer;

/// The name picker `small` ("Click on your choice"): the registry's names in a list, Cancel,
/// and OK (or Delete when deleting). OK hands the clicked name's position to take before the
/// picker closes; without a click it takes nothing. Shown modally.
class NamePickerDialog : public Form {
    Q_OBJECT
  public:
    NamePickerDialog(AppState& state, Services& services, SoundPlayer& sound,
                     const QStringList& names, bool deleting, std::function<void(int)> take,
                     QWidget* parent = nullptr);

    void okCommand();
    void cancelCommand();

  protected:
    bool closeRequested() override { return false; }

  private:
    AppState& state_;
    SoundPlayer& sound_;
    QStringList names_;
    std::function<void(int)> take_;
    QListWidget* list_ = nullptr;
    bool choiceMade_ = false; ///< a name was clicked since the picker opened
};

/// The registry's NamePicker on screen: a NamePickerDialog over a window each time.
class DialogNamePicker : public NamePicker {
  public:
    DialogNamePicker(AppState& state, Services& services, SoundPlayer& sound,
                     QWidget* over = nullptr)
        : state_(state), services_(services), sound_(sound), over_(over) {}
    void pickName(const QStringList& names, bool deleting,
                  const std::function<void(int position)>& take) override;

  private:
    AppState& state_;
    Services& services_;
    SoundPlayer& sound_;
    QWidget* over_;
};
