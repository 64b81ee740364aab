// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WordJumbleScreen.h"

#include "AppState.h"
#include "BonusAnnouncer.h"
#include "ChildFont.h"
#include "Controls.h"
#include "Eyes.h"
#include "HighScoreScreen.h"
#include "PictureButton.h"
#include "PictureStore.h"
#include "PopupHelp.h"
#include "Scale.h"
#include "Services.h"
#include "Shell.h"
#include "SoundPlayer.h"
#include "WordJumbleGame.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>

#include <cmath>

namespace {

// Shows the state of a WordJumbleGame and turns clicks, keys and menu choices into calls on it.
// The constructor places the controls in design units, connects the game's signals, then scales
// the form, draws the two command buttons and begins the game, in that order. After that the
// game's changed signal leads to render(), which reads the state back and updates the controls,
// skipping moves and drawings that would alter nothing. The tiles and the two buttons are drawn
// from numbered slots in AppState, so one slot number links a button's caption, its pressed state
// and its clicks.
const QColor kBackground(255, 255, 224);
const QColor kTile(255, 255, 128);
const QColor kUsed(192, 192, 192);
const QColor kUsedEdge(128, 128, 128);
const QColor kAnswer(192, 255, 192);
const QColor kBar(0, 192, 0);
const QColor kRed(255, 0, 0);
const QColor kBlue(0, 0, 255);
const QColor kNavy(0, 0, 128);
const QColor kButton(192, 192, 192);

// These are slot numbers in the button table of AppState. The tiles take kTileSlotBase + 1 to
// kTileSlotBase + 12, so these two must stay outside that range.
constexpr int kBeginSlot = 2;
constexpr int kClearSlot = 8;

// The design layout.
constexpr int kTileTop = 1750;
constexpr int kAnswerTop = 2450;
constexpr int kAnswerHeight = 600;
constexpr QRect kBarRect(610, 860, 580, 3180); // the full time bar; a tick is a tenth of it
constexpr int kLifeLefts[3] = {7500, 8100, 8700};
constexpr int kLifeTop = 480;

const QString kTileHelp = QStringLiteral(
    "Click on the letters in the correct order to spell out the word (or use the keyboard). ");

} // namespace

// Controls made later stand in front of earlier ones, so the order of creation matters: the bar
// after its well, the cover after the tiles, the eyes after the face, and the burst and the
// balloon at the end.
WordJumbleScreen::WordJumbleScreen(const GameRequest& request, AppState& state, Services& services,
                                   SoundPlayer& sound, Shell& shell, QWidget* parent)
    : WordGameScreen(QStringLiteral("jumbprizspel"), state, services, sound, shell, parent) {
    setColours(this, kBackground);
    const bool upper = request.options.upperCase;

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
    auto button = [this](const QString& name, const QString& tag) {
        // Begin and Clear get the same rectangle and so share one spot on the screen; render()
        // shows or hides each by its own flag from the game.
        auto* b = place(new PictureBox, name, 3900, 4650, 1800, 495);
        setDesignFont(b, QStringLiteral("Arial"), 12, true);
        b->setBackColour(kButton);
        b->setForeColour(kNavy);
        b->setFocusPolicy(Qt::StrongFocus);
        // The balloon's text travels with the control as its "tag" property, which pointerOver()
        // reads back by that name.
        b->setProperty("tag", tag);
        return b;
    };

    // The clock: a green bar that shrinks from the top in its frame.
    label(QStringLiteral("Label5"), QStringLiteral("Time left"), QRect(300, 420, 1200, 330), 12,
          true, kNavy);
    // The frame leaves 60 units around the bar on each side: 550 + 60 = 610 at the left, and 4100
    // - 60 = 4040 at the bottom.
    frame_ =
        label(QStringLiteral("Label10"), QString(), QRect(550, 800, 700, 3300), 9, false, kNavy);
    frame_->setBorder(true);
    setColours(frame_, QColor(255, 255, 255));
    // The well has the rectangle of the full bar and lies behind it, so it comes into view from
    // the top as the bar shrinks.
    well_ = place(new PictureBox, QStringLiteral("Picture3"), kBarRect.x(), kBarRect.y(),
                  kBarRect.width(), kBarRect.height());
    well_->setBackColour(QColor(232, 232, 232));
    well_->clear();
    bar_ = label(QStringLiteral("label12"), QString(), kBarRect, 9, false, kNavy);
    setColours(bar_, kBar);
    bar_->setTag(QStringLiteral(" Time left to find the word. At 70%, a hint is given. At 40% an "
                                "extra letter is shown (if required)."));
    percent_ = label(QStringLiteral("Label2"), QStringLiteral("100 %"), QRect(300, 4230, 1200, 400),
                     13.5, true, kRed);

    hintHeading_ = label(QStringLiteral("Label3"), QStringLiteral("Here is your hint:"),
                         QRect(2700, 120, 4200, 400), 15, true, QColor(0, 128, 0));
    hintHeading_->hide();
    instruction_ = label(QStringLiteral("Label13"), QString(), QRect(1700, 540, 5500, 1000), 15,
                         false, QColor(128, 0, 128));
    instruction_->setWordWrap(true);

    label8_[0] = label(QStringLiteral("Label8(0)"), QStringLiteral("Lives left:"),
                       QRect(7300, 120, 2000, 330), 13.5, true, kBlue);
    label8_[0]->setTag(QStringLiteral(" Lives left before the game ends. "));
    label8_[1] = label(QStringLiteral("Label8(1)"), QStringLiteral("Points"),
                       QRect(7300, 3000, 2000, 400), 13.5, true, kBlue);
    label8_[2] = label(QStringLiteral("Label8(2)"), QStringLiteral("0"),
                       QRect(7300, 3450, 2000, 600), 21.75, true, kRed);
    const QString pointsTag = QStringLiteral(
        " Total number of points scored. Each letter of a correct word scores a point (less one, "
        "if the first letter is given).");
    label8_[1]->setTag(pointsTag);
    label8_[2]->setTag(pointsTag);
    for (int i = 0; i < 3; ++i)
        lives_[i] =
            image(QStringLiteral("Image2(%1)").arg(i), QRect(kLifeLefts[i], kLifeTop, 495, 615));

    const double tilePoints = upper ? 12 : 13.5;
    // Tiles count from 1, as in the game, and the same number indexes tiles_. The places given
    // here run from 1920 for tile 1 to 1920 + 480 * 11 = 7200 for tile 12; render() moves each
    // shown tile to where the game wants it.
    for (int t = 1; t <= 12; ++t) {
        auto* tile =
            place(new PictureBox, QStringLiteral("label1(%1)").arg(t), 1920 + 480 * (t - 1),
                  kTileTop, WordJumbleGame::kTileWidth, WordJumbleGame::kTileWidth);
        setDesignFont(tile, childFont(state_), tilePoints, true);
        tile->setBackColour(kTile);
        tile->setForeColour(kRed);
        // A click gives a tile the focus but Tab does not. That is how keyPressEvent() can find
        // the focus on a tile.
        tile->setFocusPolicy(Qt::ClickFocus);
        tile->hide();
        // The game does not exist yet at this point. The lambda captures this and reads game_ when
        // the click comes, while t is copied so that each tile keeps its own number.
        connectPictureButton(state_, services_.desktop, kTileSlotBase + t, tile,
                             [this, t] { game_->clickTile(t); });
        tiles_[t] = tile;
    }
    // Wide enough for the whole row, from 1500 to 8100, and made after the tiles so that it hides
    // them while the game asks for the cover.
    cover_ = place(new PictureBox, QStringLiteral("Picture1"), 1500, 1650, 6600, 700);
    cover_->setBackColour(kBackground);
    cover_->clear();

    answer_ = label(QStringLiteral("Text1"), QStringLiteral(" "),
                    QRect(4240, kAnswerTop, 880, kAnswerHeight), upper ? 16.5 : 18, true, kRed,
                    Qt::AlignLeft | Qt::AlignVCenter);
    // Replaces the Arial that label() has just set with the font from childFont(), at the same
    // size.
    setDesignFont(answer_, childFont(state_), upper ? 16.5 : 18, true);
    setColours(answer_, kAnswer, kRed);
    answer_->setWordWrap(false);

    face_ = image(QStringLiteral("Image1(6)"), QRect(4400, 3250, 810, 960));
    eyes_ = image(QStringLiteral("Image1(5)"), QRect(4400 + 160, 3250 + 120, 495, 495));
    good_ = label(QStringLiteral("Label4"), QString(), QRect(5500, 3450, 1800, 735), 24, false,
                  QColor(0, 0, 192), Qt::AlignLeft | Qt::AlignVCenter);

    begin_ = button(QStringLiteral("Command2(2)"),
                    QStringLiteral(" Click here to begin a game - but view High Scores first! "));
    clear_ = button(QStringLiteral("Command2(8)"),
                    QStringLiteral(" Clears the word, if you have made a mistake (or press the "
                                   "backspace key). "));
    clear_->hide();
    connectPictureButton(state_, services_.desktop, kBeginSlot, begin_, [this] {
        // The screen may be gone or closing by the time startJumble() returns, so self is tested
        // before clear_ is read. Clear takes the focus only if it is then visible.
        QPointer<WordJumbleScreen> self(this);
        help_->hide(); // Begin's balloon would stand over Clear
        game_->startJumble();
        if (self && !isClosing() && clear_->isVisible())
            clear_->setFocus();
    });
    connectPictureButton(state_, services_.desktop, kClearSlot, clear_,
                         [this] { game_->clearAnswer(); });

    // In front of everything: the explosion of a lost life and the help balloon.
    burst_ = image(QStringLiteral("Image1(3)"), QRect(kLifeLefts[2] - 644, 60, 1300, 1000));
    burst_->setPicture(PictureStore::burst());
    burst_->hide();
    label8_[3] = label(QStringLiteral("Label8(3)"), QStringLiteral("Bang!"),
                       QRect(kLifeLefts[2], 1130, 915, 315), 11.25, true, kBlue);
    label8_[3]->setTag(
        QStringLiteral(" The number of words you can get wrong , before losing the game."));
    label8_[3]->hide();
    balloon_ = placePopupBalloon(*this, 2640, 0);

    // Menus.
    QMenu* file = menuBar()->addMenu(QStringLiteral("&File"));
    file->setObjectName(QStringLiteral("filemnu"));
    back_ = file->addAction(QStringLiteral("&Return to main menu"));
    back_->setObjectName(QStringLiteral("begingain"));
    connect(back_, &QAction::triggered, this, [this] { returnToMainMenu(); });
    QAction* exit = file->addAction(QStringLiteral("E&xit"));
    exit->setObjectName(QStringLiteral("Xit"));
    connect(exit, &QAction::triggered, this, [this] { exitCommand(); });
    highScoresMenu_ = menuBar()->addMenu(QStringLiteral("&High Scores"));
    highScoresMenu_->setObjectName(QStringLiteral("hs"));
    QAction* view = highScoresMenu_->addAction(QStringLiteral("&View High Scores"));
    view->setObjectName(QStringLiteral("viewhs"));
    connect(view, &QAction::triggered, this, [this] { showHighScores(state_, services_, this); });
    QAction* clear = highScoresMenu_->addAction(QStringLiteral("&Clear High Scores"));
    clear->setObjectName(QStringLiteral("clearhs"));
    connect(clear, &QAction::triggered, this, [this] { clearHighScoresAsked(); });

    // Before the shared pop-up help, which would place the balloon by the usual third.
    connect(this, &Form::pointerMoved, this, [this](QWidget* control, QPoint pos) {
        // The signal can come without a control, and pointerOver() uses the pointer it is given
        // without testing it.
        if (control)
            pointerOver(control, pos);
    });
    // Qt calls directly connected slots in the order they were connected, so PopupHelp must be
    // made after the connection above for pointerOver() to have the first turn.
    help_ = new PopupHelp(*this, *balloon_, state_);
    connect(help_, &PopupHelp::pointerOverScreen, this, [this](QPoint pos) {
        // updateEyes() is given no position of its own, so the pointer's place goes into AppState
        // before the call.
        state_.pointerX = pos.x();
        state_.pointerY = pos.y();
        updateEyes(state_, *eyes_);
    });

    game_ = std::make_unique<WordJumbleGame>(request, services_.clock, services_.random, sound_);
    setUpBonusAnnouncer(*label8_[1]);
    // The game's signals are connected before begin() is called below, so a change made while
    // beginning already reaches render().
    connect(game_.get(), &WordJumbleGame::changed, this, [this] { render(); });
    connect(game_.get(), &WordJumbleGame::repaintWanted, this, [this] {
        // A waited sound is about to hold the thread: what changed must be seen first.
        if (!state_.soundOff)
            paintNow();
    });
    connect(game_.get(), &WordJumbleGame::bonusEarned, this,
            [this] { bonus_->announceBonus(Activity::WordJumble); });
    connect(game_.get(), &WordJumbleGame::gameEnded, this, [this](const QString& message) {
        gameOver(message, game_->wordPoints(), WordJumbleGame::kBonusPoints);
    });

    // Load, in order.
    scaleForm(*this, state_, services_.desktop);
    fillDisplay(services_.desktop.displaySize()); // opened maximised
    // The slot must be filled by setupButton() before drawButton() can paint from it; the same
    // pair of calls, in the same order, serves the tiles in drawTile().
    setupButton(state_, kBeginSlot, QStringLiteral("Begin"), 2, QStringLiteral("center"),
                QStringLiteral("center"));
    drawButton(state_, kBeginSlot, *begin_);
    setupButton(state_, kClearSlot, QStringLiteral("Clear"), 2, QStringLiteral("center"),
                QStringLiteral("center"));
    drawButton(state_, kClearSlot, *clear_);
    face_->setPicture(PictureStore::happyFace());
    eyes_->setPicture(PictureStore::eyes(5));
    // Kept in step with the eyes(5) picture set just above, so that AppState names the eyes on
    // show.
    state_.eyesRegion = 5;
    game_->begin();
    setWindowTitle(QStringLiteral("Word Jumble :  ") + state_.currentName);
}

WordJumbleScreen::~WordJumbleScreen() = default;

// ---- Showing the game -----------------------------------------------------------------------

void WordJumbleScreen::render() {
    const WordJumbleGame& g = *game_;
    const int length = int(g.word().size());
    // A hidden tile is neither moved nor drawn. It catches up when it is next shown, because its
    // place and look are compared again at that time.
    for (int t = 1; t <= 12; ++t) {
        const bool shown = g.tileShown(t);
        if (shown) {
            const QRect rect(g.tileLeft(t), kTileTop, WordJumbleGame::kTileWidth,
                             WordJumbleGame::kTileWidth);
            if (designRect(tiles_[t]) != rect)
                moveControl(tiles_[t], rect);
            drawTile(t);
        }
        tiles_[t]->setVisible(shown);
    }
    // Without a word the answer box keeps the place it has; it is out of sight then unless tile 1
    // is shown.
    if (length > 0) {
        const QRect rect(g.answerLeft(), kAnswerTop, g.answerWidth(), kAnswerHeight);
        if (designRect(answer_) != rect)
            moveControl(answer_, rect);
    }
    answer_->setText(g.answer());
    answer_->setVisible(g.tileShown(1)); // no empty box before the first word
    cover_->setVisible(g.coverShown());

    // The bar keeps its own height in the vertical factor: a tenth of it goes at every tick.
    const int ticks = std::clamp(g.timeTicks(), 0, 10);
    // The top moves down by as much as the height shrinks, so the bottom edge stays put. At 3
    // ticks the top is 860 + 954 = 1814 and the height 2226, which still ends at 4040. At 10 ticks
    // the height is 0 and the bar is hidden.
    const QRect bar(kBarRect.x(), kBarRect.y() + kBarRect.height() * ticks / 10, kBarRect.width(),
                    kBarRect.height() * (10 - ticks) / 10);
    if (designRect(bar_) != bar)
        moveControl(bar_, bar);
    bar_->setVisible(ticks < 10);
    percent_->setText(g.percentText());

    instruction_->setText(g.instruction());
    hintHeading_->setVisible(g.hintShown());
    good_->setText(g.goodText());
    label8_[2]->setText(QString::number(g.wordPoints()));

    for (int i = 0; i < 3; ++i) {
        // Having a picture and being visible are separate answers from the game, so a life can
        // keep its place with no picture in it. The picture is set only when it differs, as
        // render() runs at every change.
        const QString picture = g.lifeHasPicture(i) ? PictureStore::image3() : QString();
        if (lives_[i]->picture() != picture)
            lives_[i]->setPicture(picture);
        lives_[i]->setVisible(g.lifeVisible(i));
    }
    // The burst and its caption are moved only as they appear, to the life that is being lost, and
    // stay there while the bang lasts. For the third life the left edge is 8700 - 1.3 * 495 =
    // 8056.5, rounded to 8057.
    if (g.bangShown() && !burst_->isVisible()) {
        const int left = kLifeLefts[g.bangLife()];
        const QRect b = designRect(burst_);
        moveControl(burst_,
                    QRect(int(std::lround(left - 1.3 * 495)), b.y(), b.width(), b.height()));
        const QRect l = designRect(label8_[3]);
        moveControl(label8_[3], QRect(left, l.y(), l.width(), l.height()));
    }
    burst_->setVisible(g.bangShown());
    label8_[3]->setVisible(g.bangShown());

    // happyShown_ remembers which face is on show, so the picture is replaced only when the mood
    // changes.
    if (happyShown_ != g.happy()) {
        happyShown_ = g.happy();
        face_->setPicture(happyShown_ ? PictureStore::happyFace() : PictureStore::sadFace());
    }

    begin_->setVisible(g.beginShown());
    begin_->setEnabled(g.beginEnabled());
    clear_->setVisible(g.clearShown());
    back_->setEnabled(g.returnMenuEnabled());
    // Disabling the menu's own action greys its title in the menu bar, which shuts off both of its
    // commands at once.
    highScoresMenu_->menuAction()->setEnabled(g.highScoresMenuEnabled());
}

// Qt posts the repaint of changed widgets to their top-level window as an UpdateRequest, hence
// window() as the receiver. Sending it here gets the screen painted before the caller goes on.
void WordJumbleScreen::paintNow() {
    // Only the parts marked for update are painted; no other event runs.
    QCoreApplication::sendPostedEvents(window(), QEvent::UpdateRequest);
}

// Draws a tile only if its caption or its look (1 used, 2 free) differs from the last drawing. A
// click that uses a tile takes the look from 2 to 1, so the tile is redrawn although its letter is
// the same.
void WordJumbleScreen::drawTile(int tile) {
    const bool used = game_->tileUsed(tile);
    const QString caption = game_->tileCaption(tile);
    const int look = used ? 1 : 2;
    const int slot = kTileSlotBase + tile;
    if (tileLook_[tile] == look && tileCaptions_[tile] == caption)
        return;
    // The list is shared program state and may be too short for this index: tile 12 needs 13
    // elements. Growing it keeps the captions already there.
    if (state_.letterTileCaptions.size() <= tile)
        state_.letterTileCaptions.resize(tile + 1);
    state_.letterTileCaptions[tile] = caption;
    setupButton(state_, slot, caption, 2, QStringLiteral("center"), QStringLiteral("center"));
    // This has to stand between the two calls: setupButton() prepares the slot, and drawButton()
    // paints from what the slot then says.
    state_.buttonStates[slot].up = !used; // a used tile stays pressed in
    PictureBox* box = tiles_[tile];
    box->setBackColour(used ? kUsed : kTile);
    // A disabled widget gets no mouse clicks, so a used letter cannot be clicked a second time
    // until the game frees it.
    box->setEnabled(!used);
    drawButton(state_, slot, *box);
    if (used) {
        // A pressed-in button has no top or left edge, and each tile overlaps the right edge
        // of the one before: without this, used tiles run together into one grey strip.
        QImage& surface = box->surface();
        // The edge lines go on after drawButton(), which would otherwise paint over them. They are
        // one pixel wide, measured on the drawing surface and not in design units.
        QPainter p(&surface);
        p.fillRect(QRect(0, 0, surface.width(), 1), kUsedEdge);
        p.fillRect(QRect(0, 0, 1, surface.height()), kUsedEdge);
        // Painting on the image changes nothing on the screen by itself; update() asks for the box
        // to be shown again.
        box->update();
    }
    tileLook_[tile] = look;
    tileCaptions_[tile] = caption;
}

// ---- Keys and the pointer -------------------------------------------------------------------

void WordJumbleScreen::keyPressEvent(QKeyEvent* event) {
    // Backspace is dealt with before the text test below, since its text is a control character
    // and would not pass as a letter. The game is also told whether a tile has the focus.
    if (event->key() == Qt::Key_Backspace) {
        bool onTile = false;
        for (int t = 1; t <= 12; ++t)
            onTile = onTile || focusWidget() == tiles_[t];
        game_->backspace(onTile);
        return;
    }
    if (event->key() == Qt::Key_Escape)
        return; // the game has no cancel key; quitting goes through the menu or the close box
    const QString text = event->text();
    // Only a single printing character counts as typing, so "a" goes to the game. Space, Enter and
    // keys without text, such as the arrows, fall through to Form.
    if (text.size() == 1 && text.at(0).isPrint() && !text.at(0).isSpace()) {
        game_->typeKey(text.at(0));
        return;
    }
    Form::keyPressEvent(event);
}

void WordJumbleScreen::pointerOver(QWidget* control, QPoint pos) {
    // A balloon that is already out is left alone, so moving the pointer within a control does not
    // drag it along.
    if (!state_.popupHelpOn || !balloon_->isHidden() || !control->isVisible())
        return;
    // The share is set together with the text, to 3 or 4. Where no control matches, the text stays
    // empty and the return below comes before the division by it.
    double share = 0;
    QString text;
    for (int t = 1; t <= 12; ++t)
        if (control == tiles_[t]) {
            share = 3;
            text = kTileHelp;
        }
    if (control == begin_ || control == clear_ || control == label8_[0] || control == label8_[1] ||
        control == label8_[2] || control == label8_[3]) {
        // The buttons and labels put the balloon a quarter of its width left of the pointer.
        share = 4;
        text = control->property("tag").toString();
    }
    if (text.isEmpty())
        return; // the time bar goes by the shared rule
    // Puts the balloon's left edge a share of its width before the pointer. For a button at 600
    // with the pointer 40 inside it and a balloon 400 wide, that is 600 - 400 / 4 + 40 = 540. The
    // height is not changed here.
    const int left = control->mapTo(client(), QPoint(0, 0)).x();
    balloon_->move(int(std::lround(left - balloon_->width() / share + pos.x())), balloon_->y());
    // showPopupHelp() is given no text, so the text must be in AppState before the call.
    state_.popupText = text;
    showPopupHelp(*this, control, *balloon_, state_);
}

// ---- Commands -------------------------------------------------------------------------------

void WordJumbleScreen::leaveGame() {
    // This can run twice for one exit, first from the command that leaves and again from
    // onClosing(), so leave() has to accept a repeated call.
    game_->leave();
}

void WordJumbleScreen::holdForExitQuestion() {
    game_->holdClock();
}

WordJumbleScreen* openWordJumble(AppState& state, Services& services, SoundPlayer& sound,
                                 Shell& shell, QWidget* over) {
    Q_UNUSED(over);
    // No parent is passed, so no other widget owns the screen. It deletes itself through
    // onClosing(), and a caller must neither delete it nor count on the returned pointer after it
    // has closed.
    auto* screen = new WordJumbleScreen(gameRequest(state), state, services, sound, shell);
    screen->show();
    return screen;
}
