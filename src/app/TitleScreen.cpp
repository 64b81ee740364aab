// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "TitleScreen.h"

#include "AppState.h"
#include "Controls.h"
#include "KeptDrawing.h"
#include "Scale.h"
#include "Services.h"
#include "SoundPlayer.h"

#include <QPainter>

void paintTitleGradient(QImage& image) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    const double unit = image.height() / 512.0; // the window's height is 512 units
    int y = 0;
    for (int c = 255; c >= 0; c -= 3) {
        // Each band ends where the next begins, as both edges come from the same rounding. At a
        // height of 192 a unit is 0.375 pixel, so the first bands cover rows 0-1, 2-3 and 4-5.
        const int top = int(y * unit);
        const int bottom = int((y + 6) * unit);
        // In a low image a band can round to no height; it still gets one row, which the next band
        // may paint over. The 86 bands make 516 units, so the last one runs past the bottom edge.
        p.fillRect(QRect(0, top, image.width(), std::max(1, bottom - top)), QColor(c, 0, 0));
        y += 6;
    }
}

TitleScreen::TitleScreen(AppState& state, Services& services, SoundPlayer& sound,
                         std::function<void()> showChooser)
    : Form(QStringLiteral("wintro"), 5730, 2880,
           Style{.frameless = true, .closeBox = false, .taskbarEntry = false}),
      state_(state), services_(services), sound_(sound), showChooser_(std::move(showChooser)) {
    background_ = place(new PictureBox, QStringLiteral("background"), 0, 0, 5730, 2880);

    auto* picture = place(new Image, QStringLiteral("Image1"), 547, 150, 4635, 1575);
    picture->setPicture(QStringLiteral(":/pictures/title.svg"));

    auto* name = place(new Label(QStringLiteral("Tarnwick's")), QStringLiteral("Label1"), 547, 330,
                       4635, 420);
    setDesignFont(name, QStringLiteral("Times New Roman"), 15.75, true, true);
    auto* games = place(new Label(QStringLiteral("Spelling and Word Games")),
                        QStringLiteral("Label2"), 547, 780, 4635, 400);
    setDesignFont(games, QStringLiteral("Times New Roman"), 14.25, true);
    auto* fun = place(new Label(QStringLiteral("Make weekly spellings fun!")),
                      QStringLiteral("Label3"), 547, 2050, 4635, 300);
    setDesignFont(fun, QStringLiteral("Arial"), 9.75, true);
    for (Label* l : {name, games, fun})
        l->setAlignment(Qt::AlignCenter);
    setColours(name, {}, QColor(0, 255, 255));
    setColours(games, {}, QColor(0, 0, 255));
    setColours(fun, {}, QColor(0, 255, 0));

    // Load: the caller has already refused a second copy, entered the program folder and
    // loaded the settings.
    ticks_ = 0;
    // Scaling comes before centring and painting, because both depend on the final size.
    scaleForm(*this, state_, services_.desktop);
    setKeepOnTop(true);
    centreForm(*this, services_.desktop);
    paintGradient();
    // It looks the same at every start: the first frame is the last start's drawing, and the
    // fonts and picture load after it.
    keptdrawing::showFirst(*this, QStringLiteral(":/pictures/title.svg"), QStringLiteral("title"));

    showTimer_ = services_.clock.timer(800, [this] { tick(); });
    showTimer_->start();
}

TitleScreen::~TitleScreen() = default;

void TitleScreen::paintGradient() {
    background_->setBackColour(Qt::black);
    paintTitleGradient(background_->surface());
    // Painting on the surface image does not redraw the widget by itself.
    background_->update();
}

void TitleScreen::tick() {
    ++ticks_;
    if (ticks_ == 2)
        sound_.playEffectAsync(QStringLiteral("6"));
    // The sixth tick comes 6 x 800 = 4800 ms after the start, and the sound above at 1600 ms.
    if (ticks_ > 5) {
        // Stopped before the hand-over, so that no further tick can open a second chooser. The
        // callback comes last because it schedules this screen's deletion.
        showTimer_->stop();
        close();
        if (showChooser_)
            showChooser_();
    }
}

void TitleScreen::onClosing() {
    // Also covers a close that does not come from tick(), after which a running timer would still
    // open the chooser.
    showTimer_->stop();
}
