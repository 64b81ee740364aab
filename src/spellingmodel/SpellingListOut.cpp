// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "SpellingListOut.h"

#include "AppState.h"
#include "ChosenFile.h"
#include "CommonMessages.h"
#include "ExerciseRun.h"
#include "Log.h"
#include "PracticeSheet.h"
#include "Services.h"
#include "SpellingList.h"
#include "SpellingPrint.h"

#include <QDir>

namespace {

/// The words of the list, or nothing after the message that says why there are none.
std::optional<QStringList> wordsToSend(AppState& state, Dialogs& dialogs, const SpellingList& list,
                                       WhichList which) {
    // The name comes first because every later check and message here uses currentName. Each way
    // out has shown its own message, so the callers just return on nothing.
    if (!state.nameSelected) {
        showSelectFirst(dialogs);
        return std::nullopt;
    }
    if (!checkListFiles(state, dialogs))
        return std::nullopt;
    const auto words = list.readList(which);
    // No value means the list could not be read, while an empty list is a successful read with no
    // words; the two get different messages.
    if (!words) {
        showListProblem(dialogs, ListProblem::Unreadable, which);
        return std::nullopt;
    }
    if (words->isEmpty()) {
        showNoSpellings(dialogs, state.currentName, which == WhichList::Previous);
        return std::nullopt;
    }
    return words;
}

} // namespace

// Takes the words from the stored list through readList(), not from state.spellings, so what goes
// out is what the file holds. A cancelled file dialog ends it without a message.
void exportSpellingList(AppState& state, Services& services, const SpellingList& list,
                        textlist::Format format) {
    Dialogs& dialogs = services.dialogs;
    // Any value other than Previous counts as the current list, so the rest of the function has
    // only two cases to handle.
    const WhichList which =
        state.usePrevious == WhichList::Previous ? WhichList::Previous : WhichList::Current;
    const auto words = wordsToSend(state, dialogs, list, which);
    if (!words)
        return;
    const bool csv = format == textlist::Format::Csv;
    const QString suffix = csv ? QStringLiteral(".csv") : QStringLiteral(".txt");
    // For currentName "Anna" and CSV this suggests "Anna.csv" in the home folder, or "Anna
    // previous.csv" for the previous list, so the two exports do not propose the same file.
    const QString suggested = QDir::home().filePath(
        state.currentName +
        (which == WhichList::Previous ? QStringLiteral(" previous") : QString()) + suffix);
    QString path = dialogs.saveFile(csv ? QStringLiteral("CSV files (*.csv)")
                                        : QStringLiteral("Text files (*.txt)"),
                                    QStringLiteral("Export spelling list"), suggested);
    if (path.isEmpty())
        return;
    // The import tells the kinds apart by the ending.
    path = chosenfile::withEnding(path, suffix);
    const QByteArray bytes = csv ? textlist::writeCsv(*words) : textlist::writeText(*words);
    if (!chosenfile::write(path, bytes)) {
        qCWarning(logData) << "a spelling list cannot be exported to" << path;
        dialogs.message(QStringLiteral("The spelling list could not be saved as ") + path +
                            QStringLiteral("."),
                        msg::Icon::Exclamation);
    }
}

// The list is fixed to Current whatever usePrevious says, unlike the export. The words are checked
// before the question, so nobody is asked to get the printer ready for an empty list.
void printSpellingPracticeSheet(AppState& state, Services& services, const SpellingList& list,
                                const QString& fontFamily) {
    Dialogs& dialogs = services.dialogs;
    const auto words = wordsToSend(state, dialogs, list, WhichList::Current);
    if (!words)
        return;
    if (dialogs.message(QStringLiteral("This will print a practice sheet of ") + state.currentName +
                            QStringLiteral("'s current spelling list.\n\n Please check that your "
                                           "printer is ready."),
                        msg::Icon::Information, msg::OkCancel) != msg::Button::Ok)
        return;
    PracticeSheet sheet;
    // The sheet carries the display form of the name, while the question above uses currentName as
    // stored.
    sheet.displayName = displayNameFor(state.currentName);
    sheet.date = services.clock.now().date();
    sheet.words = *words;
    sheet.fontFamily = fontFamily;
    if (!printPracticeSheet(services.printer, sheet))
        dialogs.message(QStringLiteral("Error printing practice sheet."), msg::Icon::Exclamation);
}
