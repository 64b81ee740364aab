// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Form.h"

#include <functional>
#include <memory>

struct AppState;
struct Services;
class PictureBox;
class SoundPlayer;
class Timer;

/// The title screen `wintro`: a borderless banner over a red-to-black gradient, shown for six
/// ticks of 800 ms, with the opening jingle at the second tick. Then it closes and hands over
/// to the chooser through showChooser.
class TitleScreen : public Form {
    Q_OBJECT
  public:
    TitleScreen(AppState& state, Services& services, SoundPlayer& sound,
                std::function<void()> showChooser);
    ~TitleScreen() override;
    int ticks() const { return ticks_; }

  protected:
    void onClosing() override;

  private:
    void paintGradient();
    void tick();
    AppState& state_;
    Services& services_;
    SoundPlayer& sound_;
    std::function<void()> showChooser_;
    PictureBox* background_ = nullptr;
    std::unique_ptr<Timer> showTimer_; ///< the title's ticks until the chooser
    int ticks_ = 0;
};

/// Paints the title gradient into image: 86 bands of 6 units on a 512-unit height, from
/// red 255 at the top down to black, each band red = c, green = blue = 0.
void paintTitleGradient(QImage& image);
