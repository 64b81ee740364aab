// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "HighScoreTable.h"

#include "AppState.h"
#include "DataFile.h"
#include "Dialogs.h"
#include "PasswordGuard.h"

#include <QFileInfo>

namespace {

const QString kEmptyName = QStringLiteral("****");
// The name begins in the 15th character of its line.
constexpr int kNameColumn = 14;

QString currentFile(const AppState& state) {
    return highScoreFile(state.activity);
}

// What the file can hold of a name: no double quotes (the reader has no escape for them) and
// no control characters (a line break would split the place over two lines).
QString storableName(const QString& name) {
    QString out = name;
    for (QChar& c : out) {
        if (c == u'"')
            c = u'\'';
        else if (datafile::hasControlCharacters(QString(c)))
            c = u' ';
    }
    return out;
}

// The name as written: bare, as the layout has it, unless it holds a comma; then quoted,
// which the free-format reader takes whole.
QString nameField(const QString& name) {
    const QString stored = storableName(name);
    return stored.contains(u',') ? u'"' + stored + u'"' : stored;
}

// One place's line: the score, then its name from the 15th character on.
void parsePlace(const QString& line, int& score, QString& name) {
    qsizetype i = 0;
    while (i < line.size() && line[i] == u' ')
        ++i;
    const qsizetype start = i;
    while (i < line.size() && line[i] != u' ' && line[i] != u',')
        ++i;
    score = datafile::leadingCount(line.mid(start, i - start));
    while (i < line.size() && line[i] == u' ')
        ++i;
    if (i < line.size() && line[i] == u',')
        ++i;
    datafile::FieldReader rest(datafile::encode1252(line.mid(i)));
    name = rest.field().value_or(QString());
}

} // namespace

void showNoHighScores(Dialogs& dialogs) {
    dialogs.message(QStringLiteral("There are no High Scores."), msg::Icon::Exclamation);
}

QString highScoreFile(Activity activity) {
    return activity == Activity::WordJumble ? QStringLiteral("Hiscore.lst")
                                            : QStringLiteral("Hiscore2.lst");
}

bool hasHighScores(const AppState& state) {
    const QString name = currentFile(state);
    return datafile::fileExists(state.programFolder, name) &&
           QFileInfo(datafile::resolve(state.programFolder, name)).size() > 1;
}

HighScoreLoad loadHighScores(const QString& folder, Activity game, HighScoreTable start) {
    HighScoreLoad result{.table = std::move(start), .complete = false};
    const auto bytes = datafile::readFile(folder, highScoreFile(game));
    if (!bytes)
        return result;
    datafile::FieldReader in(*bytes);
    for (int i = 0; i < HighScoreTable::kPlaces; ++i) {
        const auto line = in.line();
        if (!line)
            return result;
        parsePlace(*line, result.table.scores[i], result.table.names[i]);
    }
    result.complete = true;
    return result;
}

std::optional<HighScoreTable> saveHighScores(const QString& folder, Activity game,
                                             const HighScoreTable& table) {
    HighScoreTable written = table;
    datafile::LineWriter out;
    for (int i = 0; i < HighScoreTable::kPlaces; ++i) {
        if (written.scores[i] == 0 && written.names[i].isEmpty())
            written.names[i] = kEmptyName;
        out.text(datafile::numberText(written.scores[i]).leftJustified(kNameColumn) +
                 nameField(written.names[i]));
    }
    if (!datafile::writeFile(folder, highScoreFile(game), out.bytes()))
        return std::nullopt;
    return written;
}

bool readHighScores(AppState& state, Dialogs& dialogs) {
    HighScoreLoad loaded = loadHighScores(state.programFolder, state.activity, state.highScores);
    state.highScores = loaded.table;
    const bool complete = loaded.complete;
    if (!complete)
        dialogs.message(QStringLiteral("There was a problem reading the High Score file. You may "
                                       "wish to clear all to clear all high scores (select 'High "
                                       "Scores' from the menu bar)."),
                        msg::Icon::Exclamation);
    return complete;
}

QString askHighScoreName(Dialogs& dialogs) {
    const QString typed =
        dialogs.input(QStringLiteral("Type in your first name"), QStringLiteral("High Score"));
    return storableName(typed).trimmed();
}

bool enterHighScore(AppState& state, Dialogs& dialogs, int score,
                    const std::function<void()>& showTable) {
    HighScoreTable& table = state.highScores;
    table = HighScoreTable();
    if (score <= 0)
        return false;

    if (!hasHighScores(state)) {
        const QString name = askHighScoreName(dialogs);
        if (name.isEmpty())
            return false;
        table.scores[0] = score;
        table.names[0] = name;
    } else {
        // Places a damaged file could not give stay empty, so any score may take them.
        readHighScores(state, dialogs);
        int place = 0;
        while (place < HighScoreTable::kPlaces && table.scores[place] >= score)
            ++place;
        if (place == HighScoreTable::kPlaces)
            return false;
        const QString name = askHighScoreName(dialogs);
        if (name.isEmpty())
            return false;
        for (int i = HighScoreTable::kPlaces - 1; i > place; --i) {
            table.scores[i] = table.scores[i - 1];
            table.names[i] = table.names[i - 1];
        }
        table.scores[place] = score;
        table.names[place] = name;
    }

    const auto written = saveHighScores(state.programFolder, state.activity, table);
    if (!written) {
        dialogs.message(QStringLiteral("Error writing High Score file."), msg::Icon::Exclamation);
        return false;
    }
    table = *written;
    if (showTable)
        showTable();
    return true;
}

bool clearHighScores(AppState& state, Dialogs& dialogs, PasswordGuard* guard) {
    if (!hasHighScores(state)) {
        showNoHighScores(dialogs);
        return false;
    }
    // With protection on, no way to ask for the password means no clearing.
    if (state.passwordProtected && !state.storedPassword.isEmpty() &&
        (!guard || !guard->askPassword()))
        return false;
    if (dialogs.message(
            QStringLiteral("Are you sure you want to completely erase previous high scores?"),
            msg::Icon::Question, msg::YesNo) != msg::Button::Yes)
        return false;
    if (!datafile::writeFile(state.programFolder, currentFile(state), QByteArray())) {
        // Saying nothing would look as if the scores were gone.
        dialogs.message(QStringLiteral("Error writing High Score file."), msg::Icon::Exclamation);
        return false;
    }
    for (int i = 0; i < HighScoreTable::kPlaces; ++i) {
        state.highScores.scores[i] = 0;
        state.highScores.names[i] = kEmptyName;
    }
    return true;
}
