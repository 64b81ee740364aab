// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "HelpFile.h"

#include "DataFile.h"

// Turns a help topic into titled entries for display. loadHelpTopic() drives the work: the topic
// picks a file name here, readHelpFile() splits that file into entries, and the resulting status
// decides whether the extra import entry is added. Topics 0, 6 and 99 all fall to the default case
// and read import.hyp.
QString helpFileName(int topic) {
    switch (topic) {
    case 1:
        return QStringLiteral("wordhelp.hyp");
    case 2:
        return QStringLiteral("spelhelp.hyp");
    case 3:
        return QStringLiteral("findword.hyp");
    case 4:
        return QStringLiteral("jumword.hyp");
    case 5:
        return QStringLiteral("Start.hyp");
    default:
        return QStringLiteral("import.hyp");
    }
}

HelpFile readHelpFile(const QString& folder, const QString& name) {
    HelpFile help;
    const auto bytes = datafile::readFile(folder, name);
    if (!bytes) {
        help.status = HelpFile::Status::Missing;
        return help;
    }
    datafile::FieldReader reader(*bytes);
    const QString closing = QStringLiteral("\"");
    // Lines A, B, C and a lone quote give one entry titled A with the text B CR LF C CR LF. The
    // dereference of the title line relies on the atEnd() test just made.
    while (!reader.atEnd()) {
        HelpEntry entry;
        entry.title = *reader.line();
        bool closed = false;
        while (auto line = reader.line()) {
            if (*line == closing) {
                closed = true;
                break;
            }
            entry.text += *line + QStringLiteral("\r\n");
        }
        help.entries.append(entry);
        if (!closed) {
            help.status = HelpFile::Status::Unfinished;
            break;
        }
    }
    return help;
}

HelpFile loadHelpTopic(const QString& folder, int topic) {
    HelpFile help = readHelpFile(folder, helpFileName(topic));
    // Must cover the same values as the default case of helpFileName(), or the extra entry would
    // join the wrong file.
    const bool importTopic = topic < 1 || topic > 5;
    if (importTopic && help.ok()) {
        // The spelling files offered for download unpack with this code; it is given to
        // every user here, so it is no secret the program guards.
        help.entries.append(
            {QStringLiteral("Import Password"),
             QStringLiteral("After downloading a spelling file, you need to run it to extract "
                            "the spellings. At this point you will be asked for a password.") +
                 QStringLiteral("\n\nPlease enter the following: 580316")});
    }
    return help;
}
