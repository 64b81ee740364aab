// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "AppServices.h"
#include "CommandLine.h"
#include "FirstPaintProbe.h"
#include "PictureDiskCache.h"
#include "ProgramStyle.h"
#include "TextWarmup.h"

#include <QApplication>
#include <QStandardPaths>

#include <cstdio>

int main(int argc, char* argv[]) {
    setProgramIdentity();
    {
        // --help and --version are answered before anything needs a display.
        QCoreApplication core(argc, argv);
        const CommandLine line = readCommandLine(core.arguments());
        if (line.action == CommandLine::Action::ShowHelp ||
            line.action == CommandLine::Action::ShowVersion) {
            std::fputs(qPrintable(line.text), stdout);
            return 0;
        }
    }
    QApplication app(argc, argv);
    // Read again without the toolkit's own options (-platform, -style, ...), which the
    // application has now taken out; only then is an unknown option a mistake.
    const CommandLine line = readCommandLine(app.arguments());
    if (line.action == CommandLine::Action::Refuse) {
        std::fputs(qPrintable(line.text), stderr);
        return 2;
    }
    // Pictures drawn in an earlier session are read back rather than drawn again.
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    picturecache::setFolder(cache + QStringLiteral("/pictures"));
    // So are the fonts and letters each window draws, made ready before the window opens.
    textwarmup::setFile(cache + QStringLiteral("/text"));
    setWindowIdentity();
    installProgramStyle();
    installFirstPaintProbe(app);
    const int status = runProgram(app, line.dataFolder);
    textwarmup::save();
    textwarmup::setFile(QString()); // its fonts go while the toolkit is still there
    return status;
}
