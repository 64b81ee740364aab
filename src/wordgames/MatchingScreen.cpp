// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "MatchingScreen.h"

#include "AppState.h"
#include "Controls.h"
#include "Dialogs.h"
#include "Scale.h"
#include "Services.h"

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPushButton>
#include <QStyle>

#include <algorithm>

namespace {

// Shows the picture-pair bonus game in a modal window and turns the game's signals into visible
// changes. A click on a cover goes to the game, and the result comes back as signals that show or
// hide covers, hangman parts and end labels or enable buttons. The constructor makes the controls,
// connects the signals, scales the form and only then deals, since the pictures to load depend on
// the deal. showEvent afterwards parks the focus and reveals the picture panel. Hangman parts keep
// no shape of their own: they ask the game at each paint.
const QRect kPicture1(225, 540, 3615, 3375);
// The size comes from the game's own panel constants because HangmanPart divides its pixel size by
// the same constants to find its scale.
const QRect kPicture2(3975, 555, MatchingGame::kPanelWidth, MatchingGame::kPanelHeight);

/// One hangman part drawn over the whole hangman panel, from where the game says it is.
class HangmanPart : public QWidget {
  public:
    HangmanPart(const MatchingGame& game, int stage) : game_(game), stage_(stage) {
        // Each part is as large as the panel and they lie on top of one another, so a part must
        // neither catch the mouse nor paint a background over the parts beneath it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_TranslucentBackground);
    }

  protected:
    // The part is looked up anew at each paint, so a part that moves needs only an update() to
    // appear in its new place.
    void paintEvent(QPaintEvent*) override {
        const MatchingGame::Part part = game_.part(stage_);
        // Pixels per design unit, one factor for each axis. If the widget is half as many pixels
        // wide as the panel has units, fx is 0.5 and a line end at x = 100 is drawn at 50.
        const double fx = width() / double(MatchingGame::kPanelWidth);
        const double fy = height() / double(MatchingGame::kPanelHeight);
        // Widths are in design pixels; they grow with the window like everything else.
        const double pen = part.width * std::min(fx, fy) * kTwipsPerPixel;
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(part.colour, pen, Qt::SolidLine, Qt::RoundCap));
        if (part.isHead()) {
            p.setBrush(part.fill);
            const QRectF& b = part.box;
            p.drawEllipse(QRectF(b.left() * fx, b.top() * fy, b.width() * fx, b.height() * fy));
        } else {
            const QLineF& l = part.line;
            p.drawLine(QLineF(l.x1() * fx, l.y1() * fy, l.x2() * fx, l.y2() * fy));
        }
    }

  private:
    const MatchingGame& game_;
    // Counted from 1, as the game counts stages, while the screen's parts_ array starts at 0.
    int stage_;
};

// Stage 1 gives "Line2(0)" and stage 5 gives "Line2(4)". Stage 6 is the one with its own name, so
// "Line2(5)" is never produced and a stage 7 would be "Line2(6)".
QString partName(int stage) {
    return stage == 6 ? QStringLiteral("Shape1") : QStringLiteral("Line2(%1)").arg(stage - 1);
}

} // namespace

template <class W>
W* MatchingScreen::placeIn(QWidget* panel, W* control, const QString& name, const QRect& rect) {
    // Scaled from the panel's corner, so the control keeps its place inside the panel.
    place(control, name, rect.left(), rect.top(), rect.width(), rect.height());
    // Qt hides a widget when it gets a new parent, so it has to be made visible again here. A
    // caller that wants the control hidden must hide it after this call, as is done for the
    // hangman parts and the end labels.
    control->setParent(panel);
    control->setVisible(true);
    return control;
}

// sound_ is declared before game_ in the class and so is built first; that order must stay,
// because game_ is handed sound_ when it is built.
MatchingScreen::MatchingScreen(AppState& state, Services& services, QWidget* parent)
    : Form(QStringLiteral("jig"), 7305, 4635,
           Style{.frameless = false, .closeBox = false, .taskbarEntry = false}, parent),
      services_(services), sound_(state, services), game_(state, services, sound_) {
    setWindowTitle(QStringLiteral("Match pairs of pictures"));
    setColours(this, QColor(128, 0, 0));

    // The covers, Exit and the menu keep the desktop's usual grey, not the window's red.
    QPalette plain = QApplication::style()->standardPalette();
    plain.setColor(QPalette::Button, QColor(212, 208, 200));
    menuBar()->setPalette(plain);
    QMenu* help = menuBar()->addMenu(QStringLiteral("&Help"));
    QAction* howTo = help->addAction(QStringLiteral("&How to Play"));
    howTo->setObjectName(QStringLiteral("hlpply"));
    connect(howTo, &QAction::triggered, this, [this] {
        services_.dialogs.message(
            QStringLiteral("The aim is to make all the boxes disappear before the hangman gets "
                           "you. You do this by clicking on pairs of identical pictures. The "
                           "problem is finding the pairs that are the same - and every time you "
                           "make a mistake the hangman gets one stage closer."),
            msg::Icon::Information);
    });
    QAction* about = help->addAction(QStringLiteral("&About"));
    about->setObjectName(QStringLiteral("abut"));
    connect(about, &QAction::triggered, this, [this] {
        services_.dialogs.message(
            QStringLiteral("Hangman Matching - game idea and hangman drawing by the makers of "
                           "Tarnwick's Spelling and Word Games."),
            msg::Icon::Information);
    });

    auto* title = place(new Label(QStringLiteral("Hangman Matching")), QStringLiteral("Label4"),
                        225, 150, 3615, 330);
    title->setAlignment(Qt::AlignCenter);
    setDesignFont(title, QStringLiteral("Arial"), 11.25, true, true);
    setColours(title, {}, QColor(255, 255, 0));

    // The pictures lie on their panel under the covers, which are placed after them.
    picture1_ = place(new QWidget, QStringLiteral("Picture1"), kPicture1.left(), kPicture1.top(),
                      kPicture1.width(), kPicture1.height());
    setColours(picture1_, QColor(255, 255, 224));
    // Stays hidden until showEvent shows it.
    picture1_->hide();
    for (int k = 0; k < MatchingGame::kCovers; ++k) {
        // Four covers to a row. Cover 6 is in column 2 of row 1: left = 225 + 1800 = 2025 and top
        // = 540 + 840 = 1380. Its picture is centred under it and counted from the panel's corner:
        // 1800 + 217 = 2017 across and 840 + 187 = 1027 down. The cover loop below repeats this
        // grid, so the two must be changed together.
        const int left = 225 + 900 * (k % 4), top = 540 + 840 * (k / 4);
        pictures_[k] = placeIn(picture1_, new Image, QStringLiteral("Image1(%1)").arg(k),
                               QRect(left - kPicture1.left() + (915 - 480) / 2,
                                     top - kPicture1.top() + (855 - 480) / 2, 480, 480));
    }
    for (int k = 0; k < MatchingGame::kCovers; ++k) {
        covers_[k] = place(new QPushButton, QStringLiteral("Command1(%1)").arg(k),
                           225 + 900 * (k % 4), 540 + 840 * (k / 4), 915, 855);
        covers_[k]->setPalette(plain);
        // The cover is not hidden here. The game decides what the click means and answers through
        // coverChanged.
        connect(covers_[k], &QPushButton::clicked, this, [this, k] { game_.coverClicked(k); });
    }
    // Outside the window: it holds the focus so that Enter and Space press no cover.
    parked_ = place(new QPushButton, QStringLiteral("Command1(16)"), -2000, 540, 915, 855);
    parked_->setDefault(true);

    auto* picture2 = place(new QWidget, QStringLiteral("Picture2"), kPicture2.left(),
                           kPicture2.top(), kPicture2.width(), kPicture2.height());
    setColours(picture2, Qt::black);
    const QRect whole(0, 0, kPicture2.width(), kPicture2.height());
    // Stages run from 1, so stage s is kept in parts_[s - 1]; the signal handlers below use the
    // same shift.
    for (int s = 1; s <= MatchingGame::kStages; ++s) {
        parts_[s - 1] = placeIn(picture2, new HangmanPart(game_, s), partName(s), whole);
        parts_[s - 1]->hide();
    }
    // The two labels are put into the panel after the parts, so they lie above the drawing.
    win_ = placeIn(picture2, new Label(QStringLiteral("You Win !")), QStringLiteral("Label2"),
                   QRect(0, 1365, kPicture2.width(), 600));
    rip_ = placeIn(picture2, new Label(QStringLiteral("R  I  P")), QStringLiteral("Label1"),
                   QRect(0, 1980, kPicture2.width(), 600));
    for (Label* label : {win_, rip_}) {
        label->setAlignment(Qt::AlignCenter);
        label->setAttribute(Qt::WA_TranslucentBackground);
        label->setAttribute(Qt::WA_TransparentForMouseEvents);
        setDesignFont(label, QStringLiteral("Arial"), 21.75, true);
        setColours(label, {}, QColor(255, 0, 0));
        label->hide();
    }

    exit_ = place(new QPushButton(QStringLiteral("Exit")), QStringLiteral("Command2"), 6015, 90,
                  1080, 390);
    setDesignFont(exit_, QStringLiteral("Arial"), 9.75, true);
    exit_->setPalette(plain);
    // The game is stopped before accept() ends the modal run, so it is no longer going when the
    // window closes.
    connect(exit_, &QPushButton::clicked, this, [this] {
        game_.stop();
        accept();
    });

    connect(&game_, &MatchingGame::coverChanged, this, [this](int k, bool shown) {
        covers_[k]->setVisible(shown);
        // The picture shows now, not after the turn's waited sound.
        if (!shown)
            covers_[k]->parentWidget()->repaint(covers_[k]->geometry());
    });
    // A disabled button sends no clicks, so the child can turn no cover until the game enables
    // them again.
    connect(&game_, &MatchingGame::coversEnabledChanged, this, [this](bool on) {
        for (QPushButton* cover : covers_)
            cover->setEnabled(on);
    });
    connect(&game_, &MatchingGame::exitEnabledChanged, exit_, &QWidget::setEnabled);
    connect(&game_, &MatchingGame::partChanged, this,
            [this](int stage, bool shown) { parts_[stage - 1]->setVisible(shown); });
    connect(&game_, &MatchingGame::partMoved, this,
            [this](int stage) { parts_[stage - 1]->update(); });
    // This switches the pictures one by one and leaves their panel alone, so the panel's
    // background stays visible when they go.
    connect(&game_, &MatchingGame::picturesShown, this, [this](bool shown) {
        for (Image* picture : pictures_)
            picture->setVisible(shown);
    });
    connect(&game_, &MatchingGame::winLabelShown, win_, &QWidget::setVisible);
    connect(&game_, &MatchingGame::ripLabelShown, rip_, &QWidget::setVisible);
    connect(&game_, &MatchingGame::focusParked, this, [this] { parked_->setFocus(); });

    // The load.
    scaleForm(*this, state, services.desktop);
    centreForm(*this, services.desktop);
    // Dealing comes after the connections, so signals the game sends from here on reach the
    // controls, and before the loop below, which asks the game which picture lies under each
    // cover.
    game_.dealPairs();
    for (int k = 0; k < MatchingGame::kCovers; ++k)
        pictures_[k]->setPicture(stockPicture(game_.pictureAt(k)));
}

MatchingScreen::~MatchingScreen() = default;

// The number is padded with a zero to two digits: 3 gives match03.svg and 24 gives match24.svg.
QString MatchingScreen::stockPicture(int k) {
    return QStringLiteral(":/pictures/match%1.svg").arg(k, 2, 10, QLatin1Char('0'));
}

// Stops the game here as well, so that closing does not rely on the Exit button's handler having
// run.
void MatchingScreen::onClosing() {
    game_.stop();
}

// The focus goes to the parked button as soon as the window is shown, so Enter or Space before the
// first click turns no cover.
void MatchingScreen::showEvent(QShowEvent* event) {
    Form::showEvent(event);
    parked_->setFocus();
    picture1_->show();
}

// The screen lives on the stack, so its game and sound player are destroyed when the modal run
// ends.
void runMatchingGame(AppState& state, Services& services, QWidget* over) {
    MatchingScreen screen(state, services, over);
    screen.showModal();
}
