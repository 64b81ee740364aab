// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppServices.h"

#include "About.h"
#include "AppState.h"
#include "CharacterPalette.h"
#include "ChildFont.h"
#include "ChooserScreen.h"
#include "DataFile.h"
#include "EspeakSynthesizer.h"
#include "ExerciseScreen.h"
#include "FindTheWordScreen.h"
#include "HelpViewer.h"
#include "HistoryStore.h"
#include "InstanceLock.h"
#include "MatchingScreen.h"
#include "Misspellings.h"
#include "NamePickerDialog.h"
#include "NamesRegistry.h"
#include "OptionsScreen.h"
#include "PasswordDialog.h"
#include "PasswordScreen.h"
#include "ProgramFolder.h"
#include "PulseAudioOut.h"
#include "PulseWaveDevice.h"
#include "QtPrinter.h"
#include "QtServices.h"
#include "QuizScreen.h"
#include "RuleScreens.h"
#include "RunningCopy.h"
#include "Services.h"
#include "SettingsFile.h"
#include "Shell.h"
#include "SoundPlayer.h"
#include "SpeechSetting.h"
#include "SpellingList.h"
#include "SpellingScreen.h"
#include "TitleScreen.h"
#include "WeeklyListScreen.h"
#include "WordEntryDialog.h"
#include "WordGameScreen.h"
#include "WordJumbleScreen.h"
#include "WordListsScreen.h"
#include "WordPickerDialog.h"
#include "X11Keyboard.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPointer>

#include <cstdio>
#include <memory>

bool refuseSecondCopy(InstanceLock& lock, Dialogs& dialogs,
                      const std::function<bool()>& reachRunningCopy) {
    if (lock.acquire())
        return false;
    if (reachRunningCopy && reachRunningCopy())
        return true;
    dialogs.message(QStringLiteral("Tarnwick's Spelling and Word Games is already running. "),
                    msg::Icon::Exclamation);
    return true;
}

void startProgramState(AppState& state) {
    enterProgramFolder(state);
    // A save cut short (a crash, a power cut) leaves its temporary file behind. Only this
    // copy of the program can be saving now, so what is there is stale.
    datafile::removeStaleTemporaries(state.programFolder);
    // Nor can a weekly list be open: sounds its save left pending are the saved list's.
    SpellingList::adoptEveryonesPendingSounds(state.programFolder);
    state.soundOff = false;
    state.printCertificate = false;
    state.soundQuality = 0;
    state.foreignCharacters = false;
    state.spellingPreference = 0;
    SettingsFile(state).loadSettings();
    loadSpeechSetting(state);
    loadFontSetting(state);
}

std::function<void(int activity)> activityLoader(AppState& state, Services& services,
                                                 WordSoundLookup& lookup) {
    return [&state, &services, &lookup](int activity) {
        NamesRegistry registry(state, services);
        NamesRegistry::loadNamesOrOfferEmpty(registry, services.dialogs);
        if (activity == 1)
            SpellingList(state, services, lookup).renameOldListFiles();
    };
}

namespace {

/// The special characters of a spelling run: a palette beside the exercise that types into
/// its answer box, made once per run.
void openAnswerPalette(AppState& state, Services& services, QWidget* run, QLineEdit* answer) {
    auto* palette = run->findChild<CharacterPalette*>(QStringLiteral("addword"));
    if (!palette) {
        palette = new CharacterPalette(state, services, run);
        QObject::connect(palette, &CharacterPalette::characterChosen, answer, [answer](QChar c) {
            if (answer->isEnabled() && !answer->isReadOnly()) {
                answer->insert(QString(c));
                answer->setFocus();
            }
        });
    }
    palette->show();
    palette->raise();
}

/// The shell as the activity screens see it: the chooser and the help viewer.
class ProgramShell : public Shell {
  public:
    ProgramShell(AppState& state, Services& services) : state_(state), services_(services) {}
    void setChooser(ChooserScreen* chooser) { chooser_ = chooser; }
    void openHelp(int topic, QWidget* over) override { ::openHelp(state_, services_, topic, over); }
    void showChooser() override {
        if (chooser_)
            chooser_->showAgain();
    }
    void setPopupHelpBox(bool on) override {
        if (chooser_)
            chooser_->setPopupHelpBox(on);
    }
    void showAbout() override { ::showAbout(services_.dialogs); }
    void showOtherPrograms(QWidget*) override {
        OtherProgramsScreen screen(state_, services_);
        screen.showModal();
    }

  private:
    AppState& state_;
    Services& services_;
    ChooserScreen* chooser_ = nullptr;
};

/// The program's map: each hand-over from one screen to the next is one method here.
class Program : public QObject {
  public:
    Program(AppState& state, Services& services, SoundPlayer& sound, HistoryStore& history)
        : state_(state), services_(services), sound_(sound), history_(history),
          shell_(state, services), guard_(state, services) {}

    ~Program() override {
        shell_.setChooser(nullptr);
        delete wordLists_;
        spelling_.reset();
        chooser_.reset();
        title_.reset();
    }

    /// The title screen, which hands over to the chooser.
    void showTitle() {
        title_ =
            std::make_unique<TitleScreen>(state_, services_, sound_, [this] { openChooser(); });
        title_->show();
    }

    /// Brings the program's front window up, for a later start with the same data folder.
    void bringToFront() {
        QWidget* front = QApplication::activeModalWidget();
        if (!front)
            front = QApplication::activeWindow();
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (auto it = windows.begin(); !front && it != windows.end(); ++it)
            if ((*it)->isVisible() && !((*it)->windowType() & (Qt::Popup | Qt::ToolTip)))
                front = *it;
        if (!front)
            return;
        if (front->isMinimized())
            front->showNormal();
        front->raise();
        front->activateWindow();
    }

  private:
    /// Title screen to chooser.
    void openChooser() {
        chooser_ = std::make_unique<ChooserScreen>(state_, services_, sound_);
        chooser_->setActivityLoader(activityLoader(state_, services_, sound_));
        chooser_->setActivityOpener(1, [this] { openSpelling(); });
        // Both word games begin on the word lists screen.
        chooser_->setActivityOpener(2, [this] { openWordLists(); });
        chooser_->setActivityOpener(3, [this] { openWordLists(); });
        shell_.setChooser(chooser_.get());
        chooser_->setHelpOpener([this](int topic) { shell_.openHelp(topic, chooser_.get()); });
        chooser_->show();
        // The title screen is done for good; free it once its own tick has returned.
        title_.release()->deleteLater();
    }

    /// Chooser to the spelling screen. The last one closed when it returned to the chooser.
    void openSpelling() {
        spelling_ = std::make_unique<SpellingScreen>(state_, services_, sound_, shell_, &guard_);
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
                openRuleScreen(state_, services_, entry, screen);
            });
        screen->setOpener(O::Misspellings, [this, screen] { openMisspellings(screen); });
        screen->setOpener(O::Quiz, [this, screen] { openQuiz(state_, services_, screen); });
        screen->setHistory(&history_);
        screen->show();
    }

    /// Spelling screen to an exercise run, with its special-characters palette.
    void openExercise(SpellingScreen* screen) {
        ExerciseScreen* run = openSpellingExercise(screen->exerciseRequest(), state_, services_,
                                                   sound_, shell_, screen);
        if (run)
            run->setSpecialCharactersOpener([this, run](QLineEdit* answer) {
                openAnswerPalette(state_, services_, run, answer);
            });
    }

    /// Spelling screen to the list of common misspellings.
    void openMisspellings(SpellingScreen* screen) {
        const QStringList words = loadMisspelledWords(state_, services_.dialogs);
        if (words.isEmpty())
            return;
        WordPickerDialog picker(state_, services_, sound_, screen);
        picker.setWindowTitle(WordPickerDialog::kMisspellingsTitle);
        picker.setWords(words);
        picker.setCancelShown(false);
        picker.hideClickHint();
        picker.showModal();
    }

    /// Chooser to the word lists screen, where both word games begin; it goes when it closes.
    void openWordLists() {
        wordLists_ = new WordListsScreen(state_, services_, sound_, shell_, &guard_);
        QObject::connect(wordLists_, &Form::closed, wordLists_, &QObject::deleteLater);
        listPicker_ = std::make_unique<DialogNamePicker>(state_, services_, sound_, wordLists_);
        wordLists_->setNamePicker(listPicker_.get());
        wordLists_->setPasswordProtectionOpener(
            [this] { openPasswordProtection(state_, services_, wordLists_); });
        if (state_.activity != Activity::Spelling)
            wordLists_->setGameOpener([this, activity = state_.activity] { openGame(activity); });
        wordLists_->show();
    }

    /// Word lists screen to the game of the activity chosen.
    void openGame(Activity activity) {
        WordGameScreen* game = nullptr;
        if (activity == Activity::FindTheWord)
            game = openFindTheWord(state_, services_, sound_, shell_, wordLists_);
        else
            game = openWordJumble(state_, services_, sound_, shell_, wordLists_);
        game->setPasswordGuard(&guard_);
        game->setBonusGameRunner([this, game] { openBonusGame(game); });
    }

    /// A game that earned it to the bonus game.
    void openBonusGame(WordGameScreen* game) { runMatchingGame(state_, services_, game); }

    AppState& state_;
    Services& services_;
    SoundPlayer& sound_;
    HistoryStore& history_;
    ProgramShell shell_;
    PasswordDialogGuard guard_;
    std::unique_ptr<TitleScreen> title_;
    std::unique_ptr<ChooserScreen> chooser_;
    std::unique_ptr<SpellingScreen> spelling_;
    QPointer<WordListsScreen> wordLists_;
    std::unique_ptr<DialogNamePicker> listPicker_;
};

} // namespace

int runProgram(QApplication& app, const QString& dataFolder) {
    // Screens hand over to each other by hiding and showing; only an explicit end quits.
    app.setQuitOnLastWindowClosed(false);
    AppState state;
    const QString ownFolder = QCoreApplication::applicationDirPath();
    const ProgramFolderPlace place =
        dataFolder.isEmpty()
            ? chooseProgramFolder(ownFolder, isWritableFolder(ownFolder), userDataFolder())
            : chosenProgramFolder(ownFolder, dataFolder);
    state.programFolder = place.folder;
    QtDialogs dialogs;

    // The lock lives in the program folder, so the folder comes first; the seeding waits
    // for the lock, so two copies started at once never copy over each other.
    if (!place.shippedData.isEmpty() || !dataFolder.isEmpty())
        makeProgramFolder(place.folder);
    if (!dataFolder.isEmpty() && !isWritableFolder(place.folder)) {
        std::fprintf(stderr, "tarnwick: the data folder %s cannot be made or written.\n",
                     qPrintable(QDir::toNativeSeparators(place.folder)));
        return 1;
    }
    InstanceLock lock(state.programFolder);
    if (refuseSecondCopy(lock, dialogs, [&] { return runningcopy::askToShow(place.folder); }))
        return 0;
    RunningCopyServer door(place.folder);
    door.listen();
    if (!place.shippedData.isEmpty())
        seedProgramFolder(place.folder, place.shippedData);

    QtClock clock;
    QtDesktop desktop;
    X11Keyboard keyboard;
    PulseAudioOut audio;
    PulseWaveDevice wave;
    Random random;
    QtPrinter printer;
    EspeakSynthesizer speech(audio);
    Services services{dialogs, clock, desktop, keyboard, audio, random, wave, printer, speech};
    SoundPlayer sound(state, services);

    startProgramState(state);

    // Every finished spelling run is recorded here; the date names a damaged file put aside.
    HistoryStore history(state.programFolder, clock.now().date());
    Program program(state, services, sound, history);
    QObject::connect(&door, &RunningCopyServer::showRequested, &program, &Program::bringToFront);
    program.showTitle();
    return app.exec();
}
