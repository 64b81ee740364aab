// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

using Files = QMap<QString, QByteArray>;

namespace {
const Files kShipped = {{"q.dat", "q"},        {"names_.dat", " 0 \r\n"}, {"easy.wor", "easy"},
                        {"wornames.lst", "w"}, {"Start.hyp", "help"},     {"2.wav", "RIFF"}};

void writeFiles(const QString& folder, const Files& files) {
    // Opening a file does not create its folder, so the whole path is made first.
    QDir().mkpath(folder);
    for (auto it = files.begin(); it != files.end(); ++it) {
        QFile f(QDir(folder).filePath(it.key()));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(it.value());
    }
}

Files readFiles(const QString& folder) {
    Files files;
    // Hidden files are read too, so a leftover one would make a comparison fail; subfolders are
    // left out.
    for (const QString& name : QDir(folder).entryList(QDir::Files | QDir::Hidden)) {
        QFile f(QDir(folder).filePath(name));
        if (f.open(QIODevice::ReadOnly))
            files[name] = f.readAll();
    }
    return files;
}
} // namespace

// Runs the start-up steps on real files in temporary folders: choose a place, make the folder,
// then seed it from the shipped data. Choosing only returns paths, and an empty shippedData means
// there is nothing to copy. Seeding adds what is missing and leaves the user's own files alone, so
// it can be repeated at every start.
class TestProgramFolder : public QObject {
    Q_OBJECT
  private slots:
    // A prefix as the build tree or an install leaves it: <prefix>/bin holds the executable,
    // with the data beside it (build tree, portable copy) or in <prefix>/share/tarnwick.
    void ruleChoosesAndSeedsTheProgramFolder_data() {
        QTest::addColumn<bool>("ownHoldsData");
        QTest::addColumn<bool>("ownWritable");
        QTest::addColumn<Files>("userFiles"); // already in the user's program folder
        QTest::addColumn<bool>("ownIsProgramFolder");
        // The only row in which the executable's own folder is used: it needs both the data and
        // write access. If either is missing, the user's folder is chosen.
        QTest::newRow("build tree: own folder with data, writable")
            << true << true << Files{} << true;
        QTest::newRow("read-only copy: own folder with data") << true << false << Files{} << false;
        QTest::newRow("installed: own folder without data") << false << true << Files{} << false;
        QTest::newRow("installed, read-only bin") << false << false << Files{} << false;
        // A copy cut short left its partial file; the user changed a list and a registry
        // (in another letter case); a person's list is there too.
        QTest::newRow("user's files kept, partial copy redone")
            << false << true
            << Files{{"easy.wor", "mine"},
                     {"NAMES_.DAT", " 1 \r\nAnn\r\n"},
                     {"Ann.spl", "words"},
                     {"q.dat.seeding", ""}}
            << false;
    }
    void ruleChoosesAndSeedsTheProgramFolder() {
        QFETCH(bool, ownHoldsData);
        QFETCH(bool, ownWritable);
        QFETCH(Files, userFiles);
        QFETCH(bool, ownIsProgramFolder);
        QTemporaryDir tmp;
        const QString own = tmp.filePath("prefix/bin");
        const QString home = tmp.filePath("home/.local/share");
        writeFiles(own, {{"tarnwick", "ELF"}});
        writeFiles(ownHoldsData ? own : tmp.filePath("prefix/share/tarnwick"), kShipped);
        // Without user files the folder is not even created, so makeProgramFolder has to do it,
        // parents included.
        if (!userFiles.isEmpty())
            writeFiles(home + "/tarnwick", userFiles);
        // Taken before anything runs, to show later that seeding only reads from the executable's
        // side.
        const Files ownBefore = readFiles(own);

        // As start-up does it, the single-copy lock taken between making and seeding.
        const ProgramFolderPlace place = chooseProgramFolder(own, ownWritable, home);
        if (!place.shippedData.isEmpty()) {
            // The folder has to exist before it can be seeded.
            QVERIFY(makeProgramFolder(place.folder));
            seedProgramFolder(place.folder, place.shippedData);
        }

        QCOMPARE(readFiles(own), ownBefore);
        if (ownIsProgramFolder) {
            QCOMPARE(place.folder, QDir::cleanPath(own));
            QVERIFY(place.shippedData.isEmpty());
            // When the own folder serves, no empty folder may be left in the user's data.
            QVERIFY(!QFileInfo::exists(home + "/tarnwick"));
            return;
        }
        QCOMPARE(place.folder, home + "/tarnwick");
        Files expected = kShipped;
        expected.remove("names_.dat"); // NAMES_.DAT is the same file
        // Names are matched without regard to letter case. With NAMES_.DAT present, names_.dat
        // must not be added beside it; otherwise the shipped one is expected.
        if (!userFiles.contains("NAMES_.DAT"))
            expected["names_.dat"] = kShipped["names_.dat"];
        // The user's version wins, so easy.wor stays "mine" and not "easy". The .seeding file is
        // left out because it has to be gone afterwards, with a complete q.dat in its place.
        for (auto it = userFiles.begin(); it != userFiles.end(); ++it)
            if (!it.key().endsWith(".seeding"))
                expected[it.key()] = it.value();
        QCOMPARE(readFiles(place.folder), expected);
        QCOMPARE(QFileInfo(place.folder + "/easy.wor").permissions() & QFile::WriteOwner,
                 QFile::WriteOwner);
        // Every later start finds nothing missing.
        QCOMPARE(seedProgramFolder(place.folder, place.shippedData), 0);
    }

    void shippedFilesOnlyAreSeeded() {
        QTemporaryDir tmp;
        const QString own = tmp.filePath("bin");
        // Only q.dat is seeded; the executable, the text file, the hidden lock file and the folder
        // Ann are not.
        writeFiles(own, {{"q.dat", "q"}, {"tarnwick", "x"}, {"notes.txt", "n"}, {".lock", ""}});
        QDir().mkpath(own + "/Ann");
        const ProgramFolderPlace place = chooseProgramFolder(own, false, tmp.filePath("data"));
        QVERIFY(makeProgramFolder(place.folder));
        QCOMPARE(seedProgramFolder(place.folder, place.shippedData), 1);
        // Folders and hidden entries are listed as well, so anything copied by mistake would turn
        // up.
        QCOMPARE(
            QDir(place.folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList{"q.dat"});
    }

    // A folder named on the command line is seeded from the shipped data of the build tree
    // or of the installation, but never from itself.
    void chosenFolderIsSeededFromTheShippedData() {
        QTemporaryDir tmp;
        const QString build = tmp.filePath("build"), installed = tmp.filePath("prefix/bin");
        writeFiles(build, {{"q.dat", "q"}});
        // Left empty: a folder without data of its own makes the share folder beside bin the
        // source, and its path is returned here although it does not exist.
        QVERIFY(QDir().mkpath(installed));
        const QString chosen = tmp.filePath("class 4");
        QCOMPARE(chosenProgramFolder(build, chosen).folder, chosen);
        QCOMPARE(chosenProgramFolder(build, chosen).shippedData, build);
        // The slash at the end of the chosen folder must not get into the result, as the next
        // check shows.
        QCOMPARE(chosenProgramFolder(installed, chosen + "/").shippedData,
                 tmp.filePath("prefix/share/tarnwick"));
        QCOMPARE(chosenProgramFolder(installed, chosen + "/").folder, chosen);
        // The added "/." still names the build folder, so paths have to be compared in their
        // cleaned form.
        QVERIFY(chosenProgramFolder(build, build + "/.").shippedData.isEmpty());
        QVERIFY(QFile::link(build, tmp.filePath("link")));
        // Cleaning the text of a path is not enough here: the link has another name and must be
        // followed to see that it is the same folder.
        QVERIFY(chosenProgramFolder(build, tmp.filePath("link")).shippedData.isEmpty());
    }

    void writableFolderCheck() {
        QTemporaryDir tmp;
        QVERIFY(isWritableFolder(tmp.path()));
        QVERIFY(!isWritableFolder(tmp.filePath("missing")));
        writeFiles(tmp.path(), {{"file", ""}});
        // A path that exists but is a plain file does not count as a folder.
        QVERIFY(!isWritableFolder(tmp.filePath("file")));
        // Permission bits do not hold back the superuser, so the last check would fail for that
        // account and is skipped.
        if (geteuid() == 0)
            QSKIP("the superuser may write into any folder");
        QVERIFY(QFile::setPermissions(tmp.path(), QFile::ReadOwner | QFile::ExeOwner));
        QVERIFY(!isWritableFolder(tmp.path()));
        // Gives write access back, without which the temporary folder could not be emptied and
        // removed at the end.
        QFile::setPermissions(tmp.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    void userDataFolderFollowsXdgDataHome() {
        QTemporaryDir tmp;
        qputenv("XDG_DATA_HOME", tmp.path().toLocal8Bit());
        QCOMPARE(userDataFolder(), tmp.path());
        // The variable belongs to the whole process, so it is removed again, which also sets up
        // the fallback below the home folder.
        qunsetenv("XDG_DATA_HOME");
        QCOMPARE(userDataFolder(), QDir::homePath() + "/.local/share");
    }
};

// Nothing here needs a window, so the test runs without a GUI application or a display.
QTEST_GUILESS_MAIN(TestProgramFolder)
#include "TestProgramFolder.moc"
