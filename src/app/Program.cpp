// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Program.h"

#include "About.h"
#include "AppServices.h"
#include "CharacterPalette.h"
#include "ChooserScreen.h"
#include "ExerciseScreen.h"
#include "FindTheWordScreen.h"
#include "HelpViewer.h"
#include "HistoryStore.h"
#include "MatchingScreen.h"
#include "Misspellings.h"
#include "NamePickerDialog.h"
#include "OptionsScreen.h"
#include "PasswordScreen.h"
#include "QuizScreen.h"
#include "RuleScreens.h"
#include "Services.h"
#include "SoundPlayer.h"
#include "SpellingScreen.h"
#include "TitleScreen.h"
#include "WeeklyListScreen.h"
#include "WordEntryDialog.h"
#include "WordGameScreen.h"
#include "WordJumbleScreen.h"
#include "WordListsScreen.h"
#include "WordPickerDialog.h"

#include <QApplication>
#include <QLineEdit>

namespace {

/// The special characters of a spelling run: a palette beside the exercise that types into
/// its answer box, made once per run.
void openAnswerPalette(AppState& state, Services& services, QWidget* run, QLineEdit* answer) {
    // The palette is made as a child of the run, so a later call finds it again by its object
    // name, and it is deleted together with the run.
    auto* palette = run->findChild<CharacterPalette*>(QStringLiteral("addword"));
    if (!palette) {
        palette = new CharacterPalette(state, services, run);
        // Connected only when the palette is new: connecting at each call would insert a pressed
        // letter several times. With the answer box as context object, the connection ends when
        // the box is deleted.
        QObject::connect(palette, &CharacterPalette::characterChosen, answer, [answer](QChar c) {
            // A locked answer box ignores the press. Otherwise the letter goes in at the cursor,
            // replacing any selected text, and the box gets the focus back so that typing can go
            // on.
            if (answer->isEnabled() && !answer->isReadOnly()) {
                answer->insert(QString(c));
                answer->setFocus();
            }
        });
    }
    palette->show();
    palette->raise();
}

} // namespace

void ProgramShell::openHelp(int topic, QWidget* over) {
    ::openHelp(state_, services_, topic, over);
}

// The chooser pointer is null until Program::openChooser() sets it and again once ~Program() has
// cleared it; the call then does nothing.
void ProgramShell::showChooser() {
    if (chooser_)
        chooser_->showAgain();
}

void ProgramShell::setPopupHelpBox(bool on) {
    if (chooser_)
        chooser_->setPopupHelpBox(on);
}

void ProgramShell::showAbout() {
    ::showAbout(services_.dialogs);
}

// The window passed in is not used, so callers may give null.
void ProgramShell::showOtherPrograms(QWidget*) {
    OtherProgramsScreen screen(state_, services_);
    screen.showModal();
}

Program::Program(AppState& state, Services& services, SoundPlayer& sound, HistoryStore& history)
    : state_(state), services_(services), sound_(sound), history_(history), shell_(state, services),
      guard_(state, services) {}

Program::~Program() {
    // The shell holds a plain pointer to the chooser. It is cleared first, so that a screen
    // calling the shell while it is torn down cannot reach a deleted chooser.
    shell_.setChooser(nullptr);
    // Null when the screen has already deleted itself after closing, and deleting null does
    // nothing.
    delete wordLists_;
    spelling_.reset();
    chooser_.reset();
    title_.reset();
}

void Program::showTitle() {
    title_ = std::make_unique<TitleScreen>(state_, services_, sound_, [this] { openChooser(); });
    title_->show();
}

void Program::bringToFront() {
    // A modal window blocks the others, so it is preferred to the active one: it is where the user
    // has to answer first.
    QWidget* front = QApplication::activeModalWidget();
    if (!front)
        front = QApplication::activeWindow();
    const QWidgetList windows = QApplication::topLevelWidgets();
    for (auto it = windows.begin(); !front && it != windows.end(); ++it)
        if ((*it)->isVisible() && !((*it)->windowType() & (Qt::Popup | Qt::ToolTip)))
            front = *it;
    if (!front)
        return;
    // Raising alone does not restore a minimized window.
    if (front->isMinimized())
        front->showNormal();
    front->raise();
    front->activateWindow();
}

// Called from the title screen's own last tick. It needs title_ to be set, since its last step
// calls through that pointer, and leaves it null, so it can run once for each showTitle().
void Program::openChooser() {
    chooser_ = std::make_unique<ChooserScreen>(state_, services_, sound_);
    chooser_->setActivityLoader(activityLoader(state_, services_, sound_));
    chooser_->setActivityOpener(1, [this] { openSpelling(); });
    // Both word games begin on the word lists screen.
    chooser_->setActivityOpener(2, [this] { openWordLists(); });
    // The same opener serves both games; openWordLists() tells them apart by state_.activity.
    chooser_->setActivityOpener(3, [this] { openWordLists(); });
    shell_.setChooser(chooser_.get());
    chooser_->setHelpOpener([this](int topic) { shell_.openHelp(topic, chooser_.get()); });
    chooser_->show();
    // The title screen is done for good; free it once its own tick has returned.
    title_.release()->deleteLater();
}

void Program::openSpelling() {
    // The new screen is complete before the assignment deletes the previous one.
    spelling_ = std::make_unique<SpellingScreen>(state_, services_, sound_, shell_, &guard_);
    // The openers below capture this plain pointer. They are stored in the screen they point to,
    // so they keep to their own screen even after spelling_ holds another.
    SpellingScreen* screen = spelling_.get();
    using O = SpellingScreen::Opener;
    screen->setOpener(O::Exercise, [this, screen] { openExercise(screen); });
    screen->setOpener(O::WeeklyList, [this, screen] {
        startWeeklyList(state_, services_, sound_, shell_, screen);
    });
    screen->setWordEntry([this, screen] { return enterWord(state_, services_, screen); });
    screen->setOpener(O::Options, [this] {
        OptionsScreen options(state_, services_);
        options.showModal();
    });
    screen->setOpener(O::PasswordProtection,
                      [this, screen] { openPasswordProtection(state_, services_, screen); });
    screen->setOpener(O::OtherPrograms, [this] { shell_.showOtherPrograms(nullptr); });
    screen->setOpener(O::About, [this] { showAbout(services_.dialogs); });
    const std::pair<O, const char*> rules[] = {{O::Plurals, "&Plurals"},
                                               {O::Prefixes, "Pre&fixes"},
                                               {O::Suffixes, "&Suffixes"},
                                               {O::WordEndings1, "Word endings &1"},
                                               {O::WordEndings2, "Word endings &2"}};
    for (const auto& [which, caption] : rules)
        screen->setOpener(which, [this, screen, entry = QString::fromLatin1(caption)] {
            // The table is local and gone when a menu entry is used, so each opener keeps its own
            // copy of the caption. The ampersand stays in the text: Plurals passes "&Plurals".
            openRuleScreen(state_, services_, entry, screen);
        });
    screen->setOpener(O::Misspellings, [this, screen] { openMisspellings(screen); });
    screen->setOpener(O::Quiz, [this, screen] { openQuiz(state_, services_, screen); });
    screen->setHistory(&history_);
    screen->show();
}

void Program::openExercise(SpellingScreen* screen) {
    ExerciseScreen* run =
        openSpellingExercise(screen->exerciseRequest(), state_, services_, sound_, shell_, screen);
    // There may be no run to show, and then there is nothing to attach the palette to.
    if (run)
        run->setSpecialCharactersOpener(
            [this, run](QLineEdit* answer) { openAnswerPalette(state_, services_, run, answer); });
}

void Program::openMisspellings(SpellingScreen* screen) {
    const QStringList words = loadMisspelledWords(state_, services_.dialogs);
    // With no words to show, the picker is not opened at all.
    if (words.isEmpty())
        return;
    WordPickerDialog picker(state_, services_, sound_, screen);
    picker.setWindowTitle(WordPickerDialog::kMisspellingsTitle);
    picker.setWords(words);
    picker.setCancelShown(false);
    picker.hideClickHint();
    picker.showModal();
}

void Program::openWordLists() {
    // The screen owns itself and is deleted after closing. wordLists_ is a QPointer, so it turns
    // null at that moment instead of dangling.
    wordLists_ = new WordListsScreen(state_, services_, sound_, shell_, &guard_);
    wordLists_->deleteAfterClosing();
    // The screen is only lent the picker, which stays owned here. It is replaced at the next
    // opening, after the new screen has been made.
    listPicker_ = std::make_unique<DialogNamePicker>(state_, services_, sound_, wordLists_);
    wordLists_->setNamePicker(listPicker_.get());
    wordLists_->setPasswordProtectionOpener(
        [this] { openPasswordProtection(state_, services_, wordLists_); });
    // The activity is copied when the screen opens, so the game started later is the one chosen
    // then, even if state_.activity has changed since. For Spelling no game is attached.
    if (state_.activity != Activity::Spelling)
        wordLists_->setGameOpener([this, activity = state_.activity] { openGame(activity); });
    wordLists_->show();
}

// Any activity other than Find the Word opens Word Jumble.
void Program::openGame(Activity activity) {
    WordGameScreen* game = nullptr;
    if (activity == Activity::FindTheWord)
        game = openFindTheWord(state_, services_, sound_, shell_, wordLists_);
    else
        game = openWordJumble(state_, services_, sound_, shell_, wordLists_);
    // The same guard object is handed to the spelling, word lists and game screens, so they share
    // its state.
    game->setPasswordGuard(&guard_);
    game->setBonusGameRunner([this, game] { openBonusGame(game); });
}

void Program::openBonusGame(WordGameScreen* game) {
    runMatchingGame(state_, services_, game);
}

// Defined here and not in the header because reading the QPointer needs the full WordListsScreen
// type, which the header only declares.
WordListsScreen* Program::wordListsScreen() const {
    return wordLists_;
}
