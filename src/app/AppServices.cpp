// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppServices.h"

#include "About.h"
#include "AddWordDialog.h"
#include "AppState.h"
#include "ChooserScreen.h"
#include "DataFile.h"
#include "EspeakSynthesizer.h"
#include "ExerciseScreen.h"
#include "FindTheWordScreen.h"
#include "HelpViewer.h"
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
#include "Services.h"
#include "SettingsFile.h"
#include "Shell.h"
#include "SoundPlayer.h"
#include "SpeechSetting.h"
#include "SpellingList.h"
#include "SpellingScreen.h"
#include "TitleScreen.h"
#include "WeeklyListScreen.h"
#include "WordJumbleScreen.h"
#include "WordListsScreen.h"
#include "WordPickerDialog.h"
#include "X11Keyboard.h"

#include <QApplication>
#include <QLineEdit>
#include <QPointer>

#include <memory>

bool refuseSecondCopy(InstanceLock& lock, Dialogs& dialogs) {
    if (lock.acquire())
        return false;
    dialogs.message(QStringLiteral("Tarnwick's Spelling and Word Games is already running. "),
                    msg::Exclamation);
    return true;
}

void startProgramState(AppState& state, Dialogs& dialogs) {
    enterProgramFolder(state);
    // A save cut short (a crash, a power cut) leaves its temporary file behind. Only this
    // copy of the program can be saving now, so what is there is stale.
    datafile::removeStaleTemporaries(state.programFolder);
    state.soundOff = 0;
    state.printCertificate = 0;
    state.soundQuality = 0;
    state.foreignCharacters = 0;
    state.spellingPreference = 0;
    state.listEntryOpen = 0;
    SettingsFile(state, dialogs).loadSettings();
    loadSpeechSetting(state);
}

std::function<void(int activity)> activityLoader(AppState& state, Services& services,
                                                 WordSoundLookup& lookup) {
    return [&state, &services, &lookup](int activity) {
        NamesRegistry(state, services).loadNames();
        if (activity == 1)
            SpellingList(state, services, lookup).renameOldListFiles();
    };
}

namespace {

/// The special characters of a spelling run: a palette beside the exercise that types into
/// its answer box, made once per run.
void openAnswerPalette(AppState& state, Services& services, QWidget* run, QLineEdit* answer) {
    auto* palette = run->findChild<AddWordDialog*>(QStringLiteral("addword"));
    if (!palette) {
        palette = new AddWordDialog(state, services, AddWordDialog::Mode::Palette, run);
        QObject::connect(palette, &AddWordDialog::characterChosen, answer, [answer](QChar c) {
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
            chooser_->show();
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

} // namespace

int runProgram(QApplication& app) {
    // Screens hand over to each other by hiding and showing; only an explicit end quits.
    app.setQuitOnLastWindowClosed(false);
    AppState state;
    const QString ownFolder = QCoreApplication::applicationDirPath();
    const ProgramFolderPlace place =
        chooseProgramFolder(ownFolder, isWritableFolder(ownFolder), userDataFolder());
    state.programFolder = place.folder;
    QtDialogs dialogs;

    // The lock lives in the program folder, so the folder comes first; the seeding waits
    // for the lock, so two copies started at once never copy over each other.
    if (!place.shippedData.isEmpty())
        makeProgramFolder(place.folder);
    InstanceLock lock(state.programFolder);
    if (refuseSecondCopy(lock, dialogs))
        return 0;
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

    startProgramState(state, dialogs);

    ProgramShell shell(state, services);
    std::unique_ptr<ChooserScreen> chooser;
    std::unique_ptr<TitleScreen> title;
    QPointer<WordListsScreen> wordLists;
    std::unique_ptr<DialogNamePicker> listPicker;
    PasswordDialogGuard guard(state, services);
    std::unique_ptr<SpellingScreen> spelling;
    auto openSpelling = [&] {
        // The last spelling screen closed when it returned to the chooser.
        spelling = std::make_unique<SpellingScreen>(state, services, sound, shell, &guard);
        SpellingScreen* screen = spelling.get();
        using O = SpellingScreen::Opener;
        screen->setOpener(O::Exercise, [&, screen] {
            ExerciseScreen* run = openSpellingExercise(state, services, sound, shell, screen);
            if (run)
                run->setSpecialCharactersOpener([&state, &services, run](QLineEdit* answer) {
                    openAnswerPalette(state, services, run, answer);
                });
        });
        screen->setOpener(O::WeeklyList,
                          [&, screen] { startWeeklyList(state, services, sound, shell, screen); });
        screen->setOpener(O::WordEntry, [&, screen] { enterWord(state, services, screen); });
        screen->setOpener(O::Options, [&state, &services] {
            OptionsScreen options(state, services);
            options.showModal();
        });
        screen->setOpener(O::PasswordProtection,
                          [&, screen] { openPasswordProtection(state, services, screen); });
        screen->setOpener(O::OtherPrograms, [&state, &services] {
            OtherProgramsScreen other(state, services);
            other.showModal();
        });
        screen->setOpener(O::About, [&dialogs] { showAbout(dialogs); });
        const std::pair<O, const char*> rules[] = {{O::Plurals, "&Plurals"},
                                                   {O::Prefixes, "Pre&fixes"},
                                                   {O::Suffixes, "&Suffixes"},
                                                   {O::WordEndings1, "Word endings &1"},
                                                   {O::WordEndings2, "Word endings &2"}};
        for (const auto& [which, caption] : rules)
            screen->setOpener(which, [&, screen, entry = QString::fromLatin1(caption)] {
                openRuleScreen(state, services, entry, screen);
            });
        screen->setOpener(O::Misspellings, [&, screen] {
            const QStringList words = loadMisspelledWords(state, dialogs);
            if (words.isEmpty())
                return;
            WordPickerDialog picker(state, services, sound, screen);
            picker.setWindowTitle(WordPickerDialog::kMisspellingsTitle);
            picker.setWords(words);
            picker.setCancelShown(false);
            picker.hideClickHint();
            picker.showModal();
        });
        screen->setOpener(O::Quiz, [&, screen] { openQuiz(state, services, screen); });
        screen->show();
    };
    title = std::make_unique<TitleScreen>(state, services, sound, [&] {
        chooser = std::make_unique<ChooserScreen>(state, services, sound);
        chooser->setActivityLoader(activityLoader(state, services, sound));
        chooser->setActivityOpener(1, openSpelling);
        shell.setChooser(chooser.get());
        chooser->setHelpOpener([&](int topic) { shell.openHelp(topic, chooser.get()); });
        // Both word games begin on the word lists screen; it goes when it closes.
        const auto openWordLists = [&] {
            wordLists = new WordListsScreen(state, services, sound, shell, &guard);
            QObject::connect(wordLists, &Form::closed, wordLists, &QObject::deleteLater);
            listPicker = std::make_unique<DialogNamePicker>(state, services, sound, wordLists);
            wordLists->setNamePicker(listPicker.get());
            wordLists->setPasswordProtectionOpener(
                [&] { openPasswordProtection(state, services, wordLists); });
            if (state.activity == Activity::FindTheWord)
                wordLists->setGameOpener([&] {
                    FindTheWordScreen* game =
                        openFindTheWord(state, services, sound, shell, wordLists);
                    game->setPasswordGuard(&guard);
                    game->setBonusGameRunner(
                        [&state, &services, game] { runMatchingGame(state, services, game); });
                });
            else if (state.activity == Activity::WordJumble)
                wordLists->setGameOpener([&] {
                    WordJumbleScreen* game =
                        openWordJumble(state, services, sound, shell, wordLists);
                    game->setPasswordGuard(&guard);
                    game->setBonusGameRunner(
                        [&state, &services, game] { runMatchingGame(state, services, game); });
                });
            wordLists->show();
        };
        chooser->setActivityOpener(2, openWordLists);
        chooser->setActivityOpener(3, openWordLists);
        chooser->show();
        // The title screen is done for good; free it once its own tick has returned.
        title.release()->deleteLater();
    });
    title->show();
    const int code = app.exec();
    shell.setChooser(nullptr);
    delete wordLists;
    spelling.reset();
    chooser.reset();
    title.reset();
    return code;
}
