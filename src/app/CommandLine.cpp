// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include "PictureDiskCache.h"
#include "SvgPicture.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QPainter>
#include <QPixmap>

void setProgramIdentity() {
    QCoreApplication::setApplicationName(QStringLiteral("tarnwick"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TW_VERSION));
}

void setWindowIdentity() {
    // The launcher's name, so a dock ties the windows to the launcher (the Wayland app id).
    QGuiApplication::setDesktopFileName(QStringLiteral("example.tarnwick.spelling"));
    // Drawn from the launcher's own icon at the sizes window managers ask for most. Larger
    // views (docks, switchers) take the launcher's scalable icon through the desktop file
    // name. The toolkit copies every size into each window it makes, twice, so a 128-pixel
    // copy here would be two thirds of that work for a size little asked for.
    const QString resource = QStringLiteral(":/identity/example.tarnwick.spelling.svg");
    QIcon icon;
    for (const int size : {16, 24, 32, 48, 64}) {
        const QImage image = picturecache::readOrDraw(
            resource, QStringLiteral("icon%1").arg(size), QSize(size, size), 1,
            [&](QPainter& p) { svgpicture::render(resource, p); });
        // Kept unpremultiplied, the form the window system takes: the toolkit converts the
        // icon for every window it makes, twice, and a copy is much cheaper than a conversion.
        icon.addPixmap(QPixmap::fromImage(image.convertToFormat(QImage::Format_ARGB32),
                                          Qt::NoFormatConversion));
    }
    QGuiApplication::setWindowIcon(icon);
}

CommandLine readCommandLine(const QStringList& arguments) {
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Tarnwick's Spelling and Word Games: weekly spellings, Find the Word "
                       "and Word Jumble for children."));
    // Not addHelpOption(): its --help-all would have to print Qt's private option list.
    const QCommandLineOption help({QStringLiteral("h"), QStringLiteral("help")},
                                  QStringLiteral("Displays help on commandline options."));
    parser.addOption(help);
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption dataFolder(
        QStringLiteral("data-folder"),
        QStringLiteral("Keep the people, word lists, recordings and scores in <folder> (made "
                       "and filled with the shipped files when new). One copy of the program "
                       "runs per folder."),
        QStringLiteral("folder"));
    parser.addOption(dataFolder);

    CommandLine line;
    const QString program = QFileInfo(arguments.value(0, QStringLiteral("tarnwick"))).fileName();
    const auto refuse = [&](const QString& why) {
        line.action = CommandLine::Action::Refuse;
        line.text = program + QStringLiteral(": ") + why +
                    QStringLiteral("\nTry '%1 --help' for more information.\n").arg(program);
        return line;
    };
    // Asked for help, the user gets it, whatever else is wrong on the line.
    const bool parsed = parser.parse(arguments);
    if (parser.isSet(help)) {
        line.action = CommandLine::Action::ShowHelp;
        line.text = parser.helpText();
        return line;
    }
    if (parser.isSet(version)) {
        line.action = CommandLine::Action::ShowVersion;
        line.text = QCoreApplication::applicationName() + u' ' +
                    QCoreApplication::applicationVersion() + u'\n';
        return line;
    }
    if (!parsed)
        return refuse(parser.errorText());
    if (!parser.positionalArguments().isEmpty())
        return refuse(QStringLiteral("unexpected argument '%1'.")
                          .arg(parser.positionalArguments().constFirst()));
    if (parser.isSet(dataFolder)) {
        const QString folder = parser.value(dataFolder);
        if (folder.isEmpty())
            return refuse(QStringLiteral("--data-folder needs a folder."));
        line.dataFolder = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    }
    return line;
}
