// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "FindTheWordScreen.h"

#include "AppState.h"
#include "BonusAnnouncer.h"
#include "CharacterPalette.h"
#include "ChildFont.h"
#include "Clock.h"
#include "Controls.h"
#include "Eyes.h"
#include "FindTheWordGame.h"
#include "HighScoreScreen.h"
#include "PictureButton.h"
#include "PictureStore.h"
#include "PopupHelp.h"
#include "Scale.h"
#include "Services.h"
#include "Shell.h"
#include "SoundPlayer.h"

#include <QCoreApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPointer>

#include <cmath>

namespace {

// Shows the Find the Word game and passes the child's input to it. The constructor builds the
// controls at their design positions, connects the game's signals, scales the form and only then
// begins the game. Box clicks, typed letters and palette characters go to game_->press(), and the
// game answers with changed(), on which render() brings the controls into line with its state.
// Pop-up help and the talking face share one pop-up, apart from the game.
const QColor kBackground(255, 255, 224);
const QColor kVowel(192, 255, 255);
const QColor kConsonant(192, 255, 192);
const QColor kUsed(192, 192, 192);
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kNavy(0, 0, 128);
const QColor kRevealed(0, 128, 0);

// Both rows of boxes share these thirteen positions: box 15, the P, takes entry 2 and stands at
// 2265 in the second row.
constexpr int kBoxLefts[13] = {1080, 1665, 2265, 2850, 3450, 4050, 4650,
                               5250, 5850, 6450, 7050, 7650, 8250};
constexpr int kBalloonLefts[3] = {7260, 8040, 8790};
constexpr int kPlaceTop = 2280;

// Boxes count from A as 0, so these are A, E, I, O and U.
bool isVowelBox(int box) {
    return box == 0 || box == 4 || box == 8 || box == 14 || box == 20;
}

const QString kBoxHelp =
    QStringLiteral(" Click on the letters that you think are in the word (or use the keyboard). ");
const QString kTotalHelp = QStringLiteral(" The total number of points scored so far. ");
const QString kWordHelp = QStringLiteral(
    " Number of points available for the current word. Decreases with each wrong letter.");
const QString kDoneHelp =
    QStringLiteral(" The number of words completed during this game so far. ");

} // namespace

FindTheWordScreen::FindTheWordScreen(const GameRequest& request, AppState& state,
                                     Services& services, SoundPlayer& sound, Shell& shell,
                                     QWidget* parent)
    : WordGameScreen(QStringLiteral("wprizspel"), state, services, sound, shell, parent),
      upperCase_(request.options.upperCase) {
    setColours(this, kBackground);

    // Places a label by its design rectangle and gives it a font and a text colour. The background
    // argument is left empty, so only the text is coloured.
    auto label = [this](const QString& name, const QString& caption, QRect twips, double points,
                        bool bold, const QColor& colour, Qt::Alignment align = Qt::AlignCenter) {
        auto* l =
            place(new Label(caption), name, twips.x(), twips.y(), twips.width(), twips.height());
        setDesignFont(l, QStringLiteral("Arial"), points, bold);
        setColours(l, {}, colour);
        l->setAlignment(align);
        return l;
    };
    auto image = [this](const QString& name, QRect twips) {
        return place(new Image, name, twips.x(), twips.y(), twips.width(), twips.height());
    };

    // Back to front: the face may wander under the letters, never over the boxes.
    auto* panel = place(new Label, QStringLiteral("Label11"), 300, 180, 1200, 4590);
    setColours(panel, kVowel);
    panel->setEnabled(false);
    // Qt stacks later siblings above earlier ones, so the order of creation matters from here on.
    // A face moved to a top of 4310 reaches down to 5270, past the first row of boxes at 5010, and
    // must pass behind them. The eyes come after the face to lie on it.
    face_ = image(QStringLiteral("Image1(6)"), QRect(4650, 3840, 810, 960));
    eyes_ = image(QStringLiteral("Image1(5)"), QRect(4810, 3960, 495, 495));
    arrow_ = image(QStringLiteral("Image3"), QRect(2415, 3120, 420, 1455));
    arrow_->setPicture(PictureStore::arrow());
    arrow_->setProperty("tag",
                        QStringLiteral("Each wrong letter causes the balloon to drop.  When "
                                       "the balloon is burst by the arrow, you lose a life. "));
    // These are the resting places in the row of lives. render() moves the balloon in play away
    // from its place and leaves the others there.
    for (int i = 0; i < 3; ++i)
        balloons_[i] =
            image(QStringLiteral("Image2(%1)").arg(i), QRect(kBalloonLefts[i], 150, 495, 615));
    burst_ = image(QStringLiteral("Image1(3)"), QRect(1485, 2055, 2205, 1695));
    burst_->setPicture(PictureStore::burst());
    burst_->hide();

    totalHeading_ = label(QStringLiteral("Label5"), QStringLiteral("Total Points"),
                          QRect(480, 585, 855, 615), 12, true, kBlue);
    total_ = label(QStringLiteral("Label2"), QStringLiteral("0"), QRect(555, 1215, 720, 375), 18,
                   true, kRed);
    wordHeading_ = label(QStringLiteral("Label10"), QStringLiteral("Points with this Word"),
                         QRect(360, 2220, 1095, 540), 9, false, kNavy);
    wordPoints_ = label(QStringLiteral("Label9"), QStringLiteral("0"), QRect(690, 2685, 375, 375),
                        12, true, kRed);
    doneHeading_ = label(QStringLiteral("Label6"), QStringLiteral("Words done"),
                         QRect(480, 3450, 855, 525), 9, false, kNavy);
    done_ = label(QStringLiteral("Label7"), QStringLiteral("0"), QRect(690, 3930, 375, 375), 12,
                  true, kRed);
    livesHeading_ = label(QStringLiteral("Label8(0)"), QStringLiteral("Lives left:"),
                          QRect(5385, 225, 1815, 315), 13.5, true, kBlue);
    livesHeading_->setTag(
        QStringLiteral(" The number of words you can get wrong, before losing the game."));
    bang_ = label(QStringLiteral("Label8(1)"), QStringLiteral("Bang!"), QRect(2205, 2760, 915, 315),
                  11.25, true, kBlue);
    bang_->hide();
    hintHeading_ = label(QStringLiteral("Label3"), QStringLiteral("Here is your hint:"),
                         QRect(3195, 900, 2940, 375), 14.25, false, QColor(0, 128, 0));
    hintHeading_->hide();
    hint_ = label(QStringLiteral("Label13"), QStringLiteral(" "), QRect(3525, 1425, 5475, 780),
                  15.75, false, QColor(128, 0, 128));
    good_ = label(QStringLiteral("Label4"), QString(), QRect(5505, 3195, 1800, 735), 24, false,
                  QColor(0, 0, 192), Qt::AlignLeft | Qt::AlignTop);
    const double placePoints = upperCase_ ? 18 : 21;
    for (int i = 1; i <= 12; ++i) {
        // Only starting positions: once there is a word, render() centres the places according to
        // its length.
        places_[i] = label(QStringLiteral("Label1(%1)").arg(i), QString(),
                           QRect(3300 + 480 * (i - 1), kPlaceTop, 375, 495), placePoints, false,
                           kRed, Qt::AlignHCenter | Qt::AlignBottom);
        // Replaces the Arial set by label() with the child's chosen font; the lower-case size is
        // larger, 21 points against 18.
        setDesignFont(places_[i], childFont(state_), placePoints);
        places_[i]->setWordWrap(false);
    }

    // Made after the letter places so that it lies over them. It spans 3300 to 9180, enough for a
    // twelve-letter word, whose places run from 3420 to 9075.
    cover_ = place(new PictureBox, QStringLiteral("Picture1"), 3300, 2280, 5880, 510);
    cover_->setBackColour(kBackground);
    cover_->clear();

    // Boxes 0 to 12 form the first row and 13 to 25 the second. The index is also the letter, so
    // it is what each handler passes to the game.
    for (int i = 0; i < 26; ++i) {
        auto* box = place(new PictureBox, QStringLiteral("Picture5(%1)").arg(i), kBoxLefts[i % 13],
                          i < 13 ? 5010 : 5610, 615, 615);
        setDesignFont(box, childFont(state_), 11.25, true);
        box->setForeColour(kRed);
        box->setFocusPolicy(Qt::StrongFocus);
        connect(box, &PictureBox::mousePressed, this, [this, i](Qt::MouseButton button, QPoint) {
            // The time is taken before the game is called, so it tells when the press arrived and
            // not when it was dealt with.
            const QDateTime at = services_.clock.now();
            if (button == Qt::LeftButton)
                game_->press(FindTheWordGame::Press::down(i, at));
        });
        // Qt sends the release to the widget that took the press, even if the pointer has moved
        // off it, so the up names the same box as the down.
        connect(box, &PictureBox::mouseReleased, this, [this, i](Qt::MouseButton button, QPoint) {
            if (button == Qt::LeftButton)
                game_->press(FindTheWordGame::Press::up(i));
        });
        boxes_[i] = box;
    }
    // This is the pop-up that carries help text, not one of the balloons_ that stand for lives.
    balloon_ = placePopupBalloon(*this, 2640, 0);

    // Menus.
    fileMenu_ = menuBar()->addMenu(QStringLiteral("&File"));
    fileMenu_->setObjectName(QStringLiteral("filemnu"));
    QAction* back = fileMenu_->addAction(QStringLiteral("&Return to main menu"));
    back->setObjectName(QStringLiteral("begingain"));
    connect(back, &QAction::triggered, this, [this] { returnToMainMenu(); });
    QAction* exit = fileMenu_->addAction(QStringLiteral("E&xit"));
    exit->setObjectName(QStringLiteral("exit"));
    connect(exit, &QAction::triggered, this, [this] { exitCommand(); });
    // The character palette for letters the 26 boxes lack, with foreign characters on.
    specialChars_ = menuBar()->addAction(QStringLiteral("&Special Characters"));
    specialChars_->setObjectName(QStringLiteral("specchar"));
    // Visibility is settled here from the setting, while enabling is left to render(), which
    // requires the action to be visible too.
    specialChars_->setVisible(state_.foreignCharacters);
    specialChars_->setEnabled(false);
    connect(specialChars_, &QAction::triggered, this, [this] { openPalette(); });
    highScoresMenu_ = menuBar()->addMenu(QStringLiteral("&High Scores"));
    highScoresMenu_->setObjectName(QStringLiteral("hs"));
    QAction* view = highScoresMenu_->addAction(QStringLiteral("&View High Scores"));
    view->setObjectName(QStringLiteral("vhs"));
    connect(view, &QAction::triggered, this, [this] { viewHighScores(); });
    QAction* clear = highScoresMenu_->addAction(QStringLiteral("&Clear High Scores"));
    clear->setObjectName(QStringLiteral("chs"));
    connect(clear, &QAction::triggered, this, [this] { clearHighScoresAsked(); });

    help_ = new PopupHelp(*this, *balloon_, state_);
    connect(this, &Form::pointerMoved, this, [this](QWidget* control, QPoint pos) {
        if (control)
            pointerOver(control, pos);
    });
    connect(help_, &PopupHelp::pointerOverScreen, this, [this](QPoint pos) {
        state_.pointerX = pos.x();
        state_.pointerY = pos.y();
        updateEyes(state_, *eyes_);
    });
    // The click signal is handled without a position, so the place is read from the cursor and
    // mapped through the picture to the client area, the coordinates faceTalks() expects. The
    // burst picture answers as well, since it can lie over the face.
    for (Image* picture : {face_, eyes_, burst_})
        connect(picture, &Image::clicked, this, [this, picture] {
            faceTalks(picture->mapTo(client(), picture->mapFromGlobal(QCursor::pos())));
        });

    // Created after the controls because its signals lead to render(), which uses nearly all of
    // them. The handlers connected earlier need the game only once input arrives.
    game_ = std::make_unique<FindTheWordGame>(request, services_.clock, services_.random, sound_);
    connect(game_.get(), &FindTheWordGame::paletteClosed, this, [this] {
        // The palette is made on first use, so there may be none to hide when a word ends.
        if (palette_) {
            palette_->hide();
            palette_->resetLetters();
        }
    });
    setUpBonusAnnouncer(*totalHeading_);
    connect(game_.get(), &FindTheWordGame::changed, this, [this] { render(); });
    connect(game_.get(), &FindTheWordGame::repaintWanted, this, [this] {
        // A waited sound is about to hold the thread: what changed must be seen first.
        if (!state_.soundOff)
            paintNow();
    });
    connect(game_.get(), &FindTheWordGame::bonusEarned, this, [this] { announceBonus(); });
    connect(game_.get(), &FindTheWordGame::gameEnded, this,
            [this](const QString& message) { gameOver(message, game_->totalPoints(), 100); });

    // Load, in order.
    scaleForm(*this, state_, services_.desktop);
    fillDisplay(services_.desktop.displaySize()); // opened maximised
    // Each button state must be set up before drawBox(), which changes its up flag and hands it to
    // drawButton(). Box 4 gets "E" with capitals on and "e" otherwise.
    for (int i = 0; i < 26; ++i) {
        const QChar letter(upperCase_ ? u'A' + i : u'a' + i);
        setupButton(state_, i, QString(letter), 1, QStringLiteral("center"),
                    QStringLiteral("center"));
        state_.buttonStates[i].wrap = false;
        drawBox(i);
    }
    face_->setPicture(PictureStore::happyFace());
    eyes_->setPicture(PictureStore::eyes(5));
    // Keeps the recorded region in step with the eye picture just set.
    state_.eyesRegion = 5;
    setWindowTitle(QStringLiteral("Find the Word :  ") + state_.currentName);
    // Last, because the game emits changed() as it begins and render() then needs placed, scaled
    // controls and ready button states.
    game_->begin();
}

FindTheWordScreen::~FindTheWordScreen() = default;

// ---- Showing the game -----------------------------------------------------------------------

void FindTheWordScreen::render() {
    const FindTheWordGame& g = *game_;
    total_->setText(QString::number(g.totalPoints()));
    wordPoints_->setText(QString::number(g.wordPoints()));
    done_->setText(QString::number(g.wordsDone()));
    for (int i = 1; i <= 12; ++i) {
        // A burst word's missing letters show in their own colour.
        const QString revealed = g.revealedLetter(i);
        // A revealed letter takes precedence over the place's own text, and an empty one means
        // there is nothing to reveal.
        places_[i]->setText(revealed.isEmpty() ? g.place(i) : revealed);
        const QColor colour = revealed.isEmpty() ? kRed : kRevealed;
        if (places_[i]->palette().color(QPalette::WindowText) != colour)
            setColours(places_[i], {}, colour);
        // A screen reader would spell out the underline of a letter not found yet.
        places_[i]->setAccessibleName(
            places_[i]->text() == QLatin1String("__") ? QStringLiteral("blank") : QString());
        const QRect rect(g.placeLeft(i), kPlaceTop, 375, 495);
        // Without a word the length gives no useful centre, so the places stay where they are
        // until one is drawn.
        if (designRect(places_[i]) != rect && !g.word().isEmpty())
            moveControl(places_[i], rect);
    }
    cover_->setVisible(g.coverShown());
    // A box is redrawn only when its used or held state has changed since drawBox() last recorded
    // it.
    for (int i = 0; i < 26; ++i)
        if (boxLook_[i] != boxLook(i))
            drawBox(i);
    good_->setText(g.goodText());
    hintHeading_->setVisible(g.hintShown());
    hint_->setText(g.hintText());

    for (int i = 0; i < 3; ++i) {
        const QString picture = g.balloonHasPicture(i) ? PictureStore::image3() : QString();
        if (balloons_[i]->picture() != picture)
            balloons_[i]->setPicture(picture);
        // The balloon in play leaves its place among the lives with the first word.
        const bool inPlay = i == g.activeBalloon() && g.wordIndex() != GameWords::kNoWord;
        const QPointF at = inPlay ? g.balloonPos() : QPointF(kBalloonLefts[i], 150);
        const QRect rect(int(std::lround(at.x())), int(std::lround(at.y())), 495, 615);
        if (designRect(balloons_[i]) != rect)
            moveControl(balloons_[i], rect);
        balloons_[i]->setVisible(g.balloonVisible(i));
    }
    burst_->setVisible(g.bangShown());
    bang_->setVisible(g.bangShown());

    // happyShown_ remembers which picture is on the face, so it is replaced only when the mood
    // changes. faceTalks() reads it too, so the words match the picture.
    if (happyShown_ != g.happy()) {
        happyShown_ = g.happy();
        face_->setPicture(happyShown_ ? PictureStore::happyFace() : PictureStore::sadFace());
    }
    const QPoint at = g.facePos().toPoint();
    if (designRect(face_).topLeft() != at) {
        moveControl(face_, QRect(at.x(), at.y(), 810, 960));
        // The eyes keep the offset of 160 and 120 they were built with: a face at 5800, 3550 has
        // its eyes at 5960, 3670. Moving one without the other would pull them apart.
        moveControl(eyes_, QRect(at.x() + 160, at.y() + 120, 495, 495));
    }

    fileMenu_->setEnabled(g.fileMenuEnabled());
    fileMenu_->menuAction()->setEnabled(g.fileMenuEnabled());
    highScoresMenu_->menuAction()->setEnabled(g.highScoresMenuEnabled());
    // Shown only once the palette exists; enabled with the word as the game says.
    specialChars_->setEnabled(g.specialMenuEnabled() && specialChars_->isVisible());
}

// Delivers only the window's pending update requests. Unlike processEvents(), it lets no key,
// click or timer in, so the game cannot be entered again halfway through a step.
void FindTheWordScreen::paintNow() {
    // Only the parts marked for update are painted; no other event runs.
    QCoreApplication::sendPostedEvents(window(), QEvent::UpdateRequest);
}

// Gives each state its own number: 1 idle, 2 held, 3 used, 4 used and held. Zero is left free for
// a box drawn without a game, so render() will redraw such a box.
int FindTheWordScreen::boxLook(int box) const {
    return 1 + (game_->boxUsed(box) ? 2 : 0) + (game_->boxHeld(box) ? 1 : 0);
}

void FindTheWordScreen::drawBox(int box) {
    const bool used = game_ && game_->boxUsed(box);
    PictureBox* b = boxes_[box];
    // Used takes precedence over the vowel and consonant colours.
    b->setBackColour(used ? kUsed : isVowelBox(box) ? kVowel : kConsonant);
    // Qt passes no mouse presses to a disabled widget, so a used box cannot be clicked again.
    b->setEnabled(!used);
    state_.buttonStates[box].up = !(game_ && game_->boxHeld(box));
    drawButton(state_, box, *b);
    // Recorded last, as the look now on screen, for render() to compare with.
    boxLook_[box] = game_ ? boxLook(box) : 0;
}

// ---- Letters --------------------------------------------------------------------------------

void FindTheWordScreen::keyPressEvent(QKeyEvent* event) {
    // Stamped on arrival: a key may wait behind a letter still being judged.
    const QDateTime at = services_.clock.now();
    const QString text = event->text();
    if (text.size() == 1) {
        const char16_t c = text.at(0).unicode();
        // Both cases lead to the same box: "E" and "e" give 4. Anything else, such as an accented
        // letter, gives -1 and falls through to the form.
        const int box = c >= u'A' && c <= u'Z' ? c - u'A' : c >= u'a' && c <= u'z' ? c - u'a' : -1;
        if (box >= 0) {
            // A typed letter is one complete press; unlike a mouse click, no release follows from
            // here.
            game_->press(FindTheWordGame::Press::typed(box, at));
            return;
        }
    }
    // Returning without ignore() leaves the event accepted, so Escape goes no further.
    if (event->key() == Qt::Key_Escape)
        return; // the game has no cancel key; quitting goes through the menu or the close box
    Form::keyPressEvent(event);
}

// ---- Pop-up help and the face ---------------------------------------------------------------

void FindTheWordScreen::pointerOver(QWidget* control, QPoint pos) {
    for (int i = 0; i < 26; ++i)
        if (control == boxes_[i]) {
            // Anchored on the box of the same column in the first row.
            showHelp(boxes_[i % 13], boxes_[i], pos, kBoxHelp, 0);
            return;
        }
    if (control == totalHeading_)
        showHelp(control, control, pos, kTotalHelp, 150);
    else if (control == wordHeading_)
        showHelp(control, control, pos, kWordHelp, 150);
    else if (control == doneHeading_)
        showHelp(control, control, pos, kDoneHelp, 150);
    else if (control == bang_)
        showHelp(livesHeading_, livesHeading_, pos, livesHeading_->tag(), 0);
}

void FindTheWordScreen::showHelp(QWidget* anchor, QWidget* under, QPoint pos, const QString& text,
                                 int minLeftTwips) {
    // A pop-up already showing is left alone, so moving the pointer does not shift it or change
    // its text.
    if (!state_.popupHelpOn || !balloon_->isHidden())
        return;
    help_->placeAtPointer(under, pos);
    // Applied after placeAtPointer(), which sets the position being corrected. The headings at the
    // left edge pass 150 so that the pop-up does not start further left than that; 0 turns the
    // limit off.
    if (minLeftTwips > 0 && balloon_->x() < toPixelsX(minLeftTwips))
        balloon_->move(toPixelsX(minLeftTwips), balloon_->y());
    state_.popupText = text;
    showPopupHelp(*this, anchor, *balloon_, state_);
}

void FindTheWordScreen::faceTalks(QPoint posInClient) {
    // Whatever the pop-up help setting: the face always says how it feels.
    const int x = posInClient.x() - face_->x();
    // The face's own position cancels out, which leaves the pop-up a third of its width to the
    // left of the click: a click at 400 with a pop-up 150 wide puts its left edge at 350. The
    // height is not changed here.
    balloon_->move(int(std::lround(face_->x() - balloon_->width() / 3.0 + x)), balloon_->y());
    state_.popupText =
        happyShown_ ? QStringLiteral(" I'm feeling happy. ") : QStringLiteral(" I'm feeling sad. ");
    showPopupHelp(*this, eyes_, *balloon_, state_);
}

// ---- Commands -------------------------------------------------------------------------------

void FindTheWordScreen::openPalette() {
    // Built once and kept: it hides on exit instead of closing, so later calls only show it again.
    // The screen is passed as its parent.
    if (!palette_) {
        palette_ = new CharacterPalette(state_, services_, this,
                                        CharacterPaletteOptions{.capitals = upperCase_,
                                                                .caseButton = false,
                                                                .holdPressed = true,
                                                                .hideOnExit = true});
        connect(palette_, &CharacterPalette::characterChosen, this, [this](QChar c) {
            // Stamped on arrival like a key or a click, so the three kinds of input carry
            // comparable times.
            const QDateTime at = services_.clock.now();
            game_->press(FindTheWordGame::Press::palette(c, at));
        });
    }
    palette_->show();
    palette_->raise();
}

void FindTheWordScreen::announceBonus() {
    // The one place the bonus announcement is started from.
    bonus_->announceBonus(Activity::FindTheWord);
}

void FindTheWordScreen::viewHighScores() {
    // The table may stay open for a while, and the screen may be closed or destroyed before the
    // call returns. game_ belongs to the screen, so both tests must pass before it is used again.
    QPointer<FindTheWordScreen> self(this);
    // Stops the balloon from sinking while the table covers the game.
    game_->holdDrift();
    showHighScores(state_, services_, this);
    if (self && !isClosing())
        game_->resumeDrift();
}

// Stops the game's timers, so no tick reaches a screen that is closing, and makes its waiting
// steps return early.
void FindTheWordScreen::leaveGame() {
    game_->leave();
}

// The constructor has already begun the game, but the first word waits for a timer, which fires
// only once control is back in the event loop; by then show() has been called.
FindTheWordScreen* openFindTheWord(AppState& state, Services& services, SoundPlayer& sound,
                                   Shell& shell, QWidget* over) {
    Q_UNUSED(over);
    auto* screen = new FindTheWordScreen(gameRequest(state), state, services, sound, shell);
    screen->show();
    return screen;
}
