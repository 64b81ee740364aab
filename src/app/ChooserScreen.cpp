// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ChooserScreen.h"

#include "About.h"
#include "AppState.h"
#include "ChildFont.h"
#include "CommonMessages.h"
#include "Controls.h"
#include "OptionsScreen.h"
#include "PictureButton.h"
#include "ProgramFolder.h"
#include "RadioPictures.h"
#include "Scale.h"
#include "Services.h"
#include "SettingsFile.h"
#include "SoundPlayer.h"

#include <QCheckBox>
#include <QEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>

#include <algorithm>

namespace {
// Builds the start window, keeps the chosen activity in the shared state and hands over to that
// activity's screen. Clicks and arrow keys both end in chooseActivity(), while the OK button and
// Return both end in startActivity(), which calls an opener registered from outside and then the
// loader. The OK picture lives in a button slot of the shared state that other screens may reuse,
// so it is set up and drawn again after a return. Menu choices go into the state first and are
// then saved.
constexpr int kOkSlot = 3;
} // namespace

// Controls are placed and connected first; scaling, the first drawing of OK and the starting
// values follow, since they need every control to exist. The references to state, services and
// sound are kept, so all three must outlive the window.
ChooserScreen::ChooserScreen(AppState& state, Services& services, SoundPlayer& sound)
    : Form(QStringLiteral("sklchoos"), 6240, 2700,
           Style{.frameless = false, .closeBox = false, .taskbarEntry = false}),
      state_(state), services_(services), sound_(sound) {
    setColours(this, bgr(0x00C0FFC0));

    auto* heading = place(new Label(QStringLiteral("Which Activity?")), QStringLiteral("Label4"), 0,
                          60, 6150, 375);
    heading->setAlignment(Qt::AlignCenter);
    setDesignFont(heading, QStringLiteral("Arial"), 14.25, true);
    setColours(heading, {}, QColor(255, 0, 0));

    const QString radioNames[3] = {QStringLiteral("image3"), QStringLiteral("Image4"),
                                   QStringLiteral("Image5")};
    const QString labelNames[3] = {QStringLiteral("Label1"), QStringLiteral("Label2"),
                                   QStringLiteral("Label3")};
    const QString captions[3] = {QStringLiteral("Spelling"), QStringLiteral("Find the Word"),
                                 QStringLiteral("Word Jumble")};
    const QString tags[3] = {
        QStringLiteral(" Teaches weekly spellings with learning, practice and test options. "),
        QStringLiteral(" Exciting Hangman type game. Builds up vocabulary and improves logic. "),
        QStringLiteral(" Exciting anagram game - with hints.  Educational and addictive! ")};
    for (int i = 0; i < 3; ++i) {
        // The centres fall at 1050, 3075 and 5100. The first name runs from 100 to 2000 and the
        // second starts at 2125, so neighbouring names leave a gap of 125 and never overlap.
        const int centre = 1050 + i * 2025;
        radios_[i] = place(new Image, radioNames[i], centre - 247, 450, 495, 495);
        radios_[i]->setAccessibleName(captions[i]);
        radios_[i]->setAccessibleDescription(tags[i].simplified());
        radios_[i]->setFocusPolicy(Qt::StrongFocus);
        names_[i] = place(new Label(captions[i]), labelNames[i], centre - 950, 960, 1900, 320);
        names_[i]->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        names_[i]->setTag(tags[i]);
        setDesignFont(names_[i], QStringLiteral("Arial"), 12, true);
        setColours(names_[i], {}, bgr(0x00800000));
        connect(radios_[i], &Image::clicked, this, [this, i] { chooseActivity(i + 1); });
        // Children click the name as often as the round picture above it.
        connect(names_[i], &Label::clicked, this, [this, i] { chooseActivity(i + 1); });
    }
    radio::placeStore(*this);
    radio::makeGroup({radios_[0], radios_[1], radios_[2]});

    auto* checkCaption = place(new Label(QStringLiteral("For pop up help and hints, click here:")),
                               QStringLiteral("Label9"), 240, 1290, 3900, 300);
    checkCaption->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setDesignFont(checkCaption, QStringLiteral("Arial"), 9.75, true);
    setColours(checkCaption, {}, QColor(255, 0, 0));
    check1_ = place(new QCheckBox, QStringLiteral("Check1"), 4230, 1305, 300, 270);
    // Qt emits clicked for the user's own clicks but not for setChecked(), which is why
    // setPopupHelpBox() stays silent.
    connect(check1_, &QCheckBox::clicked, this, [this] {
        if (isVisible())
            sound_.playClick();
    });

    // On the heading's row: on the pop-up help box's row it would cover the box, which then
    // could not be clicked while a hint shows.
    hint_ = place(new Label, QStringLiteral("Label8"), 3120, 97, 10, 300);
    hint_->setAlignment(Qt::AlignCenter);
    hint_->setBorder(true);
    hint_->setAutoSize(true);
    setDesignFont(hint_, QStringLiteral("Arial"), 9);
    setColours(hint_, bgr(0x0080FFFF), bgr(0x00800000));
    hint_->hide();

    ok_ = place(new PictureBox, QStringLiteral("Picture2(3)"), 2587, 1650, 1065, 345);
    setDesignFont(ok_, QStringLiteral("Arial"), 9, true);
    ok_->setBackColour(bgr(0x0080FFFF));
    ok_->setForeColour(bgr(0x00FF0000));
    // Connected first, so that the press has ended before its command runs.
    connect(ok_, &PictureBox::mouseReleased, this, [this](Qt::MouseButton button, QPoint) {
        if (button == Qt::LeftButton)
            okHeld_ = false;
    });
    // The first callback is the command itself; the second runs at the press and sets okHeld_,
    // which tells activate() to leave the button alone until the release.
    connectPictureButton(
        state_, services_.desktop, kOkSlot, ok_, [this] { startActivity(); },
        [this] {
            okHeld_ = true;
            enterProgramFolder(state_);
        });

    // Only created here; it is started further down, and only on a first run.
    firstRunTimer_ = services_.clock.timer(1200, [this] { firstRunTick(); });

    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    connect(file->addAction(QStringLiteral("&Other programs by the same author")),
            &QAction::triggered, this, [this] { otherPrograms(); });
    connect(file->addAction(QStringLiteral("E&xit")), &QAction::triggered, this,
            [this] { exitCommand(); });
    QMenu* options = menuBar()->addMenu(QStringLiteral("&Options"));
    connect(options->addAction(QStringLiteral("&Sound quality/Spelling Preference")),
            &QAction::triggered, this, [this] {
                OptionsScreen screen(state_, services_);
                screen.showModal();
            });
    foreign_ = options->addAction(QStringLiteral("&Foreign language characters"));
    foreign_->setCheckable(true);
    connect(foreign_, &QAction::triggered, this, [this] { toggleForeignCharacters(); });
    childLetters_ = options->addAction(QStringLiteral("Letters as children &write them"));
    childLetters_->setCheckable(true);
    connect(childLetters_, &QAction::triggered, this, [this](bool on) {
        // The new value stays in force for this run even when it cannot be saved; the user is then
        // told.
        state_.childLetters = on;
        if (!saveFontSetting(state_))
            showSettingsUnwritten(services_.dialogs);
    });
    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    overview_ = help->addAction(QStringLiteral("&Overview"));
    // Stays off until setHelpOpener() supplies something to open.
    overview_->setEnabled(false);
    connect(overview_, &QAction::triggered, this, [this] {
        state_.helpTopic = 1;
        if (openHelp_)
            openHelp_(1);
    });
    connect(help->addAction(QStringLiteral("&About")), &QAction::triggered, this,
            [this] { showAbout(services_.dialogs); });

    connect(this, &Form::pointerMoved, this,
            [this](QWidget* control, QPoint) { showHint(control); });

    // Load, in order.
    scaleForm(*this, state_, services_.desktop);
    drawOk();
    setWindowTitle(programTitle());
    radios_[0]->setPicture(radio::onPicture());
    radios_[1]->setPicture(radio::offPicture());
    radios_[2]->setPicture(radio::offPicture());
    state_.showFirstLetter = false;
    state_.showHints = true;
    // Must agree with the pictures set above, where the first button is the one shown as on.
    state_.activity = Activity::Spelling;
    radios_[0]->setFocus();
    if (SettingsFile(state_).firstRun())
        firstRunTimer_->start();
    setKeepOnTop(true);
    centreForm(*this, services_.desktop);
}

// Defined here rather than in the header, where Timer is only declared: the unique_ptr needs the
// full type to delete it.
ChooserScreen::~ChooserScreen() = default;

void ChooserScreen::setHelpOpener(std::function<void(int topic)> opener) {
    // An empty function is accepted too and turns the menu entry off again.
    openHelp_ = std::move(opener);
    overview_->setEnabled(bool(openHelp_));
}

void ChooserScreen::setActivityOpener(int activity, ActivityOpener opener) {
    // Activities count from 1 and the array from 0, so activity 3 goes to index 2; a number
    // outside 1 to 3 is ignored.
    if (activity >= 1 && activity <= 3)
        openActivity_[activity - 1] = std::move(opener);
}

void ChooserScreen::setPopupHelpBox(bool on) {
    check1_->setChecked(on);
}

bool ChooserScreen::popupHelpBox() const {
    return check1_->isChecked();
}

void ChooserScreen::drawOk() {
    // Fills the slot afresh before drawing from it, because another screen may have left its own
    // button there.
    setupButton(state_, kOkSlot, QStringLiteral("OK"), 2, QStringLiteral("center"),
                QStringLiteral("center"));
    drawButton(state_, kOkSlot, *ok_);
}

// May run twice for one showing, from showEvent() and from the activation event, so it has to stay
// harmless when repeated.
void ChooserScreen::activate() {
    // The click that activates the window may be a press on OK itself (back from a modal
    // window, nothing else was active): redrawing now would raise it and lose the click.
    if (redrawOk_ && !okHeld_)
        drawOk();
    // setChecked() does not emit triggered, so copying the state into the menu does not save the
    // settings again.
    foreign_->setChecked(state_.foreignCharacters);
    childLetters_->setChecked(state_.childLetters);
}

void ChooserScreen::showAgain() {
    // Set before show(), whose show event already runs activate(). It is never cleared, so later
    // activations redraw as well.
    redrawOk_ = true;
    show();
}

void ChooserScreen::showEvent(QShowEvent* event) {
    Form::showEvent(event);
    activate();
}

bool ChooserScreen::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate)
        activate();
    return Form::event(event);
}

// Takes 1 to 3 without checking, as it indexes the buttons directly. The click sounds only when
// select() returns true, but the state and the focus are set either way.
void ChooserScreen::chooseActivity(int activity) {
    if (radio::select(radios_[activity - 1], {radios_[0], radios_[1], radios_[2]}))
        sound_.playClick();
    state_.activity = Activity(activity);
    radios_[activity - 1]->setFocus();
}

void ChooserScreen::keyPressEvent(QKeyEvent* event) {
    const int current = int(state_.activity);
    switch (event->key()) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        // The ends do not wrap: from 1, Left gives max(1, 0) = 1, and from 3, Right gives min(3,
        // 4) = 3.
        chooseActivity(std::max(1, current - 1));
        return;
    case Qt::Key_Right:
    case Qt::Key_Down:
        chooseActivity(std::min(3, current + 1));
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        // As OK's press and release do.
        enterProgramFolder(state_);
        startActivity();
        return;
    default:
        Form::keyPressEvent(event);
    }
}

// A null control hides the hint and empties it. A control that is neither a name nor a round
// picture leaves the hint as it was.
void ChooserScreen::showHint(QWidget* control) {
    if (!control) {
        hint_->hide();
        hint_->setCaption({});
        return;
    }
    for (int i = 0; i < 3; ++i)
        if ((control == names_[i] || control == radios_[i]) && check1_->isChecked()) {
            const QRect design = designRect(hint_);
            hint_->setCaption(names_[i]->tag());
            // Keep the design centre while the label grows with its text.
            const int centre = toPixelsX(design.left());
            // The caption is set first so that the width is already the new one: with the centre
            // at pixel 200 and a width of 120, the label starts at 140.
            hint_->move(centre - hint_->width() / 2, hint_->y());
            hint_->show();
            hint_->raise();
        }
}

void ChooserScreen::firstRunTick() {
    // The modal screen runs its own event loop, in which this window could be destroyed; the
    // guarded pointer then turns null and the timer member is not touched.
    QPointer<ChooserScreen> self(this);
    OptionsScreen screen(state_, services_);
    screen.showModal();
    if (self)
        firstRunTimer_->stop();
}

// The timer counts as active until the options screen has closed, so OK and Return do nothing
// during that time on a first run.
void ChooserScreen::startActivity() {
    if (firstRunTimer_->isActive())
        return; // the options screen is about to open
    const ActivityOpener& open = openActivity_[int(state_.activity) - 1];
    if (!open)
        return; // that activity's screen is not there yet: the chooser stays as it is
    // The next screen is built while the click plays.
    sound_.playClickThen([&](Dialogs&) {
        // The reset comes before open(), so the new screen starts with no password accepted and no
        // names; the loader call below runs after this hand-over has been passed to the sound
        // player.
        state_.passwordAccepted = false;
        state_.names.clear();
        state_.popupHelpOn = check1_->isChecked();
        open();
        hide();
    });
    if (loadActivity_)
        loadActivity_(int(state_.activity));
}

// A refusal returns before anything has changed, so the window simply stays.
void ChooserScreen::exitCommand() {
    if (!confirmQuit(services_.dialogs))
        return;
    hide();
    setKeepOnTop(false);
    services_.desktop.endProgram();
}

void ChooserScreen::otherPrograms() {
    hide();
    OtherProgramsScreen screen(state_, services_);
    screen.showModal();
    // Plain show() is enough here: that screen has an ordinary push button and does not touch the
    // slot OK is drawn from.
    show();
}

void ChooserScreen::toggleForeignCharacters() {
    // Qt has already flipped the check mark when triggered arrives, so this reads the new value.
    state_.foreignCharacters = foreign_->isChecked();
    if (!SettingsFile(state_).saveSettings())
        showSettingsUnwritten(services_.dialogs);
}

void ChooserScreen::onClosing() {
    // Keeps a pending tick from opening the options after the window has closed.
    firstRunTimer_->stop();
}
