// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExerciseScreen.h"

#include "AppState.h"
#include "CertificateScreen.h"
#include "ChildFont.h"
#include "Controls.h"
#include "PictureButton.h"
#include "PictureStore.h"
#include "PopupHelp.h"
#include "ResultsScreen.h"
#include "Scale.h"
#include "Services.h"
#include "Shell.h"
#include "SoundPlayer.h"
#include "SpellingExercise.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>

namespace {
// Each slot is an index into state_.buttonStates. setupButton, drawButton and connectPictureButton
// must all be given the same slot for a button, or its caption, its look and its clicks would
// belong to different entries.
constexpr int kReadySlot = 0;
constexpr int kOkSlot = 3;
constexpr int kLookAgainSlot = 5;

// The icon lies on top of the Look Again button, which the constructor places at 6780, 4800 with a
// size of 1800 by 660. That leaves 120 twips to its left and 90 above and below (4890 - 4800, and
// 5460 - 5370). Move the two together.
constexpr int kIconLeft = 6900, kIconTop = 4890, kIconSize = 480;
constexpr int kIconShift = 30; // twips the icon moves while the button is held
constexpr int kPictureSize = 1000;
// The bar is centred on the 9600 wide form: (9600 - 4800) / 2 = 2400.
constexpr int kBarLeft = 2400, kBarTop = 6210, kBarWidth = 4800, kBarHeight = 330;

// Gives a picture button its common look. The strong focus policy lets Tab or a click put the
// keyboard on the button, so that eventFilter can take Enter there as a click.
void styleButton(Form& form, PictureBox* box) {
    form.setDesignFont(box, QStringLiteral("Arial"), 9.75, true);
    box->setBackColour(QColor(192, 192, 192));
    box->setForeColour(bgr(0x00800080));
    box->setFocusPolicy(Qt::StrongFocus);
}
} // namespace

// Builds the screen in a fixed order: the controls at their design positions, the menus, the
// SpellingExercise and its connections, then scaling and button faces, and last the start of the
// run. home may be null. Its window is held in a QPointer, which turns null when the window is
// destroyed, so later code tests homeWindow_ before it uses home_.
ExerciseScreen::ExerciseScreen(const ExerciseRequest& request, AppState& state, Services& services,
                               SoundPlayer& sound, Shell& shell, ExerciseHome* home)
    : Form(QStringLiteral("prizspel"), 9600, 7200,
           Style{.frameless = false, .closeBox = false, .taskbarEntry = true}),
      state_(state), services_(services), sound_(sound), shell_(shell), home_(home),
      homeWindow_(home ? home->homeWindow() : nullptr) {
    setColours(this, QColor(255, 255, 224));

    auto* decoration = place(new Image, QStringLiteral("Image1"), 300, 1200, 1980, 2000);
    decoration->setPicture(PictureStore::image1());

    title_ = place(new Label, QStringLiteral("Label2"), 600, 240, 8400, 600);
    title_->setAlignment(Qt::AlignCenter);
    setDesignFont(title_, QStringLiteral("Arial"), 21.75, true);
    setColours(title_, {}, QColor(128, 0, 128));

    prompt_ = place(new Label, QStringLiteral("Label3"), 2700, 1320, 4800, 480);
    prompt_->setAlignment(Qt::AlignCenter);
    setDesignFont(prompt_, QStringLiteral("Arial"), 17.25);
    setColours(prompt_, {}, QColor(0, 128, 0));

    // The font size here is only a first value; render() sets it again from the view's wordPoints
    // each time.
    word_ = place(new Label, QStringLiteral("Label4"), 2400, 2040, 5400, 660);
    word_->setAlignment(Qt::AlignCenter);
    setDesignFont(word_, childFont(state_), 20);
    setColours(word_, {}, QColor(255, 0, 0));

    spellIt_ = place(new Label(QStringLiteral("Now spell it!")), QStringLiteral("Number2"), 2700,
                     3000, 4800, 480);
    spellIt_->setAlignment(Qt::AlignCenter);
    setDesignFont(spellIt_, QStringLiteral("Arial"), 15.75, true);
    setColours(spellIt_, {}, QColor(0, 0, 255));

    study_ = place(new Label, QStringLiteral("Label5"), 2400, 3090, 3900, 420);
    study_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    setDesignFont(study_, QStringLiteral("Arial"), 13.5);

    ready_ = place(new PictureBox, QStringLiteral("Command1"), 6450, 3000, 1500, 495);
    styleButton(*this, ready_);
    ready_->setProperty("tag",
                        QStringLiteral(" Click here when you are ready to spell the word. "));

    // Left edge and width are starting values. render() moves the box to the view's answerLeft and
    // answerWidth and lines up OK and the pen with it.
    answer_ = place(new QLineEdit, QStringLiteral("Text1"), 4800, SpellingExercise::kAnswerTop,
                    2000, SpellingExercise::kAnswerHeight);
    setDesignFont(answer_, childFont(state_), 15);
    answer_->setProperty("tag", QStringLiteral(" This is where you type in the spelling. Press "
                                               "'Enter' or click OK when you have finished. "));
    // The filter sees each key before the line edit does, which lets eventFilter swallow Enter, or
    // the control keys in a learning run.
    answer_->installEventFilter(this);

    ok_ = place(new PictureBox, QStringLiteral("Picture5(2)"), 7085, SpellingExercise::kAnswerTop,
                SpellingExercise::kOkWidth, SpellingExercise::kAnswerHeight);
    styleButton(*this, ok_);
    ok_->setProperty(
        "tag",
        QStringLiteral(" Click here when you have finished your answer, or press 'Enter'. "));

    pen_ = place(new Image, QStringLiteral("Image2"), 3960, 3480, 720, 720);
    pen_->setPicture(QStringLiteral(":/pictures/exercise-pen.svg"));

    lookAgain_ = place(new PictureBox, QStringLiteral("giveup(0)"), 6780, 4800, 1800, 660);
    styleButton(*this, lookAgain_);
    lookAgain_->setProperty("tag", QStringLiteral("Another chance to see and/or hear the word."));
    lookIcon_ =
        place(new Image, QStringLiteral("Picture3"), kIconLeft, kIconTop, kIconSize, kIconSize);
    // The icon covers part of the button, so without this attribute a click on the eye or its test
    // counterpart would not reach lookAgain_.
    lookIcon_->setAttribute(Qt::WA_TransparentForMouseEvents);

    feedback_ = place(new Label, QStringLiteral("Label1"), 2700, 4500, 3900, 600);
    feedback_->setAlignment(Qt::AlignCenter);
    setDesignFont(feedback_, QStringLiteral("Arial"), 21);
    setColours(feedback_, {}, QColor(0, 0, 160));

    // Both marks wait hidden at the origin; render() places and shows them. They let the mouse
    // through, so a mark lying over a control does not block it.
    right_ = place(new Image, QStringLiteral("Picture1"), 0, 0, kPictureSize, kPictureSize);
    right_->setPicture(QStringLiteral(":/pictures/exercise-right.svg"));
    wrong_ = place(new Image, QStringLiteral("Picture2"), 0, 0, kPictureSize, kPictureSize);
    wrong_->setPicture(QStringLiteral(":/pictures/exercise-wrong.svg"));
    for (Image* picture : {right_, wrong_}) {
        picture->setAttribute(Qt::WA_TransparentForMouseEvents);
        picture->hide();
    }

    auto* done = place(new Label(QStringLiteral("Spellings done")), QStringLiteral("Label6"),
                       kBarLeft, kBarTop - 330, kBarWidth, 300);
    done->setAlignment(Qt::AlignCenter);
    setDesignFont(done, QStringLiteral("Arial"), 9.75, true);
    setColours(done, {}, QColor(0, 0, 128));
    progressFrame_ =
        place(new Label, QStringLiteral("Picture4"), kBarLeft, kBarTop, kBarWidth, kBarHeight);
    setColours(progressFrame_, Qt::white);
    progressFrame_->setAutoFillBackground(true);
    // The bar starts with no width, 30 twips inside the frame's left and top edges. Only render()
    // widens it.
    progressBar_ = place(new Label, QStringLiteral("label12"), kBarLeft + 30, kBarTop + 30, 0,
                         kBarHeight - 60);
    setColours(progressBar_, QColor(0, 192, 0));
    progressBar_->setAutoFillBackground(true);
    // The border is a separate label, 15 twips outside the bar's frame on each side. It was placed
    // after the two bar labels and lies over them, so it must ignore the mouse for their click
    // handler below to run.
    auto* frame = place(new Label, QStringLiteral("Label10"), kBarLeft - 15, kBarTop - 15,
                        kBarWidth + 30, kBarHeight + 30);
    frame->setBorder(true);
    frame->setAttribute(Qt::WA_TransparentForMouseEvents);
    for (Label* bar : {progressFrame_, progressBar_})
        connect(bar, &Label::clicked, this, [this] {
            // A click on the bar hands the keyboard back to the answer box, but only while the
            // child can type there.
            if (answer_->isVisible() && answer_->isEnabled())
                answer_->setFocus();
        });

    PictureBox* balloon = placePopupBalloon(*this, 0, 0);
    popup_ = new PopupHelp(*this, *balloon, state_);

    fileMenu_ = menuBar()->addMenu(QStringLiteral("&File"));
    fileMenu_->setObjectName(QStringLiteral("filmnu"));
    spellingMenu_ = fileMenu_->addAction(QStringLiteral("&Spelling Menu"));
    spellingMenu_->setObjectName(QStringLiteral("spelmu"));
    connect(spellingMenu_, &QAction::triggered, this, [this] { leaveRun(); });
    special_ = menuBar()->addAction(QStringLiteral("&Special Characters"));
    special_->setObjectName(QStringLiteral("special"));
    // The opener is looked up when the menu is used, not when it is connected, because it can be
    // set after construction.
    connect(special_, &QAction::triggered, this, [this] {
        if (openSpecial_)
            openSpecial_(answer_);
    });

    // The connections to viewChanged, certificateDue and resultsDue must be made before start()
    // below, or signals sent while the run starts would be lost.
    exercise_ = new SpellingExercise(request, state_, services_, sound_, this);
    exercise_->setHistory(home_ ? home_->history() : nullptr);
    connect(exercise_, &SpellingExercise::viewChanged, this, [this] { render(); });
    connect(exercise_, &SpellingExercise::certificateDue, this, [this] { showCertificate(); });
    connect(exercise_, &SpellingExercise::resultsDue, this, [this] { openResults(); });

    // textEdited fires for the user's typing but not for setText(), so the text that render()
    // writes does not come back to the exercise as an answer.
    connect(answer_, &QLineEdit::textEdited, this,
            [this](const QString& text) { exercise_->answerEdited(text); });
    connectPictureButton(state_, services_.desktop, kOkSlot, ok_,
                         [this] { exercise_->submitAnswer(); });
    connectPictureButton(state_, services_.desktop, kReadySlot, ready_,
                         [this] { exercise_->readyClicked(); });
    // Look Again: the icon sinks with the button; a press during a replay does nothing.
    connectPictureButton(
        state_, services_.desktop, kLookAgainSlot, lookAgain_, [this] { exercise_->replayWord(); },
        [this] {
            // Remembers that this press moved the icon. The release handler moves it back only
            // when the flag is set, so a release whose press was ignored changes nothing.
            lookAgainHeld_ = true;
            moveControl(lookIcon_,
                        QRect(kIconLeft + kIconShift, kIconTop + kIconShift, kIconSize, kIconSize));
        });
    connect(lookAgain_, &PictureBox::mouseReleased, this, [this] {
        if (!lookAgainHeld_)
            return;
        lookAgainHeld_ = false;
        moveControl(lookIcon_, QRect(kIconLeft, kIconTop, kIconSize, kIconSize));
    });
    // These two are filtered only for Enter, which then acts like a click.
    for (PictureBox* box : {ok_, ready_})
        box->installEventFilter(this);

    // Load, in order.
    scaleForm(*this, state_, services_.desktop);
    const bool test = request.mode == ExerciseMode::Test;
    // Below a scale of 1.1 the caption drops its padding spaces: at 1.0 a learning run gets
    // "Look~Again", at 1.25 "Look ~Again ".
    const bool small = state_.screenScale < 1.1f;
    const QString look = test ? QStringLiteral("Listen") : QStringLiteral("Look");
    setupButton(state_, kOkSlot, QStringLiteral("OK"), 2, QStringLiteral("center"),
                QStringLiteral("center"));
    setupButton(state_, kLookAgainSlot,
                small ? look + QStringLiteral("~Again") : look + QStringLiteral(" ~Again "), 2,
                QStringLiteral("center"), QStringLiteral("right"));
    setupButton(state_, kReadySlot, QStringLiteral("Ready"), 2, QStringLiteral("center"),
                QStringLiteral("center"));
    drawButtons();
    lookIcon_->setPicture(test ? PictureStore::image2()
                               : QStringLiteral(":/pictures/exercise-eye.svg"));
    // Only WhichList::Previous gets the "Previous" title; every other list value reads "Current
    // Spellings for" and the person's name.
    setWindowTitle((request.list == WhichList::Previous
                        ? QStringLiteral("Previous Spellings for ")
                        : QStringLiteral("Current Spellings for ")) +
                   request.person);
    // Must stay last. A viewChanged runs render(), which uses nearly every control, the menus and
    // the button slots without checking them for null.
    exercise_->start();
}

ExerciseScreen::~ExerciseScreen() {
    if (exercise_)
        exercise_->stop();
}

// Renders at once because the visibility of the menu entry depends on whether an opener is set;
// passing an empty function hides the entry again.
void ExerciseScreen::setSpecialCharactersOpener(std::function<void(QLineEdit*)> opener) {
    openSpecial_ = std::move(opener);
    render();
}

void ExerciseScreen::drawButtons() {
    drawButton(state_, kOkSlot, *ok_);
    drawButton(state_, kLookAgainSlot, *lookAgain_);
    drawButton(state_, kReadySlot, *ready_);
}

// Turns the focus wish of the view into a widget. Null means that render() leaves the focus where
// it is.
QWidget* ExerciseScreen::focusTarget() const {
    switch (exercise_->view().focus) {
    case ExerciseView::Focus::Answer:
        return answer_;
    case ExerciseView::Focus::Ready:
        return ready_;
    case ExerciseView::Focus::Ok:
        return ok_;
    case ExerciseView::Focus::None:
        break;
    }
    return nullptr;
}

// Copies the whole view of the exercise onto the controls, whatever has changed, so it can run at
// any time and as often as needed. The screen makes no decisions about the run here; a new display
// state belongs in ExerciseView first.
void ExerciseScreen::render() {
    const ExerciseView& v = exercise_->view();
    title_->setText(v.title);
    prompt_->setText(v.prompt);
    prompt_->setVisible(v.promptVisible);
    word_->setText(v.word);
    setDesignFont(word_, childFont(state_), v.wordPoints);
    spellIt_->setVisible(v.spellIt);
    study_->setText(v.study);
    feedback_->setText(v.feedback);
    feedback_->setVisible(v.feedbackVisible);

    // setText() puts the cursor at the end and clears the undo history, so it is called only when
    // the texts differ. Otherwise each render would disturb a child who is correcting a letter in
    // the middle.
    if (answer_->text() != v.answer)
        answer_->setText(v.answer);
    answer_->setReadOnly(v.answerLocked);
    const QString colour = v.answerPurple ? QStringLiteral("color: rgb(192,0,192);")
                                          : QStringLiteral("color: rgb(255,0,0);");
    // Setting a style sheet polishes the box again, so only a change of colour sets it.
    if (answer_->styleSheet() != colour)
        answer_->setStyleSheet(colour);
    moveControl(answer_, QRect(v.answerLeft, SpellingExercise::kAnswerTop, v.answerWidth,
                               SpellingExercise::kAnswerHeight));
    answer_->setEnabled(v.answerEnabled);
    answer_->setVisible(v.answerVisible);
    // OK follows the answer box at a gap of a third of its own width. With the box at 4800 and
    // 2000 wide, the gap starts at 6800.
    const int okLeft = v.answerLeft + v.answerWidth + SpellingExercise::kOkWidth / 3;
    moveControl(ok_, QRect(okLeft, SpellingExercise::kAnswerTop, SpellingExercise::kOkWidth,
                           SpellingExercise::kAnswerHeight));
    // Enter in a test draws OK pressed, and no mouse release follows to raise it. The button is
    // therefore reset as it comes back into view. This has to precede setVisible() below, since it
    // relies on OK still being hidden.
    if (v.okVisible && !ok_->isVisible()) {
        state_.buttonStates[kOkSlot].up = true;
        drawButton(state_, kOkSlot, *ok_);
    }
    ok_->setVisible(v.okVisible);
    ready_->setVisible(v.readyVisible);
    lookAgain_->setVisible(v.lookAgainVisible);
    lookIcon_->setVisible(v.lookAgainVisible);
    pen_->setVisible(v.penVisible);
    // The pen keeps its height and size and stays 120 twips left of the answer box: for a box at
    // 4800 and a pen 720 wide, 4800 - 720 - 120 = 3960, its position in the constructor.
    const QRect at = designRect(pen_);
    moveControl(pen_, QRect(v.answerLeft - at.width() - 120, at.top(), at.width(), at.height()));

    moveControl(right_, QRect(int(v.rightPicture.x()), int(v.rightPicture.y()), kPictureSize,
                              kPictureSize));
    right_->setVisible(v.rightPictureVisible);
    moveControl(wrong_, QRect(int(v.wrongPicture.x()), int(v.wrongPicture.y()), kPictureSize,
                              kPictureSize));
    wrong_->setVisible(v.wrongPictureVisible);
    // Raised on every render so that the marks lie over the other controls, the wrong mark
    // uppermost.
    right_->raise();
    wrong_->raise();

    progressBar_->setVisible(v.progressVisible);
    // The view's progress is a fraction of the bar's width: 0.25 gives int(4800 * 0.25) = 1200
    // twips.
    moveControl(progressBar_,
                QRect(kBarLeft + 30, kBarTop + 30, int(kBarWidth * v.progress), kBarHeight - 60));

    fileMenu_->menuAction()->setVisible(v.fileMenuVisible);
    fileMenu_->setEnabled(v.fileMenuEnabled);
    fileMenu_->menuAction()->setEnabled(v.fileMenuEnabled);
    // Shown only if the view wants it and there is an opener to call.
    special_->setVisible(v.specialMenuVisible && bool(openSpecial_));
    special_->setEnabled(v.specialMenuEnabled);
    // Judging closes the special-characters panel with its menu.
    if (!v.specialMenuEnabled)
        if (auto* panel = findChild<QWidget*>(QStringLiteral("addword")))
            panel->hide();

    // Done after visibility and enabling are settled, because both are tested here. Before the
    // form is shown isVisible() is false, so a render during construction moves no focus.
    if (QWidget* target = focusTarget(); target && target->isVisible() && target->isEnabled())
        target->setFocus();
    // What changed is on screen before a waited sound can hold the thread: only the parts
    // marked for update are painted, and no other event runs.
    QCoreApplication::sendPostedEvents(window(), QEvent::UpdateRequest);
}

// Handles key presses for the answer box, Ready and OK. Returning true swallows the key;
// everything else goes on to Form's own filter and then to the control.
bool ExerciseScreen::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (watched == answer_) {
            // In a learning run Enter in the box never submits. Other keys are reported through
            // keyTyped() and still reach the line edit, whose textEdited then passes the new text
            // to the exercise.
            if (exercise_->request().mode == ExerciseMode::Learning) {
                // Control keys (Backspace, Enter, Tab...) do nothing while letters are checked.
                const QString text = key->text();
                const bool control = key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Tab ||
                                     key->key() == Qt::Key_Backtab || enter ||
                                     (!text.isEmpty() && text.at(0).unicode() < 20);
                if (control)
                    return true;
                exercise_->keyTyped();
            } else if (enter) {
                // Enter in a test shows OK pressed, as a mouse click would; render() raises it
                // when it next appears.
                if (ok_->isVisible()) {
                    state_.buttonStates[kOkSlot].up = false;
                    drawButton(state_, kOkSlot, *ok_);
                }
                exercise_->submitAnswer();
                return true;
            } else {
                exercise_->keyTyped();
            }
        } else if (enter && watched == ready_) {
            // The key is swallowed after the call, so one press of Enter counts once.
            exercise_->readyClicked();
            return true;
        } else if (enter && watched == ok_) {
            exercise_->submitAnswer();
            return true;
        }
    }
    return Form::eventFilter(watched, event);
}

// Does nothing when there was no home or its window has since been destroyed.
void ExerciseScreen::showHome() {
    if (!homeWindow_)
        return;
    homeWindow_->show();
    homeWindow_->raise();
}

// leaving_ must be set before close(), because onClosing() ends the whole program when it is
// false. home_ is a plain pointer, so it is called only while homeWindow_ shows that the window
// still exists.
void ExerciseScreen::leaveRun() {
    exercise_->stop();
    leaving_ = true;
    if (home_ && homeWindow_)
        home_->runEnded();
    if (homeWindow_) {
        showHome();
        homeWindow_->activateWindow();
    }
    close();
}

// Runs for every way of closing. After leaveRun() the exercise is stopped a second time here, so
// stop() has to bear being repeated.
void ExerciseScreen::onClosing() {
    exercise_->stop();
    popup_->hide();
    // Closed from outside (the window manager): the whole program ends.
    if (!leaving_)
        services_.desktop.endProgram();
}

void ExerciseScreen::openResults() {
    // This screen closes, and is freed, while the results are up: from close() on, only
    // locals are used.
    AppState& state = state_;
    Services& services = services_;
    SoundPlayer& sound = sound_;
    Shell& shell = shell_;
    // Passes on null rather than a stale pointer if the spelling screen's window is gone.
    ExerciseHome* home = homeWindow_ ? home_ : nullptr;
    // Taken as a copy before close(), since exercise_ goes away with this screen.
    const ExerciseResults results = exercise_->results();
    if (home)
        home->resultsShowing();
    // The home is brought up, and given a chance to paint, before this screen closes, so the
    // results appear over it and not over an empty desktop.
    showHome();
    services.desktop.processEvents();
    leaving_ = true;
    close();
    ResultsScreen screen(results, state, services, sound, shell, home);
    screen.showModal();
}

// Unlike openResults(), this keeps the screen open behind the modal window and closes it only
// after OK. leaving_ is set first, so that a close arriving while the certificate is up does not
// end the program.
void ExerciseScreen::showCertificate() {
    leaving_ = true;
    if (home_ && homeWindow_)
        home_->closeForGood();
    {
        // The inner block destroys the certificate before this screen closes and the chooser
        // appears.
        CertificateScreen certificate(exercise_->results(), state_, services_, sound_);
        certificate.showModal();
    }
    // The certificate's OK ends the visit to the Spelling activity.
    close();
    shell_.showChooser();
}

// The run has already started when the constructor returns; only then is the screen shown. It
// frees itself after closing, so callers must not delete the returned pointer or keep it beyond
// that.
ExerciseScreen* openSpellingExercise(const ExerciseRequest& request, AppState& state,
                                     Services& services, SoundPlayer& sound, Shell& shell,
                                     ExerciseHome* home) {
    auto* screen = new ExerciseScreen(request, state, services, sound, shell, home);
    screen->deleteAfterClosing();
    screen->showMaximized();
    // Hidden only after the new screen is up, so that one window of the program is showing
    // throughout the change.
    if (home && home->homeWindow())
        home->homeWindow()->hide();
    return screen;
}
