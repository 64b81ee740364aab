// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "QuizScreen.h"

#include "AppState.h"
#include "Controls.h"
#include "MessageCard.h"
#include "Scale.h"
#include "Services.h"

#include <QPainter>
#include <QPushButton>

#include <algorithm>

namespace {
/// A filled shape, a circle (the answer light) or a square, that keeps its shape on a
/// display stretched more one way than the other.
class Shape : public QWidget {
  public:
    // Shows the misspellings quiz and hands the player's clicks to its model. The constructor
    // connects the model's signals before openQuiz() calls begin(), so the first question already
    // reaches the labels. A click on a label goes to quiz_.answer(), and the signals that come
    // back enable or grey the labels, colour the light, update the two counts and finally open the
    // result card. While the model reports that it is ending, the exit button and the close box do
    // nothing.
    Shape(bool round, const QColor& colour) : round_(round), colour_(colour) {}
    void setColour(const QColor& colour) {
        colour_ = colour;
        // Only schedules a repaint; a caller that needs the colour on screen at once must also
        // call repaint().
        update();
    }

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The shorter side sets the size and the rest is shared out evenly: in a widget of 120 by
        // 90 the side is 90 and the shape starts at 15, 0.
        const int side = std::min(width(), height());
        QRectF box((width() - side) / 2.0, (height() - side) / 2.0, side, side);
        // The circle alone has an outline. It is drawn one pixel in from each edge below, so that
        // the pen's width is not cut off by the widget.
        p.setPen(round_ ? QPen(Qt::black, 1) : Qt::NoPen);
        p.setBrush(colour_);
        if (round_)
            p.drawEllipse(box.adjusted(1, 1, -1, -1));
        else
            p.drawRect(box);
    }

  private:
    bool round_;
    QColor colour_;
};
} // namespace

QuizScreen::QuizScreen(AppState& state, Services& services, QWidget* parent)
    : Form(QStringLiteral("quiz1"), 6975, 3285,
           Style{.frameless = false, .closeBox = true, .taskbarEntry = false}, parent),
      state_(state), services_(services), sound_(state, services), quiz_(state, services, sound_) {
    setWindowTitle(QStringLiteral("Commonly Misspelled Words Quiz"));
    setColours(this, bgr(0x00C0FFC0));

    auto* heading = place(new Label(QStringLiteral("Click on the correct spelling.")),
                          QStringLiteral("Label1"), 600, 120, 5640, 390);
    heading->setAlignment(Qt::AlignCenter);
    setDesignFont(heading, QStringLiteral("Arial"), 12, true);
    setColours(heading, {}, QColor(255, 0, 0));

    // Top left, bottom left, top right, bottom right.
    const QPoint at[4] = {{240, 690}, {240, 1530}, {4155, 690}, {4155, 1530}};
    // The index is shared with the model: label i shows text i, reports its click as answer i and
    // is switched by labelEnabledChanged with the same number.
    for (int i = 0; i < 4; ++i) {
        auto* l = place(new Label, QStringLiteral("Command1(%1)").arg(i), at[i].x(), at[i].y(),
                        2490, 585);
        l->setAlignment(Qt::AlignCenter);
        l->setBorder(true);
        setDesignFont(l, QStringLiteral("Arial"), i == 2 ? 11.25 : 12, true);
        setColours(l, bgr(0x0080FFFF), Qt::black);
        // A tried answer is disabled: it must look greyed, not keep the yellow of the others.
        QPalette tried = l->palette();
        tried.setColor(QPalette::Disabled, QPalette::Window, QColor(0xC0, 0xC0, 0xC0));
        tried.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x80, 0x80, 0x80));
        l->setPalette(tried);
        l->setCursor(Qt::PointingHandCursor);
        // The index is captured by value, as the loop variable is gone by the time of a click. A
        // disabled label gets no mouse events, so a tried answer cannot be given twice.
        connect(l, &Label::clicked, this, [this, i] { quiz_.answer(i); });
        answers_[i] = l;
    }

    // The grey square is placed before the light so that it lies behind it. It shows as an even
    // frame of 75 twips: (915 - 765) / 2, which is also the offset from 2985 to 3060 and from 870
    // to 945.
    place(new Shape(false, QColor(128, 128, 128)), QStringLiteral("Image1(2)"), 2985, 870, 915,
          915);
    light_ = place(new Shape(true, QColor(255, 255, 0)), QStringLiteral("Image1(0)"), 3060, 945,
                   765, 765);

    auto* triesCaption = place(new Label(QStringLiteral("Number of tries:")),
                               QStringLiteral("Label2"), 240, 2430, 1950, 330);
    tries_ = place(new Label(QStringLiteral("0")), QStringLiteral("Label4"), 2190, 2430, 600, 330);
    auto* correctCaption = place(new Label(QStringLiteral("Correct:")), QStringLiteral("Label3"),
                                 2940, 2430, 1080, 330);
    correct_ =
        place(new Label(QStringLiteral("0")), QStringLiteral("Label5"), 4020, 2430, 600, 330);
    for (Label* l : {triesCaption, tries_, correctCaption, correct_}) {
        setDesignFont(l, QStringLiteral("Arial"), 9.75, true);
        setColours(l, {}, bgr(0x00800000));
    }

    exit_ = place(new QPushButton(QStringLiteral("Exit Quiz")), QStringLiteral("Command2"), 5040,
                  2340, 1605, 465);
    setDesignFont(exit_, QStringLiteral("Arial"), 9.75, true);
    connect(exit_, &QPushButton::clicked, this, [this] { exitCommand(); });

    connect(&quiz_, &MisspellingsQuiz::questionShown, this, [this](const QStringList& texts) {
        for (int i = 0; i < 4; ++i) {
            // value() gives an empty text for a missing entry, where at() would fail on a list
            // shorter than four.
            answers_[i]->setText(texts.value(i));
            // The answers tried in the last question were disabled, so each new question has to
            // enable them again.
            answers_[i]->setEnabled(true);
        }
    });
    connect(&quiz_, &MisspellingsQuiz::labelEnabledChanged, this,
            [this](int label, bool on) { answers_[label]->setEnabled(on); });
    connect(&quiz_, &MisspellingsQuiz::lightChanged, this, [this](const QColor& c) {
        // light_ is declared as a plain QWidget because Shape is known only in this source file.
        // The cast holds as long as light_ is given nothing but a Shape.
        static_cast<Shape*>(light_)->setColour(c);
        // The light changes while the pause holds the window: show it at once.
        light_->repaint();
    });
    connect(&quiz_, &MisspellingsQuiz::triesChanged, this,
            [this](int n) { tries_->setText(QString::number(n)); });
    connect(&quiz_, &MisspellingsQuiz::correctChanged, this,
            [this](int n) { correct_->setText(QString::number(n)); });
    connect(&quiz_, &MisspellingsQuiz::resultReady, this,
            [this](const QString& text) { showResult(text); });

    scaleForm(*this, state_, services_.desktop);
    centreForm(*this, services_.desktop);
}

void QuizScreen::exitCommand() {
    // The same condition as in closeRequested(), so the button and the window's close box are
    // refused together.
    if (quiz_.ending())
        return;
    sound_.playClick();
    done(QDialog::Accepted);
}

void QuizScreen::showResult(const QString& text) {
    // Changed before the card opens, so the button already reads "End Quiz" behind it.
    exit_->setText(QStringLiteral("End Quiz"));
    showMessageCard(state_, services_, QStringLiteral("Quiz Result"), text + QStringLiteral("\r\n"),
                    this, bgr(0x0080FFFF));
    exit_->setVisible(true);
}

void openQuiz(AppState& state, Services& services, QWidget* parent) {
    QuizScreen screen(state, services, parent);
    // When begin() returns false the window is dropped without having been shown.
    if (screen.begin())
        screen.showModal();
}
