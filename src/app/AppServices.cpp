// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppServices.h"

#include "AppState.h"
#include "ChildFont.h"
#include "DataFile.h"
#include "HistoryStore.h"
#include "InstanceLock.h"
#include "ModulePrinter.h"
#include "NamesRegistry.h"
#include "OnDemandSound.h"
#include "Program.h"
#include "ProgramFolder.h"
#include "QtServices.h"
#include "RunningCopy.h"
#include "Services.h"
#include "SettingsFile.h"
#include "SoundPlayer.h"
#include "SpeechSetting.h"
#include "SpellingList.h"
#include "X11Keyboard.h"

#include <QApplication>
#include <QDir>

#include <cstdio>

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
    // The sound server and speech libraries load with the first sound.
    OnDemandSound soundServer;
    AudioOut& audio = soundServer.audio();
    WaveDevice& wave = soundServer.waveDevice();
    SpeechSynthesizer& speech = soundServer.speech();
    Random random;
    ModulePrinter printer;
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
