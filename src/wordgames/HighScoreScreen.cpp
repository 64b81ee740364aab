// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "HighScoreScreen.h"

#include "AppState.h"
#include "Controls.h"
#include "HighScoreTable.h"
#include "Scale.h"
#include "Services.h"

#include <QListWidget>
#include <QPushButton>

// Builds and fills a modal high-score window in its constructor and gives callers two functions
// around it. Controls are placed in design units first, then the form is scaled and centred, and
// after that the background, heading and rows are set from the current activity. showHighScores
// keeps the window on the stack while it runs modally. enterHighScore hands showHighScores to the
// table code as a callback, so the decision to open the window is taken there and not here.
HighScoreScreen::HighScoreScreen(AppState& state, Services& services, QWidget* parent)
    // The design height is the client area's; the caption comes on top, or OK is cut off.
    : Form(QStringLiteral("hiscor"), 3075, 2910 + 375,
           Style{.frameless = false, .closeBox = true, .taskbarEntry = false}, parent),
      state_(state), services_(services) {
    setWindowTitle(QStringLiteral("High Scores Table"));

    auto* heading = place(new Label, QStringLiteral("Label8(0)"), 420, 60, 2205, 255);
    heading->setAlignment(Qt::AlignCenter);
    setDesignFont(heading, QStringLiteral("Arial"), 9.75, true);
    setColours(heading, {}, QColor(255, 255, 0));

    names_ = place(new QListWidget, QStringLiteral("List2"), 165, 330, 1995, 2190);
    scores_ = place(new QListWidget, QStringLiteral("List1"), 2265, 330, 615, 2190);
    for (QListWidget* list : {names_, scores_}) {
        setDesignFont(list, QStringLiteral("MS Sans Serif"), 9.75, true);
        setColours(list, Qt::white, QColor(0, 0, 255));
        // Clicking in the lists changes nothing.
        list->setSelectionMode(QAbstractItemView::NoSelection);
        list->setFocusPolicy(Qt::NoFocus);
        list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }

    auto* ok =
        place(new QPushButton(QStringLiteral("OK")), QStringLiteral("OK"), 1125, 2580, 855, 270);
    setDesignFont(ok, QStringLiteral("Arial"), 8.25);
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &QDialog::accept);

    // Opening, in order.
    scaleForm(*this, state_, services_.desktop);
    centreForm(*this, services_.desktop);
    const bool jumble = state_.activity == Activity::WordJumble;
    setColours(this, jumble ? QColor(128, 0, 0) : QColor(128, 0, 128));
    heading->setText(jumble ? QStringLiteral("Word Jumble") : QStringLiteral("Find the Word"));
    // The return ends only the constructor: both lists stay empty, and the window is still a
    // complete one that its caller can show.
    if (!hasHighScores(state_)) {
        showNoHighScores(services_.dialogs);
        return;
    }
    readHighScores(state_, services_.dialogs);
    // The same i goes into both lists, so a name and its score are tied together by row number
    // alone. An item added to one list only would shift every later pair.
    for (int i = 0; i < HighScoreTable::kPlaces; ++i) {
        scores_->addItem(QString::number(state_.highScores.scores[i]));
        names_->addItem(state_.highScores.names[i]);
    }
}

void showHighScores(AppState& state, Services& services, QWidget* parent) {
    HighScoreScreen screen(state, services, parent);
    screen.showModal();
}

bool enterHighScore(AppState& state, Services& services, int score, QWidget* parent) {
    // The callback captures its arguments by reference, so it is valid only while this call runs
    // and must not be kept.
    return enterHighScore(state, services.dialogs, score,
                          [&] { showHighScores(state, services, parent); });
}
