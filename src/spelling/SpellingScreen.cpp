// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpellingScreen.h"

#include "AppState.h"
#include "ChildFont.h"
#include "CommonMessages.h"
#include "Controls.h"
#include "CountPicker.h"
#include "DataFile.h"
#include "DeviceCheck.h"
#include "HistoryStore.h"
#include "MessageCard.h"
#include "ModePictures.h"
#include "Module.h"
#include "PasswordGuard.h"
#include "PictureButton.h"
#include "PopupHelp.h"
#include "ProgramFolder.h"
#include "ProgressEntry.h"
#include "ReviewSchedule.h"
#include "RunHistory.h"
#include "Scale.h"
#include "Services.h"
#include "SettingsFile.h"
#include "Shell.h"
#include "SoundPlayer.h"
#include "SoundRecorder.h"
#include "SpeechSetting.h"
#include "SpellingListOut.h"
#include "SpellingPrint.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QEvent>
#include <QFileInfo>
#include <QMenuBar>
#include <QMouseEvent>

namespace {

// Runs the main spelling window: it picks a person and a list, looks after that list, and starts
// exercise and review runs. Menu entries and picture buttons lead to its methods, which share the
// selected name, the chosen list and the loaded words through AppState. Starting a run checks name
// and files, loads the words, fills request_, calls the Exercise opener and hides the window;
// runEnded later makes the buttons usable again. Openers and the history store are supplied after
// construction, and what depends on them stays disabled until then. A password check stands before
// the Names and Spellings menus and before clearing history.
constexpr int kMaxCurrentWords = 50;
// The placeholder that stands for a blank line in a loaded list. It is compared after trimming, so
// spaces around it make no difference.
const QString kBlankWord = QStringLiteral("***");

// Indexed like buttons_ and the commands in buildControls, so a change of order here has to be
// made there too.
const QString kButtonCaptions[3] = {QStringLiteral("Select a Name"),
                                    QStringLiteral("View Spellings"), QStringLiteral("Begin")};

/// The hourglass while a command works; the normal pointer whatever way it ends.
struct BusyPointer {
    // Qt keeps override cursors on a stack, so each set needs exactly one restore. Tying the pair
    // to a local object covers early returns as well.
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
};

// Stores the text as the dynamic property "tag", for widgets that are not given it through a
// setTag of their own as the labels are.
void setTag(QWidget* control, const QString& text) {
    control->setProperty("tag", text);
}

} // namespace

// Controls and menus have to exist before the saved settings can be put on them, and scaling comes
// after both so that it finds everything placed. Device and voice checks may finish later and
// adjust the menus through their callbacks.
SpellingScreen::SpellingScreen(AppState& state, Services& services, SoundPlayer& sound,
                               Shell& shell, PasswordGuard* guard, QWidget* parent)
    : Form(QStringLiteral("mspell"), 9600, 7200,
           Style{.frameless = false, .closeBox = true, .taskbarEntry = true}, parent),
      state_(state), services_(services), sound_(sound), shell_(shell), guard_(guard),
      registry_(state, services), list_(state, services, sound),
      namePicker_(state, services, sound, this), wordPicker_(state, services, sound, this) {
    // The pickers are handed over here in the body, where every member has been constructed,
    // whatever order the members are declared in.
    registry_.setNamePicker(&namePicker_);
    list_.setWordPicker(&wordPicker_);
    setColours(this, bgr(0x00E0FFFF));
    buildControls();
    buildMenus();

    // Load, in order.
    printCertificate_->setChecked(state_.printCertificate);
    // setChecked does not emit QAction::triggered, which the toggles listen to, so putting the
    // stored values on the entries neither runs their commands nor writes the settings again.
    foreign_->setChecked(state_.foreignCharacters);
    childLetters_->setChecked(state_.childLetters);
    soundOff_->setChecked(state_.soundOff);
    popupHelp_->setChecked(state_.popupHelpOn);
    sayWords_->setChecked(true);
    setWindowTitle(programTitle());

    // Shows the stored choice even when no voice turns out to be installed; showVoice greys the
    // entry in that case but leaves its check mark alone.
    speakUnrecorded_->setChecked(state_.speakUnrecorded);
    // The voice data is loaded only for those who use it: now, without waiting for it, when
    // speech is on; otherwise once the Sounds menu, which shows whether there is a voice,
    // first opens.
    if (state_.speakUnrecorded || services_.speech.availabilityKnown())
        showVoice();
    else
        connect(soundsMenu_, &QMenu::aboutToShow, this, &SpellingScreen::showVoice,
                Qt::SingleShotConnection);

    // The sound server may answer after the screen is up; what depends on it follows then.
    checkDevicesLater(state_, services_, this, [this] {
        // Both entries record, so they follow canRecord. offerWordSounds comes last and settles
        // whether saying words and the Test mode can be offered at all.
        addSound_->setEnabled(state_.canRecord);
        missing_->setEnabled(state_.canRecord);
        offerWordSounds();
    });

    state_.nameSelected = false;
    state_.usePrevious = WhichList::Current;
    // Has to agree with the pictures set below, where selector 0, Learning, is the one drawn as
    // selected.
    selectedMode_ = ExerciseMode::Learning;

    // Every control must be placed by now. The indicator size below is in pixels and is therefore
    // worked out from the width and height check2_ has after scaling.
    scaleForm(*this, state_, services_.desktop);
    move(0, 0);
    // The box fills its design rectangle, as large as its caption's letters.
    check2_->setStyleSheet(
        QStringLiteral("QCheckBox::indicator { width: %1px; height: %1px; }")
            .arg(std::max(8, std::min(check2_->width(), check2_->height()) - 6)));
    drawButtons();
    selectors_[0]->setPicture(modepictures::selected());
    selectors_[1]->setPicture(modepictures::unselected());
    selectors_[2]->setPicture(modepictures::unselected());
    // Centres each caption on its selector, in design units. For a selector at 1350 and a caption
    // 330 high the top becomes 1350 - 165 + 250 = 1435, which puts the caption's middle at 1600,
    // close to the selector's middle at about 1597.
    for (int i = 0; i < 3; ++i) {
        QRect caption = designRect(modeCaptions_[i]);
        caption.moveTop(designRect(selectors_[i]).top() - caption.height() / 2 + 250);
        moveControl(modeCaptions_[i], caption);
    }
}

// The report deletes itself when closed, so the pointer is tested first. Deleting it here makes it
// go while this screen's own members still exist.
SpellingScreen::~SpellingScreen() {
    if (missingReport_)
        delete missingReport_.data();
}

// Places everything in the 9600 x 7200 design units given to the Form constructor. Related
// controls are built from parallel arrays, so one index must mean the same item in names,
// captions, help texts and positions.
void SpellingScreen::buildControls() {
    title_ = place(new Label(QStringLiteral("Learn spellings the easy way!")),
                   QStringLiteral("Label1"), 1680, 300, 6165, 525);
    title_->setAlignment(Qt::AlignCenter);
    setDesignFont(title_, QStringLiteral("Arial"), 18, true);
    setColours(title_, {}, QColor(255, 0, 0));
    title_->setTag(QStringLiteral(" For groups of children to have the same spellings, enter the "
                                  "name as 'group' something eg group1, groupB etc"));

    picture_ = place(new Image, QStringLiteral("image9"), 930, 1080, 3405, 3390);
    picture_->setPicture(QStringLiteral(":/pictures/spelling-desk.svg"));
    setTag(picture_, QStringLiteral(" Enter and record spellings for a named person by selecting "
                                    "'Input weekly spelling list' from the 'Spellings' menu."));

    // The object names do not run in step with the index: Learning is Label3 and Practice is
    // Label2. Code here reaches the captions through modeCaptions_, not by name.
    const QString captionNames[3] = {QStringLiteral("Label3"), QStringLiteral("Label2"),
                                     QStringLiteral("Label4")};
    const QString captions[3] = {QStringLiteral("Learning"), QStringLiteral("Practice"),
                                 QStringLiteral("Test")};
    const QString captionTags[3] = {
        QStringLiteral(" Allows you to learn at your own speed."),
        QStringLiteral(" Gives a quick preview of the word before testing."),
        QStringLiteral(" Choose this option if you think you know the words - it's a real test!")};
    const QString selectorNames[3] = {QStringLiteral("image3"), QStringLiteral("image4"),
                                      QStringLiteral("image5")};
    const int tops[3] = {1350, 2425, 3505};
    for (int i = 0; i < 3; ++i) {
        modeCaptions_[i] = place(new Label(captions[i]), captionNames[i], 5355, tops[i], 1935, 330);
        modeCaptions_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        setDesignFont(modeCaptions_[i], QStringLiteral("Arial"), 13.5, true);
        setColours(modeCaptions_[i], {}, bgr(0x00800000));
        modeCaptions_[i]->setTag(captionTags[i]);
        selectors_[i] = place(new Image, selectorNames[i], 7530, tops[i], 495, 495);
        selectors_[i]->setChoice(modepictures::selected());
        selectors_[i]->setAccessibleName(captions[i]);
        // The index is used as the mode itself, so the arrays above must follow the values of
        // ExerciseMode. chooseMode relies on the same match when it turns a mode back into a
        // selector.
        const auto mode = ExerciseMode(i);
        connect(selectors_[i], &Image::clicked, this, [this, mode] { chooseMode(mode); });
    }

    check2_ = place(new QCheckBox, QStringLiteral("Check2"), 4680, 4575, 255, 345);
    setTag(check2_,
           QStringLiteral(" If selected,  words from the 'previous spellings' list will be used."));
    // clicked is emitted for the user's own clicks and not for setChecked, so setting the box from
    // code would leave usePrevious as it was.
    connect(check2_, &QCheckBox::clicked, this, [this](bool checked) {
        state_.usePrevious = checked ? WhichList::Previous : WhichList::Current;
        sound_.playClick();
    });
    previousCaption_ = place(new Label(QStringLiteral("Previous spellings")),
                             QStringLiteral("Label5"), 4995, 4605, 2565, 330);
    setDesignFont(previousCaption_, QStringLiteral("Arial"), 11.25, true);
    setColours(previousCaption_, {}, QColor(0, 0, 255));
    previousCaption_->setTag(
        QStringLiteral(" Work with the list of all previously stored spellings."));

    const int lefts[3] = {1095, 3885, 6630};
    const QString buttonTags[3] = {
        QStringLiteral(" Enter new names by selecting 'Names' from the menu bar. "),
        QStringLiteral(" Displays the chosen spelling list. Click on a word to hear it spoken. "),
        QStringLiteral(" Click here when you are ready - by default, current spellings will be "
                       "used. ")};
    // In the order of kButtonCaptions: choose a name, view the list, begin a run.
    const std::function<void()> commands[3] = {[this] { selectName(); },
                                               [this] { viewSpellings(); }, [this] { begin(); }};
    for (int i = 0; i < 3; ++i) {
        buttons_[i] =
            place(new PictureBox, QStringLiteral("Picture2(%1)").arg(i), lefts[i], 5685, 1800, 495);
        setDesignFont(buttons_[i], QStringLiteral("Arial"), 9, true);
        buttons_[i]->setBackColour(bgr(0x00C0C0C0));
        buttons_[i]->setForeColour(bgr(0x00800080));
        setTag(buttons_[i], buttonTags[i]);
        // A press while results are pending is ignored before it can show.
        buttons_[i]->installEventFilter(this);
        // Copied into the handler because the commands array ends with this method. buttonReleased
        // runs first so that the command finds state_.sayWords matching the menu's check mark.
        const std::function<void()> command = commands[i];
        connectPictureButton(state_, services_.desktop, i, buttons_[i], [this, command] {
            buttonReleased();
            command();
        });
    }

    auto* off = place(new Image, QStringLiteral("Image1"), 0, 0, 495, 495);
    auto* on = place(new Image, QStringLiteral("Image2"), 0, 0, 495, 495);
    off->setPicture(modepictures::unselected());
    on->setPicture(modepictures::selected());
    off->hide();
    on->hide();

    balloon_ = placePopupBalloon(*this, 0, 0);
    popup_ = new PopupHelp(*this, *balloon_, state_);
    // The title's balloon stays in the left part of the screen.
    connect(this, &Form::pointerMoved, this, [this](QWidget* control, QPoint) {
        // The limit is 60 percent of the display width: on a display 1920 wide, a balloon for the
        // title that would start beyond x = 1152 is moved back to 1152 at the same height.
        const int limit = int(0.6 * services_.desktop.displaySize().width());
        if (control == title_ && !balloon_->isHidden() && balloon_->x() > limit)
            balloon_->move(limit, balloon_->y());
    });
}

// Without a name the caption, ampersand included, becomes the object name. An empty command leaves
// the entry unconnected, which is what addToggle counts on.
QAction* SpellingScreen::addEntry(QMenu* menu, const QString& caption,
                                  std::function<void()> command, const QString& name) {
    QAction* action = menu->addAction(caption);
    action->setObjectName(name.isEmpty() ? caption : name);
    if (command)
        connect(action, &QAction::triggered, this, [command] { command(); });
    return action;
}

// Creates the entry with no command and connects triggered itself, so that the handler receives
// the new check state and runs once for each choice by the user.
QAction* SpellingScreen::addToggle(QMenu* menu, const QString& caption,
                                   std::function<void(bool)> toggled, const QString& name) {
    QAction* action = addEntry(menu, caption, {}, name);
    action->setCheckable(true);
    connect(action, &QAction::triggered, this, [toggled](bool on) { toggled(on); });
    return action;
}

// Entries made with opener start greyed and come alive through setOpener; the others call this
// screen directly. Member pointers are kept for the entries that later code checks, renames, hides
// or enables.
void SpellingScreen::buildMenus() {
    QMenuBar* bar = menuBar();
    // Lets eventFilter see a mouse press on a menu title before the bar opens the menu, which is
    // when the password has to be asked.
    bar->installEventFilter(this);
    auto opener = [this](QMenu* menu, const QString& caption, Opener which) {
        // The opener is looked up when the entry is chosen, not now, so one that is set or
        // replaced after the menus are built is the one that runs.
        QAction* action = addEntry(menu, caption, [this, which] {
            if (const auto open = openers_.value(int(which)))
                open();
        });
        action->setEnabled(false);
        openerEntries_.insert(int(which), action);
        return action;
    };

    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    opener(file, QStringLiteral("&Other programs by the same author"), Opener::OtherPrograms);
    addEntry(file, QStringLiteral("&Return to main menu"), [this] { returnToMainMenu(); });
    addEntry(file, QStringLiteral("E&xit"), [this] { exitCommand(); });

    namesMenu_ = bar->addMenu(QStringLiteral("&Names"));
    addEntry(namesMenu_, QStringLiteral("&Add a name"), [this] {
        registry_.addName();
        showSelectionInTitle();
    });
    addEntry(namesMenu_, QStringLiteral("&Delete a name"), [this] {
        // Taken before the deletion starts and passed along by value, so the callback can use it
        // with the deleted name. It may be empty, hence the test before the call.
        const auto cleanUp = SpellingList::personCleanUp(state_);
        registry_.startDeleteName([this, cleanUp](const QString& name) {
            if (cleanUp)
                cleanUp(name);
            offerToForgetHistory(name);
        });
        // Deleting a name leaves nobody selected, and the title goes back to the plain program
        // name. The next command that needs a person asks for a selection first.
        state_.nameSelected = false;
        setWindowTitle(programTitle());
        // The box on the screen decides the list again, whatever usePrevious holds after the
        // deletion.
        state_.usePrevious = check2_->isChecked() ? WhichList::Previous : WhichList::Current;
    });

    spellingsMenu_ = bar->addMenu(QStringLiteral("&Spellings"));
    opener(spellingsMenu_, QStringLiteral("&Input weekly spelling list"), Opener::WeeklyList);
    addSpelling_ =
        addEntry(spellingsMenu_, QStringLiteral("&Add a spelling"), [this] { addSpelling(); });
    addSpelling_->setEnabled(false);
    addEntry(spellingsMenu_, QStringLiteral("&Delete a spelling"), [this] { deleteSpelling(); });
    addEntry(spellingsMenu_, QStringLiteral("&Print spelling list"),
             [this] { printSpellingList(state_, services_); });
    // childFont is called when the entry is chosen, so the sheet follows the letter style set at
    // that moment.
    addEntry(
        spellingsMenu_, QStringLiteral("Print practice s&heet"),
        [this] { printSpellingPracticeSheet(state_, services_, list_, childFont(state_)); },
        QStringLiteral("prntsheet"));
    spellingsMenu_->addSeparator();
    // The two exports share one function and differ in the format passed. They have object names
    // of their own, free of the ampersand and ellipsis in the captions.
    addEntry(
        spellingsMenu_, QStringLiteral("E&xport list as text…"),
        [this] { exportSpellingList(state_, services_, list_, textlist::Format::Text); },
        QStringLiteral("exporttext"));
    addEntry(
        spellingsMenu_, QStringLiteral("Export list as C&SV…"),
        [this] { exportSpellingList(state_, services_, list_, textlist::Format::Csv); },
        QStringLiteral("exportcsv"));

    QMenu* options = bar->addMenu(QStringLiteral("&Options"));
    sayWords_ = addToggle(
        options, QStringLiteral("&Say words out loud"), [this](bool on) { toggleSayWords(on); },
        QStringLiteral("saywrd"));
    // Changes the state and nothing more: unlike the certificate and foreign character toggles,
    // this one does not write the settings file itself.
    caseSensitive_ = addToggle(options, QStringLiteral("&Case sensitive"),
                               [this](bool on) { state_.caseSensitive = on; });
    opener(options, QStringLiteral("&Password Protection"), Opener::PasswordProtection);
    printCertificate_ = addToggle(
        options, QStringLiteral("Print &certificate"),
        [this](bool on) {
            state_.printCertificate = on;
            if (!SettingsFile(state_).saveSettings())
                showSettingsUnwritten(services_.dialogs);
        },
        QStringLiteral("prntcert"));
    // The state is changed before saving because the settings are written from it. If writing
    // fails the user is told, and the new choice still holds in the running program.
    foreign_ = addToggle(options, QStringLiteral("&Foreign language characters"), [this](bool on) {
        state_.foreignCharacters = on;
        if (!SettingsFile(state_).saveSettings())
            showSettingsUnwritten(services_.dialogs);
    });
    // Saved through saveFontSetting rather than SettingsFile, with the same message when it cannot
    // be written.
    childLetters_ =
        addToggle(options, QStringLiteral("Letters as children &write them"), [this](bool on) {
            state_.childLetters = on;
            if (!saveFontSetting(state_))
                showSettingsUnwritten(services_.dialogs);
        });
    download_ =
        addEntry(options, QStringLiteral("&Download spellings from web"), [this] { download(); });

    QMenu* sounds = soundsMenu_ = bar->addMenu(QStringLiteral("S&ounds"));
    soundOff_ =
        addToggle(sounds, QStringLiteral("&Sound off"), [this](bool on) { state_.soundOff = on; });
    addSound_ = addEntry(sounds, QStringLiteral("&Add or replace a sound"),
                         [this] { recordAnySound(state_, services_, this); });
    missing_ = addEntry(sounds, QStringLiteral("&Missing sounds"), [this] { missingSounds(); });
    speakUnrecorded_ = addToggle(
        sounds, QStringLiteral("Speak &unrecorded words"), [this](bool on) { toggleSpeech(on); },
        QStringLiteral("speakunrec"));
    // The entry tells why it is greyed when the voice is missing.
    sounds->setToolTipsVisible(true);
    opener(sounds, QStringLiteral("Sound &Quality/Spelling Preference"), Opener::Options);

    QMenu* rules = bar->addMenu(QStringLiteral("Spelling &Rules"));
    const QString vowels = QStringLiteral("&Vowel and Consonant");
    addEntry(rules, vowels, [this, vowels] {
        showMessageCard(state_, services_, vowels,
                        QStringLiteral("A vowel is any one of the 5 letters: a, e, i, o, u.  All "
                                       "the other letters in the alphabet are consonants."),
                        this);
    });
    const QString ie = QStringLiteral("i before &e");
    addEntry(rules, ie, [this, ie] {
        showMessageCard(
            state_, services_, ie,
            QStringLiteral("Most people have heard the rule 'i before e, except after c'. It works "
                           "for many words with a long 'ee' sound (eg. receive, believe, ceiling, "
                           "movies) but not for 'i', 'ay' or short 'e'sounds as in freight, their "
                           "and reign."),
            this);
    });
    opener(rules, QStringLiteral("&Plurals"), Opener::Plurals);
    opener(rules, QStringLiteral("Pre&fixes"), Opener::Prefixes);
    opener(rules, QStringLiteral("&Suffixes"), Opener::Suffixes);
    opener(rules, QStringLiteral("Word endings &1"), Opener::WordEndings1);
    opener(rules, QStringLiteral("Word endings &2"), Opener::WordEndings2);

    QMenu* common = bar->addMenu(QStringLiteral("&Common Misspellings"));
    opener(common, QStringLiteral("&Commonly misspelled words"), Opener::Misspellings);
    opener(common, QStringLiteral("&Quiz"), Opener::Quiz);

    buildProgressMenu();

    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    // The shell is told so that its own pop-up help box agrees. Switching off also hides a balloon
    // that is showing at that moment.
    popupHelp_ = addToggle(help, QStringLiteral("&Pop up help  on"), [this](bool on) {
        state_.popupHelpOn = on;
        shell_.setPopupHelpBox(on);
        if (!on)
            popup_->hide();
    });
    addEntry(help, QStringLiteral("&Getting started"), [this] { openHelpTopic(5); });
    addEntry(help, QStringLiteral("&Overview"), [this] { openHelpTopic(1); });
    addEntry(help, QStringLiteral("&Spelling Help"), [this] { openHelpTopic(2); });
    addEntry(help, QStringLiteral("&Import Spellings help"), [this] { openHelpTopic(6); });
    opener(help, QStringLiteral("&About"), Opener::About);

    // A keyboard opening of a guarded menu (Alt+N, Alt+S) is checked as it drops down.
    for (QMenu* guarded : {namesMenu_, spellingsMenu_})
        connect(guarded, &QMenu::aboutToShow, this, [this, guarded] {
            // Also ends the round trip started below: after the right password passwordAccepted is
            // set, so the aboutToShow raised by the second opening stops here instead of asking
            // again.
            if (!guardNeeded())
                return;
            // During aboutToShow the menu is not on the screen yet and could not be hidden. The
            // queued call runs once it is up, takes it down, asks for the password and opens it
            // again under its title if the answer was right.
            QMetaObject::invokeMethod(
                this,
                [this, guarded] {
                    guarded->hide();
                    if (mayOpenGuarded(guarded))
                        guarded->popup(menuBar()->mapToGlobal(
                            menuBar()->actionGeometry(guarded->menuAction()).bottomLeft()));
                },
                Qt::QueuedConnection);
        });
}

// All three entries start disabled because there is no history store yet; setHistory turns them
// on. The count of due words is worked out anew each time the menu is about to open.
void SpellingScreen::buildProgressMenu() {
    progressMenu_ = menuBar()->addMenu(QStringLiteral("&Progress"));
    showProgress_ = addEntry(
        progressMenu_, QStringLiteral("&Show progress"), [this] { showProgress(); },
        QStringLiteral("progshow"));
    review_ = addEntry(
        progressMenu_, QStringLiteral("Review &tricky words (0 due)"),
        [this] { reviewTrickyWords(); }, QStringLiteral("progreview"));
    clearHistory_ = addEntry(
        progressMenu_, QStringLiteral("&Clear this person's history"), [this] { clearHistory(); },
        QStringLiteral("progclear"));
    for (QAction* entry : {showProgress_, review_, clearHistory_})
        entry->setEnabled(false);
    connect(progressMenu_, &QMenu::aboutToShow, this, [this] { updateReviewEntry(); });
}

// Null is allowed and switches the progress entries off. The store stays the caller's: this class
// never deletes it, so it has to outlive its use here.
void SpellingScreen::setHistory(HistoryStore* history) {
    history_ = history;
    showProgress_->setEnabled(history_ != nullptr);
    clearHistory_->setEnabled(history_ != nullptr);
    updateReviewEntry();
}

// Without a store, without a selected name or when the runs cannot be read, the count stays 0 and
// the entry is greyed. With three words due the caption ends in "(3 due)" and the entry can be
// chosen. A failed read is not reported from here.
void SpellingScreen::updateReviewEntry() {
    int due = 0;
    if (history_ && state_.nameSelected) {
        const HistoryStore::Runs runs = history_->runs(state_.currentName);
        if (runs.ok)
            due = review::dueCount(runs.runs, services_.clock.now().date());
    }
    review_->setText(QStringLiteral("Review &tricky words (%1 due)").arg(due));
    review_->setEnabled(due > 0);
}

// Does nothing when the store reports no problem, so it can be called after any history step that
// may have failed.
void SpellingScreen::showHistoryProblem() {
    if (!history_)
        return;
    const HistoryProblem problem = history_->takeProblem();
    if (problem != HistoryProblem::None)
        services_.dialogs.message(historyProblemText(problem), msg::Icon::Exclamation);
}

// The progress function is looked up by name in the "charts" module at run time, with its type
// taken from the declaration. If the lookup gives null, nothing is opened from here.
void SpellingScreen::showProgress() {
    if (!history_)
        return;
    if (!state_.nameSelected) {
        showSelectFirst(services_.dialogs);
        return;
    }
    // The screen and Qt Charts load with it, on the first opening.
    if (const auto show = module::function<decltype(&tw_show_progress)>(QStringLiteral("charts"),
                                                                        "tw_show_progress"))
        show(state_, services_, *history_, state_.currentName, this);
}

// Starts a run over the words due for review instead of a loaded list. It shares the start-up
// steps of begin, but its words come from the history, so the person's list files are not checked.
void SpellingScreen::reviewTrickyWords() {
    if (!history_)
        return;
    if (!state_.nameSelected) {
        showSelectFirst(services_.dialogs);
        return;
    }
    enterProgramFolder(state_);
    // Clears what earlier actions left behind. Dropping passwordAccepted means that the guarded
    // menus ask for the password again after the run has started.
    redrawButtons_ = false;
    leaving_ = false;
    state_.passwordAccepted = false;
    // Read again although the menu already showed a count, because the run needs the words
    // themselves and the store may answer differently now.
    const HistoryStore::Runs runs = history_->runs(state_.currentName);
    const QStringList due = review::dueWords(runs.runs, services_.clock.now().date());
    // Covers both a failed read and nothing left to review. The entry is counted again so that its
    // caption no longer promises words that are not there.
    if (!runs.ok || due.isEmpty()) {
        showHistoryProblem();
        updateReviewEntry();
        return;
    }
    // The rule for Practice is applied to review runs. Words without sounds lead to a question
    // only when the rule says to ask, and a refusal leaves before request_ is touched.
    if (missingSoundRule(state_.canRecord, state_.sayWords, ExerciseMode::Practice) ==
            MissingSound::Ask &&
        !list_.allHaveSounds(due) && !askGoOnWithoutSound(services_.dialogs))
        return;
    // Filled before the opener is called, since the opener receives no arguments. The screen is
    // hidden only after that call, so with no opener set it simply stays up.
    request_ = reviewRequest(state_.currentName, due, state_.sayWords);
    const auto open = openers_.value(int(Opener::Exercise));
    if (!open)
        return;
    open();
    hide();
}

// The Progress menu itself opens without a password, so the check is made here, on the one entry
// that destroys something. Nothing is deleted until the password, where needed, and the question
// have both been passed.
void SpellingScreen::clearHistory() {
    if (!history_)
        return;
    if (!state_.nameSelected) {
        showSelectFirst(services_.dialogs);
        return;
    }
    // A right password is remembered in passwordAccepted, so the Names and Spellings menus then
    // open without asking too, until a run is started.
    if (guardNeeded() && !mayOpenGuarded(progressMenu_))
        return;
    if (services_.dialogs.message(
            QStringLiteral("This will delete every past result of ") + state_.currentName +
                QStringLiteral(" from the progress history. Are you sure?"),
            msg::Icon::Question, msg::YesNo, QStringLiteral("Clear History")) != msg::Button::Yes)
        return;
    if (!history_->clearPerson(state_.currentName))
        showHistoryProblem();
    // Counted again after success and failure alike, so the entry shows what the store now holds.
    updateReviewEntry();
}

// Called back during the deletion of a name, and therefore given the person instead of reading the
// current selection. It asks nothing when there are no past results or they cannot be read.
void SpellingScreen::offerToForgetHistory(const QString& person) {
    if (!history_)
        return;
    const HistoryStore::Runs runs = history_->runs(person);
    if (!runs.ok || runs.runs.isEmpty())
        return;
    if (services_.dialogs.message(QStringLiteral("Do you also want to delete the progress "
                                                 "history of ") +
                                      person + QStringLiteral("?"),
                                  msg::Icon::Question, msg::YesNo) != msg::Button::Yes)
        return;
    history_->clearPerson(person);
}

// An empty function greys the entry again. An opener without a menu entry, such as Exercise, is
// just stored: the lookup then gives null and the enabling is skipped.
void SpellingScreen::setOpener(Opener which, std::function<void()> opener) {
    openers_.insert(int(which), opener);
    if (QAction* entry = openerEntries_.value(int(which)))
        entry->setEnabled(bool(opener));
}

// Adding a spelling needs a way to type the word, so the entry is enabled only while such a
// function is set.
void SpellingScreen::setWordEntry(WordEntry enter) {
    wordEntry_ = std::move(enter);
    addSpelling_->setEnabled(bool(wordEntry_));
}

// Each button is set up in the shared state under its index and then drawn from the same index, so
// the two calls must stay in this order.
void SpellingScreen::drawButtons() {
    for (int i = 0; i < 3; ++i) {
        setupButton(state_, i, kButtonCaptions[i], 2, QStringLiteral("center"),
                    QStringLiteral("center"));
        drawButton(state_, i, *buttons_[i]);
    }
}

// Reached both when the window is shown and when it becomes active. The flag makes the buttons be
// redrawn once after a run, however many of these events arrive.
void SpellingScreen::activate() {
    if (redrawButtons_) {
        drawButtons();
        redrawButtons_ = false;
    }
}

void SpellingScreen::showEvent(QShowEvent* event) {
    Form::showEvent(event);
    activate();
    // Show events come again each time the screen returns from a run, but the history problem is
    // reported at the first one. The flag is set before the message so that a show event during it
    // cannot repeat it.
    if (!historyChecked_) {
        historyChecked_ = true;
        showHistoryProblem();
    }
}

// Catches a return to the window that brings no show event, then passes every event on to Form.
bool SpellingScreen::event(QEvent* event) {
    if (event->type() == QEvent::WindowActivate)
        activate();
    return Form::event(event);
}

// False while a run's results are still open, until runEnded clears the flag.
bool SpellingScreen::pressAllowed() const {
    return !resultsOpen_;
}

// Returning true swallows a press. That is done for the picture buttons while results are open and
// for the titles of guarded menus while a password is needed; everything else goes on to Form.
bool SpellingScreen::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress) {
        for (PictureBox* button : buttons_)
            if (watched == button && !pressAllowed())
                return true;
        if (watched == menuBar()) {
            const auto* me = static_cast<QMouseEvent*>(event);
            QAction* title = menuBar()->actionAt(me->position().toPoint());
            // Asking before the menu opens keeps its entries from being seen first. Keyboard
            // openings do not pass this way and are checked in the aboutToShow handler instead.
            for (QMenu* guarded : {namesMenu_, spellingsMenu_})
                if (title && title == guarded->menuAction() && guardNeeded()) {
                    if (mayOpenGuarded(guarded))
                        guarded->popup(
                            menuBar()->mapToGlobal(menuBar()->actionGeometry(title).bottomLeft()));
                    // Swallowed after a wrong password too, since the bar would otherwise open the
                    // menu itself. After a right one the menu has already been opened just above.
                    return true;
                }
        }
    }
    return Form::eventFilter(watched, event);
}

// A password is asked only if there is a guard, protection is on, a password is stored and none
// has been accepted yet. With protection on but an empty stored password, nothing is asked.
bool SpellingScreen::guardNeeded() const {
    return guard_ && !state_.passwordAccepted && state_.passwordProtected &&
           !state_.storedPassword.isEmpty();
}

// The menu makes no difference to the answer, so one accepted password serves all guarded places.
// guard_ can be used without a test below because guardNeeded has already found it set.
bool SpellingScreen::mayOpenGuarded(QMenu*) {
    if (!guardNeeded())
        return true;
    if (!guard_->askPassword())
        return false;
    state_.passwordAccepted = true;
    return true;
}

// Brings the state back in line with the menu's check mark before a button's command runs, in case
// something has changed sayWords meanwhile.
void SpellingScreen::buttonReleased() {
    state_.sayWords = sayWords_->isChecked();
}

// The picture serves as the record of which selector is on. Choosing the mode already shown makes
// no click and redraws nothing, while a real change turns the other two off in the same pass.
void SpellingScreen::chooseMode(ExerciseMode mode) {
    Image* chosen = selectors_[int(mode)];
    if (chosen->picture() == modepictures::unselected()) {
        for (Image* selector : selectors_)
            selector->setPicture(selector == chosen ? modepictures::selected()
                                                    : modepictures::unselected());
        sound_.playClick();
    }
    selectedMode_ = mode;
}

// Index 2 is Test. Hiding it does not change the selected mode, so callers that may hide it while
// it is chosen have to move the choice elsewhere.
void SpellingScreen::showTest(bool shown) {
    modeCaptions_[2]->setVisible(shown);
    selectors_[2]->setVisible(shown);
}

// Called when the device check answers and when speech is switched, because either can change
// whether words can be heard.
void SpellingScreen::offerWordSounds() {
    // Without a way to hear the words (a recording device, or the voice) there is no test,
    // and nothing to say out loud.
    const bool heard = sound_.canSayWords();
    // Visibility is read before it is changed below. An entry coming back from hidden is ticked
    // again, while one already visible keeps the user's choice: if it was unticked by hand, a
    // second call leaves it unticked.
    if (heard && !sayWords_->isVisible())
        sayWords_->setChecked(true);
    sayWords_->setVisible(heard);
    printCertificate_->setVisible(heard);
    if (!heard)
        sayWords_->setChecked(false);
    // The entry's check mark is what the user sees; word sounds follow it.
    state_.sayWords = sayWords_->isChecked();
    // Test depends on words being said, so it appears and disappears with the check mark and not
    // with the devices alone.
    showTest(state_.sayWords);
}

// The answer may come later, through the callback. With a voice available nothing changes; without
// one the entry is greyed and both its tips give the reason.
void SpellingScreen::showVoice() {
    services_.speech.availableLater(this, [this](bool available) {
        if (available)
            return;
        speakUnrecorded_->setEnabled(false);
        speakUnrecorded_->setText(QStringLiteral("Speak &unrecorded words (no voice installed)"));
        speakUnrecorded_->setToolTip(services_.speech.problem());
        speakUnrecorded_->setStatusTip(services_.speech.problem());
    });
}

// The state is set first because the saving and the check for audible words that follow depend on
// it. A failed save is reported but does not undo the switch.
void SpellingScreen::toggleSpeech(bool on) {
    state_.speakUnrecorded = on;
    if (!saveSpeechSetting(state_))
        showSettingsUnwritten(services_.dialogs);
    offerWordSounds();
    // offerWordSounds may just have hidden Test. If that was the chosen mode, Learning takes its
    // place so that begin cannot start a mode no longer on the screen.
    if (!state_.sayWords && selectedMode_ == ExerciseMode::Test)
        chooseMode(ExerciseMode::Learning);
}

// Words that are not said cannot be tested, so switching off hides Test and moves a Test choice to
// Learning. Switching on again shows Test but does not choose it.
void SpellingScreen::toggleSayWords(bool on) {
    state_.sayWords = on;
    showTest(on);
    if (!on && selectedMode_ == ExerciseMode::Test)
        chooseMode(ExerciseMode::Learning);
}

// Reads the selection instead of being told it, so it is right whether a picker was used or left
// without choosing.
void SpellingScreen::showSelectionInTitle() {
    setWindowTitle(state_.nameSelected
                       ? programTitle() + QStringLiteral(" :  ") + state_.currentName
                       : programTitle());
}

// The common precondition of the list commands: a selected person, then usable list files. It
// reports a missing selection itself, so callers just return on false.
bool SpellingScreen::namedWithFiles() {
    if (!state_.nameSelected) {
        showSelectFirst(services_.dialogs);
        return false;
    }
    return checkListFiles(state_, services_.dialogs);
}

// The title is refreshed whatever happened in the picker, since showSelectionInTitle falls back to
// the plain name when nobody is selected.
void SpellingScreen::selectName() {
    sound_.playClick();
    registry_.pickName();
    showSelectionInTitle();
}

// The picker is prepared before the list is shown in it. It gets a title of its own for previous
// spellings and an empty one for the current list.
void SpellingScreen::viewSpellings() {
    if (!namedWithFiles())
        return;
    sound_.playClick();
    wordPicker_.prepare(
        check2_->isChecked() ? QStringLiteral("List of previous spellings") : QString(), false);
    loadShowingProblems();
    list_.showList();
}

// True for a list such as "  ", "***" and false as soon as one real word is in it. An empty list
// also counts as all blank, but begin turns that away earlier.
bool SpellingScreen::allBlank() const {
    return std::all_of(state_.spellings.cbegin(), state_.spellings.cend(), [](const QString& w) {
        const QString word = w.trimmed();
        return word.isEmpty() || word == kBlankWord;
    });
}

void SpellingScreen::showEmptyList() {
    showListProblem(services_.dialogs, ListProblem::Empty, state_.usePrevious);
}

// A problem met while repairing the files is told before one with the list itself. Nothing is
// returned, so a caller that needs words has to look at state_.spellings afterwards.
void SpellingScreen::loadShowingProblems() {
    const auto loaded = list_.loadList();
    showSaveProblem(services_.dialogs, loaded.repair);
    showListProblem(services_.dialogs, loaded.problem, loaded.which);
}

// Each check returns early and leaves the screen up, so a run starts only with a person, usable
// files, a list loaded without problems and at least one real word.
void SpellingScreen::begin() {
    enterProgramFolder(state_);
    const ExerciseMode mode = selectedMode_;
    // Emptied before anything can fail, so that words of an earlier person or list cannot be taken
    // for this run's.
    state_.spellings.clear();
    redrawButtons_ = false;
    leaving_ = false;
    state_.passwordAccepted = false;
    if (!namedWithFiles())
        return;
    sound_.playClick();
    // The rule depends on the mode, on recording and on whether words are said. The question about
    // going on without sound is passed as a function, so it is asked only if the loading calls for
    // it.
    const auto loaded = list_.loadList(
        {.missingSound = missingSoundRule(state_.canRecord, state_.sayWords, mode),
         .goOnWithoutSound = [this] { return askGoOnWithoutSound(services_.dialogs); }});
    showSaveProblem(services_.dialogs, loaded.repair);
    showListProblem(services_.dialogs, loaded.problem, loaded.which);
    if (loaded.problem != ListProblem::None || state_.spellings.isEmpty())
        return;
    // Blank lines load as placeholders; a list of nothing else has no word to ask.
    if (allBlank()) {
        showEmptyList();
        return;
    }
    // A previous list of 19 words is used as it is; from 20 on the user is asked how many to take.
    // This comes before the request is built, so the request is made after that choice.
    if (state_.usePrevious == WhichList::Previous && state_.spellings.size() >= 20)
        chooseHowManyPrevious(state_, services_, sound_, this);
    request_ = requestForLoadedList(state_, mode, state_.sayWords);
    const auto open = openers_.value(int(Opener::Exercise));
    if (!open)
        return;
    open();
    hide();
}

// Adds one word to the current list, never to the previous one. The word reaches the list and its
// file only at the end, so leaving at any question before that keeps the list as it was loaded.
void SpellingScreen::addSpelling() {
    if (state_.usePrevious == WhichList::Previous) {
        services_.dialogs.message(
            QStringLiteral("You can't add to the list of previous spellings. Uncheck 'Previous "
                           "spellings' if you want to add the word to the current spelling list."),
            msg::Icon::Exclamation);
        return;
    }
    if (!namedWithFiles())
        return;
    // The list may be empty: the word is about to go into it.
    const auto loaded = list_.loadList();
    showSaveProblem(services_.dialogs, loaded.repair);
    if (loaded.problem != ListProblem::Empty)
        showListProblem(services_.dialogs, loaded.problem, loaded.which);
    // A hand-edited list may hold more than 50 words: it must not grow further either.
    if (state_.spellings.size() >= kMaxCurrentWords) {
        // With 49 words there is room for one more, making 50; at 50 or above the command stops
        // before asking for a word.
        services_.dialogs.message(
            QStringLiteral("The word file is full - you must delete a word first, or enter a new "
                           "set of words with the current list saved in the previous words file"),
            msg::Icon::Exclamation);
        return;
    }
    QString word;
    // Goes round again in one case: a sound file for the word exists and the user does not want to
    // use it. Other paths either return or leave the loop with a word to add.
    for (;;) {
        // No value means the entry was cancelled, or that no entry function is set; both end the
        // command.
        const std::optional<QString> entered = wordEntry_ ? wordEntry_() : std::nullopt;
        if (!entered)
            return;
        word = *entered;
        // Letter case is ignored here whatever the Case sensitive option says, so "March" is
        // refused when "march" is already listed.
        if (state_.spellings.contains(word, Qt::CaseInsensitive)) {
            services_.dialogs.message(QStringLiteral("This spelling already exists."),
                                      msg::Icon::Information);
            return;
        }
        if (state_.canRecord &&
            services_.dialogs.message(QStringLiteral("Do you want to record a sound for the "
                                                     "spelling?"),
                                      msg::Icon::Question, msg::YesNo,
                                      QStringLiteral("Record Sound?")) == msg::Button::Yes) {
            // An existing sound is not recorded over: the user either keeps it for this word or
            // enters a different word. A new recording is made only when no such file is found.
            const QString sound = list_.soundFile(word);
            if (!sound.isEmpty() && QFileInfo(sound).isFile()) {
                const msg::Button answer = services_.dialogs.message(
                    QStringLiteral("A sound file for '") + word +
                        QStringLiteral("' already exists. Do you want to use this sound? (If "
                                       "not, you will have to enter another word)."),
                    msg::Icon::Exclamation, msg::YesNo,
                    QStringLiteral("Sound File Already Exists"));
                if (answer != msg::Button::Yes)
                    continue;
            } else {
                recordWordSound(state_, services_, word, SoundKeeping::Kept, this);
            }
        }
        break;
    }
    // Added in memory first, because saveList writes the list from there.
    state_.spellings << word;
    showSaveProblem(services_.dialogs, list_.saveList().problem);
}

// The warning about previous spellings has just an OK button, so it informs and does not stop the
// command. Which list is affected follows from usePrevious.
void SpellingScreen::deleteSpelling() {
    if (state_.usePrevious == WhichList::Previous)
        services_.dialogs.message(
            QStringLiteral("This will delete a word from the list of previous spellings."),
            msg::Icon::Exclamation, msg::OkOnly, QStringLiteral("Take care!"));
    if (!namedWithFiles())
        return;
    loadShowingProblems();
    // Prepared for choosing a word to delete before it is shown. showList(true) returns how the
    // saving went, and that is reported straight away.
    wordPicker_.prepare(QStringLiteral("Choose the word to delete"), true);
    showSaveProblem(services_.dialogs, list_.showList(true));
}

// Looks through the loaded list and shows the words without a sound in a window of their own,
// which stays open beside this screen. The hourglass lasts until whichever return is taken.
void SpellingScreen::missingSounds() {
    BusyPointer busy;
    if (!state_.nameSelected) {
        showSelectFirst(services_.dialogs);
        return;
    }
    loadShowingProblems();
    if (state_.spellings.isEmpty())
        return;
    // One report at a time: an earlier one is closed before the new one is made, and closing it
    // also deletes it.
    if (missingReport_)
        missingReport_->close();
    auto* report = new WordPickerDialog(state_, services_, sound_, this);
    // The report is shown without waiting, so no code here is left to delete it; it has to free
    // itself on closing.
    report->setAttribute(Qt::WA_DeleteOnClose);
    report->setWindowTitle(QStringLiteral("These words have sounds missing:"));
    report->hideClickHint();
    report->setCancelShown(false);
    QStringList missing;
    for (const QString& word : std::as_const(state_.spellings)) {
        // A word counts as having a sound if either place has one: "word.wav" in the program
        // folder, or the file that soundFile names. The first is tried only for a bare name, so a
        // word that is not one never becomes part of that path.
        const QString own = list_.soundFile(word);
        const bool found =
            (datafile::isBareName(word) &&
             datafile::fileExists(state_.programFolder, word + QStringLiteral(".wav"))) ||
            (!own.isEmpty() && QFileInfo(own).isFile());
        if (!found)
            missing << word;
    }
    if (missing.isEmpty()) {
        services_.dialogs.message(
            QStringLiteral("There are no missing sounds in the current list."),
            msg::Icon::Information);
        // Closing is enough to free the unused report. missingReport_ was never pointed at it, so
        // nothing is left to clear.
        report->close();
        return;
    }
    report->setWords(missing);
    missingReport_ = report;
    report->show();
}

void SpellingScreen::download() {
    if (services_.dialogs.message(
            QStringLiteral("Are you sure you want to download spellings from the web now?"),
            msg::Icon::Question, msg::YesNo) != msg::Button::Yes)
        return;
    // Disabled until the pause is over, so that repeated choices do not open the page several
    // times.
    download_->setEnabled(false);
    openWithDesktop(services_.desktop, services_.dialogs, kSpellingListsPage);
    // The screen can be destroyed during the pause. The guarded pointer is then null, and
    // download_ is not touched any more.
    QPointer<SpellingScreen> self(this);
    services_.clock.pause(5);
    if (self)
        download_->setEnabled(true);
}

// The topic is kept in the shared state as well as passed to the shell, which opens the help over
// this screen.
void SpellingScreen::openHelpTopic(int topic) {
    state_.helpTopic = topic;
    shell_.openHelp(topic, this);
}

// leaving_ must be set before close: it spares the user the quit question and keeps onClosing from
// ending the program. The chooser is shown once this screen has been told to close.
void SpellingScreen::returnToMainMenu() {
    leaving_ = true;
    close();
    shell_.showChooser();
}

// Lets the picture buttons take presses again and has them redrawn at the next show or activation.
void SpellingScreen::runEnded() {
    resultsOpen_ = false;
    redrawButtons_ = true;
}

// Closes without a question and without ending the program, like returnToMainMenu, but opens
// nothing in its place.
void SpellingScreen::closeForGood() {
    leaving_ = true;
    close();
}

// A refusal leaves the screen as it is. No question is asked when a leave is already under way.
void SpellingScreen::exitCommand() {
    if (!leaving_ && !confirmQuit(services_.dialogs))
        return;
    done(QDialog::Accepted);
}

// Decides whether a close goes ahead: at once when leaving_ is set, otherwise only if the user
// confirms quitting.
bool SpellingScreen::closeRequested() {
    return leaving_ || confirmQuit(services_.dialogs);
}

void SpellingScreen::onClosing() {
    popup_->hide();
    if (missingReport_)
        missingReport_->close();
    // Copied and reset before use, so that a later close of the same screen starts from the normal
    // case and asks again.
    const bool leaving = leaving_;
    leaving_ = false;
    // A close that is not a planned leave means the user is quitting, and it ends the whole
    // program rather than this window alone.
    if (!leaving)
        services_.desktop.endProgram();
}
