// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include <QDir>
#include <QTest>

using Action = CommandLine::Action;
// Lets an Action be kept in a QVariant, which is how QTest stores the columns of a data table.
Q_DECLARE_METATYPE(CommandLine::Action)

class TestCommandLine : public QObject {
    Q_OBJECT
  private slots:
    // QTest calls this once before the first row, so setProgramIdentity has run by the time any
    // arguments are read.
    void initTestCase() { setProgramIdentity(); }

    void arguments_data() {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<Action>("action");
        QTest::addColumn<QString>("dataFolder"); // relative to the working folder
        // Only looked for within the output, so an empty text fits whatever is printed and checks
        // nothing.
        QTest::addColumn<QString>("text");       // a part of what is printed
        const QString here = QDir::currentPath();
        QTest::newRow("nothing") << QStringList{} << Action::Run << ""
                                 << "";
        QTest::newRow("help") << QStringList{"--help"} << Action::ShowHelp << ""
                              << "--data-folder <folder>";
        QTest::newRow("h") << QStringList{"-h"} << Action::ShowHelp << ""
                           << "--version";
        // A request for help is answered even when an unknown option comes before it.
        QTest::newRow("help wins") << QStringList{"--bogus", "--help"} << Action::ShowHelp << ""
                                   << "--help";
        QTest::newRow("version") << QStringList{"-v"} << Action::ShowVersion << ""
                                 << "tarnwick " TW_VERSION "\n";
        // The closing slash is dropped, while the space inside the name stays.
        QTest::newRow("folder") << QStringList{"--data-folder", "/srv/class 4/"} << Action::Run
                                << "/srv/class 4"
                                << "";
        // A relative folder is made absolute and its ".." worked out: from /home/x,
        // class4/../class5 gives /home/x/class5.
        QTest::newRow("folder=") << QStringList{"--data-folder=class4/../class5"} << Action::Run
                                 << here + "/class5"
                                 << "";
        QTest::newRow("no folder") << QStringList{"--data-folder"} << Action::Refuse << ""
                                   << "Missing value after '--data-folder'";
        // A value that is given but empty has a message of its own, unlike a value left out.
        QTest::newRow("empty folder") << QStringList{"--data-folder="} << Action::Refuse << ""
                                      << "--data-folder needs a folder";
        QTest::newRow("unknown") << QStringList{"--help-all"} << Action::Refuse << ""
                                 << "Unknown option 'help-all'";
        QTest::newRow("argument") << QStringList{"easy.wor"} << Action::Refuse << ""
                                  << "unexpected argument 'easy.wor'";
    }

    void arguments() {
        QFETCH(QStringList, arguments);
        QFETCH(Action, action);
        QFETCH(QString, dataFolder);
        QFETCH(QString, text);
        // The first entry is the program's own path, as in argv, and must not be taken for an
        // argument.
        const CommandLine line = readCommandLine(QStringList{"/usr/bin/tarnwick"} + arguments);
        QCOMPARE(line.action, action);
        QCOMPARE(line.dataFolder, dataFolder);
        QVERIFY2(line.text.contains(text), qPrintable(line.text));
        // A refusal names the program first and ends with the way to get help, whatever the error
        // between them.
        if (action == Action::Refuse)
            QVERIFY(line.text.startsWith("tarnwick: ") &&
                    line.text.endsWith("Try 'tarnwick --help' for more information.\n"));
    }
};

QTEST_GUILESS_MAIN(TestCommandLine)
#include "TestCommandLine.moc"
