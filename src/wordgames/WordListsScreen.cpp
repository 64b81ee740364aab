// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "WordListsScreen.h"

#include "AppState.h"
#include "ChildFont.h"
#include "ChosenFile.h"
#include "CommonMessages.h"
#include "Controls.h"
#include "NamesRegistry.h"
#include "PasswordGuard.h"
#include "PictureButton.h"
#include "PopupHelp.h"
#include "ProgramFolder.h"
#include "Scale.h"
#include "Services.h"
#include "SettingsFile.h"
#include "Shell.h"
#include "SoundPlayer.h"
#include "TextList.h"
#include "VocabularyChooser.h"
#include "VocabularyLists.h"
#include "WordEntryDialogs.h"
#include "WordList.h"
#include "WordListPickerDialog.h"

#include <QDir>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>

#include <algorithm>

namespace {

// Runs the start screen shared by Find the Word and Word Jumble, where a word list is chosen and
// edited, the options are set and the game is started. The menus and pictures write straight into
// the shared AppState, whose currentName and nameSelected tell the commands which list to work on.
// Begin and the word commands first check that a list is selected and its file exists; Begin then
// loads it and hands over to the game. The list and word menus can ask for a password before they
// open. leaving_ separates a move to another screen from the end of the program.
constexpr int kBeginSlot = 2;
// A slot number ties connectPictureButton, setupButton and drawButton to the same button, so all
// three calls for a button must pass the same one.
constexpr int kSelectSlot = 4;
const QColor kPurple(128, 0, 128);

// These two paths also serve as the on or off mark of an option: chooseCase and toggleOption
// compare a picture's path with them. An option picture must therefore be set only through these
// functions.
QString offPicture() {
    return QStringLiteral(":/pictures/option-off.svg");
}
QString onPicture() {
    return QStringLiteral(":/pictures/option-on.svg");
}

// The rectangle is in twips of the unscaled design. The tag carries the help text of the control,
// and an empty one gives it none; pictures get theirs through the "tag" property instead.
Label* placeLabel(Form& form, const QString& name, const QString& caption, QRect twips,
                  double points, const QColor& colour, Qt::Alignment align, const QString& tag) {
    auto* label =
        form.place(new Label(caption), name, twips.x(), twips.y(), twips.width(), twips.height());
    form.setDesignFont(label, QStringLiteral("Arial"), points, true);
    setColours(label, {}, colour);
    label->setAlignment(align);
    label->setWordWrap(true);
    label->setTag(tag);
    return label;
}

} // namespace

// Places the controls and builds the menus first, then resets the selection, scales the form and
// sets the pictures from the state. The later steps look up controls and menu entries made by the
// earlier ones, so the order matters.
WordListsScreen::WordListsScreen(AppState& state, Services& services, SoundPlayer& sound,
                                 Shell& shell, PasswordGuard* guard)
    : Form(QStringLiteral("wmspell"), 9480, 6510,
           Style{.frameless = false, .closeBox = true, .taskbarEntry = true}),
      state_(state), services_(services), sound_(sound), shell_(shell), guard_(guard) {
    setColours(this, QColor(255, 255, 224));

    title_ = placeLabel(*this, QStringLiteral("Label1"), QStringLiteral("Find the Word"),
                        {1305, 180, 6735, 615}, 18.75, QColor(255, 0, 0), Qt::AlignCenter,
                        QStringLiteral(" For groups of children to have the same words, enter "
                                       "the name as 'group' something eg group1, groupB etc"));
    placeLabel(*this, QStringLiteral("Label9"), QStringLiteral("The easy way to learn new words!"),
               {4980, 1050, 3735, 1005}, 15.75, QColor(0, 128, 0), Qt::AlignCenter, {});
    auto* picture = place(new Image, QStringLiteral("Image9"), 840, 1110, 3375, 2925);
    picture->setPicture(QStringLiteral(":/pictures/wordlists.svg"));
    picture->setProperty("tag", QStringLiteral(" Enter new words and hints (or make changes) by "
                                               "selecting 'Words' from the menu bar."));

    auto* firstLabel = placeLabel(
        *this, QStringLiteral("Label2"), QStringLiteral("Show first letter of word?"),
        {4665, 2490, 3615, 315}, 12, kPurple, Qt::AlignRight | Qt::AlignVCenter,
        QStringLiteral(" Makes the task much easier by filling in the first letter of the word."));
    firstLetter_ = place(new Image, QStringLiteral("Picture4"), 8490, 2430, 495, 480);
    auto* hintsLabel =
        placeLabel(*this, QStringLiteral("Label3"), QStringLiteral("Show hints?"),
                   {4680, 3525, 3615, 315}, 12, kPurple, Qt::AlignRight | Qt::AlignVCenter,
                   QStringLiteral("If selected, a hint is shown after 5 wrong letters."));
    hints_ = place(new Image, QStringLiteral("Picture5"), 8505, 3465, 495, 480);

    placeLabel(*this, QStringLiteral("Label8"), QStringLiteral("Upper Case"),
               {2160, 4470, 795, 525}, 9.75, kPurple, Qt::AlignCenter,
               QStringLiteral(" Play the game with all uppercase letters."));
    upper_ = place(new Image, QStringLiteral("Picture1"), 3000, 4530, 495, 495);
    placeLabel(*this, QStringLiteral("Label7"), QStringLiteral("Lower Case"),
               {6060, 4470, 795, 495}, 9.75, kPurple, Qt::AlignCenter,
               QStringLiteral(" Play the game with all lowercase letters."));
    lower_ = place(new Image, QStringLiteral("Picture3"), 6930, 4530, 495, 495);
    connect(upper_, &Image::clicked, this, [this] { chooseCase(true); });
    connect(lower_, &Image::clicked, this, [this] { chooseCase(false); });
    // The state's own flag is handed over by reference, so a click changes the option itself and
    // no copy has to be written back.
    connect(firstLetter_, &Image::clicked, this,
            [this] { toggleOption(firstLetter_, state_.showFirstLetter); });
    connect(hints_, &Image::clicked, this, [this] { toggleOption(hints_, state_.showHints); });

    select_ = place(new PictureBox, QStringLiteral("Picture2(4)"), 1785, 5625, 1800, 495);
    select_->setProperty("tag", QStringLiteral(" Enter new word lists by selecting  'Word Lists' "
                                               "from the menu bar. "));
    begin_ = place(new PictureBox, QStringLiteral("Picture2(2)"), 6075, 5610, 1800, 495);
    begin_->setProperty("tag", QStringLiteral(" Click here when you are ready to begin - you "
                                              "MUST choose a word list first. "));
    for (PictureBox* box : {select_, begin_}) {
        setDesignFont(box, QStringLiteral("Arial"), 9, true);
        box->setBackColour(QColor(192, 192, 192));
        box->setForeColour(kPurple);
    }
    connectPictureButton(state_, services_.desktop, kSelectSlot, select_,
                         [this] { selectWordList(); });
    connectPictureButton(state_, services_.desktop, kBeginSlot, begin_, [this] { begin(); });

    // The sources of the four option pictures.
    auto* off = place(new Image, QStringLiteral("Image1"), 0, 0, 480, 480);
    off->setPicture(offPicture());
    off->hide();
    auto* on = place(new Image, QStringLiteral("Image2"), 480, 0, 480, 480);
    on->setPicture(onPicture());
    on->hide();

    auto* balloon = placePopupBalloon(*this, 0, 0);
    new PopupHelp(*this, *balloon, state_);

    buildMenus();

    // Loading, in order.
    setWindowTitle(programTitle());
    // The screen starts with no list selected, whatever was chosen on an earlier visit, so Begin
    // and the word commands refuse until a list is picked or added.
    state_.nameSelected = false;
    state_.currentWordList.clear();
    scaleForm(*this, state_, services_.desktop);
    // The slot's caption and look must be set up before drawButton can paint it.
    setupButton(state_, kBeginSlot, QStringLiteral("Begin"), 2, QStringLiteral("center"),
                QStringLiteral("center"));
    drawButton(state_, kBeginSlot, *begin_);
    setupButton(state_, kSelectSlot, QStringLiteral("Select Word List"), 2,
                QStringLiteral("center"), QStringLiteral("center"));
    drawButton(state_, kSelectSlot, *select_);
    if (state_.activity == Activity::WordJumble)
        title_->setText(QStringLiteral("Word Jumble"));
    firstLetter_->setPicture(state_.showFirstLetter ? onPicture() : offPicture());
    hints_->setPicture(state_.showHints ? onPicture() : offPicture());
    // The number of words a game uses by default. begin() lowers it for a shorter list, and this
    // line restores it whenever the screen is built anew.
    state_.livesWordCount = 10;
    for (auto [label, box] : {std::pair{hintsLabel, hints_}, std::pair{firstLabel, firstLetter_}}) {
        const QRect r = designRect(label);
        // Lines up the middle of each label with its picture, 250 being about half the picture's
        // height of 480. For the first-letter row, 2430 - 157 + 250 puts the label at 2523.
        const int top = designRect(box).top() - r.height() / 2 + 250;
        moveControl(label, QRect(r.left(), top, r.width(), r.height()));
    }
    // Upper and lower are set as opposites, so exactly one of the two shows as on; chooseCase
    // keeps it that way.
    upper_->setPicture(state_.upperCase ? onPicture() : offPicture());
    lower_->setPicture(state_.upperCase ? offPicture() : onPicture());
    // Hides the help entry of the other game. The entry is found by its object name, so buildMenus
    // must have run and its names must match these; a name not found would give a null pointer
    // here.
    findChild<QAction*>(state_.activity == Activity::WordJumble ? QStringLiteral("manualview")
                                                                : QStringLiteral("wordjum"))
        ->setVisible(false);
    // Opened maximised: the window covers the display, less the caption and borders that the
    // design size allows for; the controls keep their scaled places.
    const QSize frame = QSize(toPixelsX(9480), toPixelsY(6510)) - size();
    setFixedSize(services_.desktop.displaySize() - frame);
    move(0, 0);
}

// Builds the menu bar with two small helpers that also name each menu and entry. The names matter
// beyond this method, since the constructor looks up help entries by them.
void WordListsScreen::buildMenus() {
    QMenuBar* bar = menuBar();
    auto add = [this](QMenu* menu, const QString& name, const QString& caption,
                      std::function<void()> command, bool checkable = false) {
        QAction* action = menu->addAction(caption);
        action->setObjectName(name);
        action->setCheckable(checkable);
        // Entries that carry a tick pass no command and are connected separately further down,
        // because their handlers need the new checked state, which this connection drops.
        if (command)
            connect(action, &QAction::triggered, this, [command] { command(); });
        return action;
    };
    auto addMenu = [bar](const QString& name, const QString& caption) {
        QMenu* menu = bar->addMenu(caption);
        menu->setObjectName(name);
        return menu;
    };

    QMenu* file = addMenu(QStringLiteral("filemnu"), QStringLiteral("&File"));
    add(file, QStringLiteral("about"), QStringLiteral("&About"), [this] { shell_.showAbout(); });
    add(file, QStringLiteral("other1"), QStringLiteral("&Other programs by the same author"),
        [this] { shell_.showOtherPrograms(this); });
    add(file, QStringLiteral("retmain"), QStringLiteral("&Return to main menu"),
        [this] { returnToMainMenu(); });
    add(file, QStringLiteral("exitprog"), QStringLiteral("E&xit"), [this] { exitCommand(); });

    listsMenu_ = addMenu(QStringLiteral("nammnu"), QStringLiteral("Word &Lists"));
    add(listsMenu_, QStringLiteral("addname"), QStringLiteral("&Add a new list"),
        [this] { addList(); });
    add(listsMenu_, QStringLiteral("delname"), QStringLiteral("&Delete a list"),
        [this] { deleteList(); });
    listsMenu_->addSeparator();
    vocabularies_ = add(listsMenu_, QStringLiteral("addvocab"),
                        QStringLiteral("Add lists from &installed vocabularies…"),
                        [this] { addInstalledVocabularies(); });
    add(listsMenu_, QStringLiteral("openvocab"),
        QStringLiteral("Add a list from a &vocabulary file…"), [this] { addVocabularyFile(); });
    add(listsMenu_, QStringLiteral("exportlist"),
        QStringLiteral("&Export the selected list as CSV…"), [this] { exportWordList(); });
    // The entry says why it is greyed when nothing is installed.
    listsMenu_->setToolTipsVisible(true);
    // Checked again each time the menu opens, so vocabularies installed or removed while the
    // screen is up are noticed.
    connect(listsMenu_, &QMenu::aboutToShow, this, [this] { updateVocabularyEntry(); });
    updateVocabularyEntry();

    wordsMenu_ = addMenu(QStringLiteral("spellmnu"), QStringLiteral("&Words"));
    add(wordsMenu_, QStringLiteral("newspellings"), QStringLiteral("Add &words to selected list"),
        [this] { addWords(); });
    add(wordsMenu_, QStringLiteral("addspelling"), QStringLiteral("&Add a word"),
        [this] { addWord(); });
    add(wordsMenu_, QStringLiteral("delspelling"), QStringLiteral("&Delete a word"),
        [this] { deleteWordCommand(); });
    add(wordsMenu_, QStringLiteral("amendentry"), QStringLiteral("A&mend an entry"),
        [this] { amendEntry(); });
    add(wordsMenu_, QStringLiteral("dispspellings"), QStringLiteral("Dis&play words"),
        [this] { displayWords(); });
    // Only these two menus are guarded. Both must exist by now, as the event filter installed here
    // compares clicks with both.
    guardMenu(listsMenu_);
    guardMenu(wordsMenu_);

    QMenu* options = addMenu(QStringLiteral("optionmnu"), QStringLiteral("&Options"));
    passprot_ =
        add(options, QStringLiteral("passprot"), QStringLiteral("&Password Protection"), [this] {
            // The opener is looked up at the click, not when the menu is built, because
            // setPasswordProtectionOpener supplies it later.
            if (openProtection_)
                openProtection_();
        });
    // Greyed until an opener is set.
    passprot_->setEnabled(false);
    QAction* sound = add(options, QStringLiteral("sndoff"), QStringLiteral("&Sound off"), {}, true);
    QAction* foreign = add(options, QStringLiteral("foreignchar"),
                           QStringLiteral("&Foreign language characters"), {}, true);
    QAction* letters = add(options, QStringLiteral("childletters"),
                           QStringLiteral("Letters as children &write them"), {}, true);
    // Ticked from the state before the handlers are connected: loading changes nothing.
    sound->setChecked(state_.soundOff);
    foreign->setChecked(state_.foreignCharacters);
    letters->setChecked(state_.childLetters);
    // This handler changes only the state; the two after it also write the settings at once and
    // tell the user when that fails.
    connect(sound, &QAction::triggered, this, [this](bool on) { state_.soundOff = on; });
    connect(foreign, &QAction::triggered, this, [this](bool on) {
        state_.foreignCharacters = on;
        if (!SettingsFile(state_).saveSettings())
            showSettingsUnwritten(services_.dialogs);
    });
    connect(letters, &QAction::triggered, this, [this](bool on) {
        state_.childLetters = on;
        if (!saveFontSetting(state_))
            showSettingsUnwritten(services_.dialogs);
    });

    QMenu* help = addMenu(QStringLiteral("helpmnu"), QStringLiteral("&Help"));
    QAction* popup =
        add(help, QStringLiteral("helpoff"), QStringLiteral("&Pop up help on"), {}, true);
    popup->setChecked(state_.popupHelpOn);
    connect(popup, &QAction::triggered, this, [this](bool on) {
        state_.popupHelpOn = on;
        shell_.setPopupHelpBox(on);
    });
    // Each entry pairs an object name with a help topic number and goes with the caption at the
    // same index, so the two arrays must keep the same order and length.
    const std::pair<const char*, int> topics[] = {
        {"masterword", 1}, {"manualview", 3}, {"wordjum", 4}};
    const QString captions[] = {QStringLiteral("&Overview"), QStringLiteral("&Find the Word"),
                                QStringLiteral("&Word Jumble")};
    for (int i = 0; i < 3; ++i) {
        // Copied out so that the handler captures the number by value; the array is gone by the
        // time the entry is clicked.
        const int topic = topics[i].second;
        add(help, QLatin1String(topics[i].first), captions[i], [this, topic] {
            state_.helpTopic = topic;
            shell_.openHelp(topic, this);
        });
    }
}

// Passing an empty function greys the menu entry again.
void WordListsScreen::setPasswordProtectionOpener(std::function<void()> opener) {
    openProtection_ = std::move(opener);
    passprot_->setEnabled(bool(openProtection_));
}

// --- The guarded menus ------------------------------------------------------------------------

bool WordListsScreen::menuNeedsPassword() const {
    // All three must hold: no right answer yet, protection switched on and a password stored.
    // Protection without a stored password asks nothing, since no answer could match.
    return !state_.passwordAccepted && state_.passwordProtected && !state_.storedPassword.isEmpty();
}

// Returns whether the menu may open, asking for the password if need be. A right answer is kept in
// the shared state, so the other guarded menu then opens without asking again.
bool WordListsScreen::passMenuGuard() {
    if (!menuNeedsPassword())
        return true;
    // Without a password dialog a protected menu stays shut rather than open unasked.
    if (!guard_ || !guard_->askPassword())
        return false;
    // Must be set before openGuardedMenu shows the menu: popup() emits aboutToShow, and the
    // handler in guardMenu would otherwise hide the menu and ask again.
    state_.passwordAccepted = true;
    return true;
}

void WordListsScreen::guardMenu(QMenu* menu) {
    // Clicks on the title are caught before the menu drops down (see eventFilter); a menu
    // reached from the keyboard is taken back at once and asked for in the same way.
    connect(menu, &QMenu::aboutToShow, this, [this, menu] {
        if (!menuNeedsPassword())
            return;
        // At aboutToShow the menu is not yet visible, so hiding it must wait until control is back
        // in the event loop. The timer is tied to this screen and does not fire once it is
        // destroyed.
        QTimer::singleShot(0, this, [this, menu] {
            menu->hide();
            openGuardedMenu(menu);
        });
    });
    // Runs once for each guarded menu, but Qt keeps a single entry for the same filter object, so
    // a click is not handled twice.
    menuBar()->installEventFilter(this);
}

// Opens the menu by hand under its title, as the click or key that asked for it has already been
// used up. After a wrong or cancelled password nothing opens.
void WordListsScreen::openGuardedMenu(QMenu* menu) {
    if (!passMenuGuard())
        return;
    QMenuBar* bar = menuBar();
    menu->popup(bar->mapToGlobal(bar->actionGeometry(menu->menuAction()).bottomLeft()));
}

bool WordListsScreen::eventFilter(QObject* watched, QEvent* event) {
    // When no password is needed, clicks go straight on to the menu bar and the menus open as
    // usual.
    if (watched == menuBar() && event->type() == QEvent::MouseButtonPress && menuNeedsPassword()) {
        const QPoint pos = static_cast<QMouseEvent*>(event)->position().toPoint();
        const QAction* action = menuBar()->actionAt(pos);
        for (QMenu* menu : {listsMenu_, wordsMenu_}) {
            // A click on another menu matches neither, and a click beside the titles gives a null
            // action; both fall through to the normal handling.
            if (menu && action == menu->menuAction()) {
                // Deferred so that the mouse press is finished before a password dialog starts its
                // own event loop. Returning true keeps the menu bar from dropping the menu down
                // itself.
                QTimer::singleShot(0, this, [this, menu] { openGuardedMenu(menu); });
                return true;
            }
        }
    }
    return Form::eventFilter(watched, event);
}

// --- Options ---------------------------------------------------------------------------------

void WordListsScreen::chooseCase(bool upper) {
    Image* chosen = upper ? upper_ : lower_;
    Image* other = upper ? lower_ : upper_;
    // Clicking the case already in use changes no picture and plays no sound.
    if (chosen->picture() == offPicture()) {
        chosen->setPicture(onPicture());
        other->setPicture(offPicture());
        sound_.playClick();
    }
    state_.upperCase = upper;
}

// The picture and the flag are flipped separately. They agree because the constructor sets the
// picture from the same flag, so code that changes one elsewhere must change the other too.
void WordListsScreen::toggleOption(Image* picture, bool& option) {
    picture->setPicture(picture->picture() == offPicture() ? onPicture() : offPicture());
    option = !option;
    sound_.playClick();
}

// --- Buttons ---------------------------------------------------------------------------------

void WordListsScreen::selectWordList() {
    // The registry reports its result through the shared state, so the title is read from there
    // afterwards, whether or not a name was picked.
    sound_.playClick();
    NamesRegistry registry(state_, services_);
    registry.setNamePicker(picker_);
    registry.pickName();
    showSelectionInTitle();
}

void WordListsScreen::showSelectionInTitle() {
    setWindowTitle(state_.nameSelected
                       ? programTitle() + QStringLiteral(" :  ") + state_.currentName
                       : programTitle());
}

// Checks the selection and the file, then loads the list and opens the game. The screen closes
// only after a successful hand-over; in the other cases it stays open with the list still
// selected.
void WordListsScreen::begin() {
    enterProgramFolder(state_);
    if (!state_.nameSelected) {
        services_.dialogs.message(QStringLiteral("You must choose a name first!"));
        return;
    }
    // Tested before loading so that a missing file gets its own message instead of the general
    // read error.
    if (!fileExists(state_, wordListFile(state_.currentName))) {
        showMissingFile();
        return;
    }
    // The game is built while the click plays; a message waits for the click.
    bool handedOver = false;
    // The callback captures local variables by reference and handedOver is read right after the
    // call, so it has to run before playClickThen returns.
    sound_.playClickThen([&](Dialogs& dialogs) {
        const int count = readWordList(state_, dialogs).list.count();
        // Zero stands for an empty list as well as an unreadable one; readWordList has its own
        // messages for these, so nothing is added here.
        if (count == 0)
            return;
        // A list of 6 words against the default of 10 shows the notice and sets the game to 6
        // words; a list of 10 or more leaves the number alone.
        if (count < state_.livesWordCount) {
            dialogs.message(QStringLiteral("There are only ") + QString::number(count) +
                                QStringLiteral(" words in this file!"),
                            msg::Icon::Exclamation, msg::OkOnly,
                            QStringLiteral("The game will use all these words."));
            state_.livesWordCount = count;
        }
        if (!openGame_)
            return; // no game screen to hand over to: the list stays loaded here
        openGame_();
        handedOver = true;
    });
    if (!handedOver)
        return;
    // Set before done() so that closing neither asks about quitting nor ends the program while the
    // game screen is taking over.
    leaving_ = true;
    done(QDialog::Accepted);
}

// --- Menu "File" and closing -----------------------------------------------------------------

void WordListsScreen::returnToMainMenu() {
    // Marks the closing as a move to another screen; the chooser is shown once this screen is
    // done.
    leaving_ = true;
    done(QDialog::Accepted);
    shell_.showChooser();
}

// Asks through closeRequested and leaves leaving_ false, so that onClosing ends the program.
void WordListsScreen::exitCommand() {
    if (closeRequested())
        done(QDialog::Rejected);
}

// A planned move to another screen closes without a question; any other closing needs the user's
// consent.
bool WordListsScreen::closeRequested() {
    if (leaving_)
        return true;
    return confirmQuit(services_.dialogs);
}

void WordListsScreen::onClosing() {
    // Without the test, going to the game or back to the chooser would end the whole program.
    if (!leaving_)
        services_.desktop.endProgram();
}

// --- Menu "Word Lists" -----------------------------------------------------------------------

void WordListsScreen::addList() {
    NamesRegistry registry(state_, services_);
    registry.setNamePicker(picker_);
    registry.addName();
    showSelectionInTitle();
}

// The title is set again from the state afterwards, so it loses the name if the deletion has
// cleared nameSelected.
void WordListsScreen::deleteList() {
    NamesRegistry registry(state_, services_);
    registry.setNamePicker(picker_);
    registry.startDeleteName();
    showSelectionInTitle();
}

// --- Menu "Words" ----------------------------------------------------------------------------

void WordListsScreen::showMissingFile() {
    services_.dialogs.message(
        QStringLiteral("The word file for this person is missing! Restart the program and try "
                       "again. If the problem persists, you may have to delete this name and "
                       "install it again."),
        msg::Icon::Stop, msg::OkOnly, QStringLiteral("Error!"));
}

// The common check in front of the word commands and the export. It shows the message for
// whichever condition fails, so callers simply return on false.
bool WordListsScreen::listReady() {
    if (!state_.nameSelected) {
        showSelectFirst(services_.dialogs);
        return false;
    }
    if (!fileExists(state_, wordListFile(state_.currentName))) {
        showMissingFile();
        return false;
    }
    return true;
}

// Nothing is loaded here, unlike in the other word commands; the dialog works from the state it is
// given.
void WordListsScreen::addWords() {
    if (!listReady())
        return;
    WordBatchDialog dialog(state_, services_, this);
    dialog.showModal();
}

// Loads the whole list, adds one entry and writes the whole list back. The file is read again each
// time, so the entry joins what is stored now and not what an earlier command left in memory.
void WordListsScreen::addWord() {
    if (!listReady())
        return;
    // An empty list is a normal start for a first word, so its message is suppressed; a read
    // failure is still reported and kept apart from it.
    const bool readFailed =
        readWordList(state_, services_.dialogs, ReadOptions{.quietWhenEmpty = true}).readFailed;
    WordList& list = state_.currentWordList;
    // The file is damaged, not empty: writing now would replace it with the new word.
    if (readFailed)
        return;
    // The limit is checked before the dialog opens, so that nobody types a word that cannot be
    // stored.
    if (list.count() >= WordList::kMaxEntries) {
        services_.dialogs.message(
            QStringLiteral("The word file is full - you must delete a word first."),
            msg::Icon::Exclamation);
    } else {
        // The dialog runs its own event loop, during which this screen may go away. self is
        // therefore tested first, before list or state_ is used again.
        QPointer<WordListsScreen> self(this);
        WordHintDialog dialog(state_, services_, this);
        dialog.showModal();
        if (!self || dialog.result() != QDialog::Accepted)
            return;
        list.append(dialog.acceptedWord(), dialog.acceptedHint());
        // The result is not needed, as writeWordList shows its own message when the disk refuses.
        writeWordList(state_, services_.dialogs);
    }
}

void WordListsScreen::deleteWordCommand() {
    if (!listReady())
        return;
    // Loaded afresh so that the picker works on what the file holds. If this leaves no entries,
    // showWordListPicker returns at once and only the message from loading is seen.
    readWordList(state_, services_.dialogs);
    showWordListPicker(state_, services_, sound_, WordListPickerUse::Delete, this);
}

void WordListsScreen::amendEntry() {
    if (!listReady())
        return;
    readWordList(state_, services_.dialogs);
    showWordListPicker(state_, services_, sound_, WordListPickerUse::Amend, this);
}

void WordListsScreen::displayWords() {
    if (!listReady())
        return;
    readWordList(state_, services_.dialogs);
    showWordListPicker(state_, services_, sound_, WordListPickerUse::Display, this);
}

// --- Vocabularies and export ----------------------------------------------------------------

namespace {

// Looks only for file names ending in .kvtml and stops at the first folder that has one. The files
// are not opened, so true does not promise that a usable vocabulary is found;
// addInstalledVocabularies checks that. A folder that does not exist counts as empty.
bool anyVocabularyInstalled() {
    const QStringList folders = kvtml::vocabularyFolders();
    return std::any_of(folders.begin(), folders.end(), [](const QString& folder) {
        return !QDir(folder).entryList({QStringLiteral("*.kvtml")}, QDir::Files).isEmpty();
    });
}

} // namespace

// Sets the enabled state, the caption and the tool tip together, so that the entry and its
// explanation cannot disagree.
void WordListsScreen::updateVocabularyEntry() {
    const bool any = anyVocabularyInstalled();
    vocabularies_->setEnabled(any);
    vocabularies_->setText(any ? QStringLiteral("Add lists from &installed vocabularies…")
                               : QStringLiteral("Add lists from installed vocabularies (none "
                                                "installed)"));
    vocabularies_->setToolTip(any ? QString()
                                  : QStringLiteral("The package kdeedu-kvtml-data installs "
                                                   "vocabularies of animals, fruits, sports and "
                                                   "more."));
}

void WordListsScreen::addInstalledVocabularies() {
    const QList<kvtml::Installed> installed = kvtml::installedVocabularies();
    // Can happen although the entry was enabled, since enabling it only looked at file names.
    if (installed.isEmpty()) {
        services_.dialogs.message(QStringLiteral("No vocabularies with words and descriptions are "
                                                 "installed."),
                                  msg::Icon::Information);
        updateVocabularyEntry();
        return;
    }
    QPointer<WordListsScreen> self(this);
    VocabularyChooser chooser(installed, this);
    // Sized like the screen's menus, which follow the display's size.
    chooser.setFont(menuBar()->font());
    // A cancelled chooser and a screen destroyed while the chooser was open both end here, before
    // any member is used.
    if (chooser.exec() != QDialog::Accepted || !self)
        return;
    addVocabularies(chooser.chosenPaths());
}

void WordListsScreen::addVocabularyFile() {
    const QString path = services_.dialogs.openFile(QStringLiteral("Vocabulary files (*.kvtml)"),
                                                    QStringLiteral("Open"), QDir::homePath());
    // Done as soon as the file dialog returns, even after a cancel, and before any list file is
    // written.
    enterProgramFolder(state_);
    if (!path.isEmpty())
        addVocabularies({path});
}

// Tries each path in turn and reports on all of them in a single message, so one bad file does not
// stop the others.
void WordListsScreen::addVocabularies(const QStringList& paths) {
    if (paths.isEmpty())
        return;
    QList<VocabularyListAdded> added;
    for (const QString& path : paths)
        added << addVocabularyList(state_, services_, path);
    // The information icon needs a full success: one vocabulary that was refused, had entries
    // skipped or ran past the limit turns it into a warning for the whole batch.
    const bool allAdded = std::all_of(added.begin(), added.end(), [](const auto& a) {
        return a.outcome == VocabularyOutcome::Added && a.skipped.isEmpty() && a.beyondLimit == 0;
    });
    services_.dialogs.message(vocabularyReport(added),
                              allAdded ? msg::Icon::Information : msg::Icon::Exclamation);
    // The list just made is the one a parent wants to play next.
    for (auto a = added.crbegin(); a != added.crend(); ++a) {
        // The search runs from the end, so the last success is selected: if A and B were added and
        // C failed, B becomes the current list. Only its name is set here; its words are loaded by
        // the next command that needs them.
        if (a->outcome != VocabularyOutcome::Added)
            continue;
        state_.currentName = a->name;
        state_.nameSelected = true;
        showSelectionInTitle();
        break;
    }
}

void WordListsScreen::exportWordList() {
    if (!listReady())
        return;
    // Exports what is stored in the file, not what happens to be in memory.
    const LoadResult read = readWordList(state_, services_.dialogs);
    const WordList& list = read.list;
    // Stops before the save dialog, so an unreadable or empty list cannot produce an empty CSV
    // file.
    if (read.readFailed || list.count() == 0)
        return;
    const QString path = services_.dialogs.saveFile(
        QStringLiteral("CSV files (*.csv)"), QStringLiteral("Export word list"),
        QDir::home().filePath(state_.currentName + QStringLiteral(".csv")));
    enterProgramFolder(state_);
    if (path.isEmpty())
        return;
    // The failure message below names this path, the one actually written to, rather than the one
    // the dialog returned.
    const QString target = chosenfile::withEnding(path, QStringLiteral(".csv"));
    QList<ListEntry> entries;
    // Words and hints are parallel lists, and the same index in both makes one row.
    for (int i = 0; i < list.count(); ++i)
        entries << ListEntry{list.words.at(i), list.hints.at(i)};
    if (!chosenfile::write(target, textlist::writeWordHintCsv(entries)))
        services_.dialogs.message(QStringLiteral("The word list could not be saved as ") + target +
                                      QStringLiteral("."),
                                  msg::Icon::Exclamation);
}
