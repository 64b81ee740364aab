// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
// The program as a user gets it: installed with cmake --install into a prefix that is then
// moved, started from there with a fresh user data folder, headless. The program reports its
// first paint and every message box on standard output (TW_FIRST_PAINT_PROBE).

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QLibrary>
#include <QLockFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include <tuple>

namespace {
const QString kAppId = QStringLiteral("example.tarnwick.spelling");
const QString kLock = QStringLiteral(".tarnwick-running.lock");

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

/// Every file under folder, relative path -> checksum.
QMap<QString, QByteArray> snapshot(const QString& folder) {
    QMap<QString, QByteArray> files;
    QDirIterator it(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        files[QDir(folder).relativeFilePath(path)] =
            QCryptographicHash::hash(readAll(path), QCryptographicHash::Sha1);
    }
    return files;
}

/// The installed program, running.
class Program {
  public:
    Program(const QString& executable, const QString& home, const QString& dataHome,
            const QStringList& arguments = {}) {
        auto env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", home);
        env.insert("XDG_DATA_HOME", dataHome);
        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("TW_FIRST_PAINT_PROBE", "1");
        process_.setProcessEnvironment(env);
        process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        process_.setWorkingDirectory(home);
        process_.start(executable, arguments);
    }
    ~Program() { stop(); }
    /// The next line the program reports, or an empty one when it says nothing in time.
    QString nextReport(int ms = 60000) {
        QDeadlineTimer deadline(ms);
        while (!process_.canReadLine() && process_.state() != QProcess::NotRunning &&
               !deadline.hasExpired())
            process_.waitForReadyRead(int(qMax<qint64>(1, deadline.remainingTime())));
        return QString::fromLocal8Bit(process_.readLine()).trimmed();
    }
    bool running() const { return process_.state() == QProcess::Running; }
    /// Waits for the program to end by itself; its exit code, or -1 when it did not.
    int finished(int ms = 60000) {
        if (!process_.waitForFinished(ms) || process_.exitStatus() != QProcess::NormalExit)
            return -1;
        return process_.exitCode();
    }
    QByteArray rest() { return process_.readAll(); }
    void stop() {
        if (process_.state() == QProcess::NotRunning)
            return;
        process_.terminate();
        if (!process_.waitForFinished(20000)) {
            process_.kill();
            process_.waitForFinished();
        }
    }

  private:
    QProcess process_;
};
} // namespace

class TestInstall : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        QVERIFY(tmp_.isValid());
        const QString staged = tmp_.filePath("staged");
        QProcess install;
        install.setProcessChannelMode(QProcess::MergedChannels);
        // The component keeps the build folder's install_manifest.txt, the user's uninstall list.
        install.start(qEnvironmentVariable("TW_CMAKE"),
                      {"--install", qEnvironmentVariable("TW_BUILD_DIR"), "--prefix", staged,
                       "--component", "tarnwick"});
        QVERIFY(install.waitForFinished(120000));
        QVERIFY2(install.exitCode() == 0, install.readAll().constData());
        // The prefix is moved after installing: nothing may depend on where it was.
        prefix_ = tmp_.filePath("moved");
        QVERIFY(QDir().rename(staged, prefix_));
        QVERIFY(QDir().mkpath(tmp_.filePath("home")));
    }

    void installsInTheDesktopLayout() {
        QVERIFY(QFileInfo(prefix_ + "/bin/tarnwick").isExecutable());
        const QDir source(qEnvironmentVariable("TW_SOURCE_DIR") + "/data");
        const QStringList shipped =
            source.entryList({"*.wav", "*.wor", "*.lst", "*.hyp", "*.dat"}, QDir::Files);
        QVERIFY(shipped.contains("q.dat") && shipped.contains("names_.dat"));
        QCOMPARE(QDir(prefix_ + "/share/tarnwick").entryList(QDir::Files), shipped);
        for (const QString& name : shipped)
            QVERIFY2(readAll(prefix_ + "/share/tarnwick/" + name) == readAll(source.filePath(name)),
                     qPrintable(name));

        const QString desktop = prefix_ + "/share/applications/" + kAppId + ".desktop";
        QSettings entry(desktop, QSettings::IniFormat);
        entry.beginGroup("Desktop Entry");
        QCOMPARE(entry.value("Exec").toString(), QString("tarnwick"));
        QCOMPARE(entry.value("Icon").toString(), kAppId);
        QVERIFY(QFile::exists(prefix_ + "/share/icons/hicolor/scalable/apps/" + kAppId + ".svg"));
        QVERIFY(QFile::exists(prefix_ + "/share/metainfo/" + kAppId + ".metainfo.xml"));
        QVERIFY(QFileInfo(prefix_ + "/share/man/man1/tarnwick.1.gz").size() > 0);
        QVERIFY(QFileInfo(prefix_ + "/share/doc/tarnwick/copyright").size() > 0);
    }

    // The parts loaded on first use sit in lib/tarnwick, the folder the program looks in, and
    // load from there with what they link.
    void installsTheModulesBesideTheProgram() {
        QStringList modules = qEnvironmentVariable("TW_MODULES").split(':', Qt::SkipEmptyParts);
        QVERIFY(!modules.isEmpty());
        for (QString& name : modules)
            name = "lib" + name + ".so";
        modules.sort();
        const QString folder = prefix_ + "/lib/tarnwick";
        QCOMPARE(QDir(folder).entryList(QDir::Files), modules);
        for (const QString& name : modules) {
            QLibrary module(folder + "/" + name);
            QVERIFY2(module.load(), qPrintable(module.errorString()));
        }
    }

    // The software centre shows the screenshots from the project's repository: each address
    // names a file that is there.
    void metainfoScreenshotsAreInTheTree() {
        const QString xml = readAll(prefix_ + "/share/metainfo/" + kAppId + ".metainfo.xml");
        static const QRegularExpression image(
            "<image>https://[^<]*/raw/branch/main/([^<]+)</image>");
        int images = 0;
        for (const auto& m : image.globalMatch(xml)) {
            ++images;
            const QString path = qEnvironmentVariable("TW_SOURCE_DIR") + "/" + m.captured(1);
            QVERIFY2(QFileInfo(path).size() > 0, qPrintable(path));
        }
        QVERIFY(images > 0);
    }

    void firstStartSeedsTheUsersFolderAndLaterStartsKeepTheirFiles() {
        const QString dataHome = tmp_.filePath("data-seeding");
        const QString folder = dataHome + "/tarnwick";
        const auto prefixBefore = snapshot(prefix_);
        {
            Program first(prefix_ + "/bin/tarnwick", tmp_.filePath("home"), dataHome);
            QCOMPARE(first.nextReport().section(' ', 0, 0), QString("first-paint"));
            auto seeded = snapshot(folder);
            QVERIFY(seeded.remove(kLock));
            QCOMPARE(seeded, snapshot(prefix_ + "/share/tarnwick"));
        }
        QCOMPARE(snapshot(prefix_), prefixBefore);

        // The user changes a word list and a registry; a shipped file goes missing.
        const QByteArray list = "\"apple\",\"a fruit\"\r\n";
        const QByteArray names = " 1 \r\nAnn\r\n";
        const QMap<QString, QByteArray> changed = {{"easy.wor", list}, {"names_.dat", names}};
        for (auto [name, bytes] : changed.asKeyValueRange()) {
            QFile f(folder + "/" + name);
            QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
            f.write(bytes);
        }
        QVERIFY(QFile::remove(folder + "/q.dat"));
        {
            Program again(prefix_ + "/bin/tarnwick", tmp_.filePath("home"), dataHome);
            QCOMPARE(again.nextReport().section(' ', 0, 0), QString("first-paint"));
        }
        QCOMPARE(readAll(folder + "/easy.wor"), list);
        QCOMPARE(readAll(folder + "/names_.dat"), names);
        QCOMPARE(readAll(folder + "/q.dat"), readAll(prefix_ + "/share/tarnwick/q.dat"));
        QCOMPARE(snapshot(prefix_), prefixBefore);
    }

    void secondStartBringsTheRunningCopyForwardAndEnds() {
        const QString dataHome = tmp_.filePath("data-lock");
        Program first(prefix_ + "/bin/tarnwick", tmp_.filePath("home"), dataHome);
        QCOMPARE(first.nextReport().section(' ', 0, 0), QString("first-paint"));
        QVERIFY(QFile::exists(dataHome + "/tarnwick/" + kLock));
        QVERIFY(!QFile::exists(prefix_ + "/bin/" + kLock));

        Program second(prefix_ + "/bin/tarnwick", tmp_.filePath("home"), dataHome);
        QCOMPARE(second.finished(), 0);
        QCOMPARE(second.rest(), QByteArray()); // no message box
        QVERIFY(first.running());
    }

    // A copy that holds the lock but does not answer (here: this test holds it).
    void aRunningCopyThatCannotBeReachedIsNamed() {
        const QString dataHome = tmp_.filePath("data-unreachable");
        QVERIFY(QDir().mkpath(dataHome + "/tarnwick"));
        QLockFile held(dataHome + "/tarnwick/" + kLock);
        QVERIFY(held.tryLock(0));
        Program second(prefix_ + "/bin/tarnwick", tmp_.filePath("home"), dataHome);
        QCOMPARE(second.nextReport(),
                 QString("message Tarnwick's Spelling and Word Games is already running."));
    }

    void aDataFolderOnTheCommandLineIsSeededAndRunsApart() {
        const QString dataHome = tmp_.filePath("data-classes");
        const QString classFolder = tmp_.filePath("shared drive/class 4");
        const QStringList inClass = {"--data-folder", classFolder};
        Program first(prefix_ + "/bin/tarnwick", tmp_.filePath("home"), dataHome, inClass);
        QCOMPARE(first.nextReport().section(' ', 0, 0), QString("first-paint"));
        auto seeded = snapshot(classFolder);
        QVERIFY(seeded.remove(kLock));
        QCOMPARE(seeded, snapshot(prefix_ + "/share/tarnwick"));
        QVERIFY(!QFileInfo::exists(dataHome + "/tarnwick"));

        // The same folder, written another way, is handed to the running copy.
        Program again(prefix_ + "/bin/tarnwick", tmp_.filePath("home"), dataHome,
                      {"--data-folder=" + classFolder + "/."});
        QCOMPARE(again.finished(), 0);
        QCOMPARE(again.rest(), QByteArray());
        // The usual folder is another folder, so another copy runs for it.
        Program usual(prefix_ + "/bin/tarnwick", tmp_.filePath("home"), dataHome);
        QCOMPARE(usual.nextReport().section(' ', 0, 0), QString("first-paint"));
        QVERIFY(first.running());
    }

    // --help and --version answer without a display; a mistake is named on standard error.
    void commandLine() {
        auto env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
            env.remove(name);
        const auto run = [&](const QStringList& arguments, const QProcessEnvironment& in) {
            QProcess p;
            p.setProcessEnvironment(in);
            p.start(prefix_ + "/bin/tarnwick", arguments);
            const bool ended = p.waitForFinished(30000);
            const QByteArray out = p.readAllStandardOutput(), err = p.readAllStandardError();
            return std::tuple{ended ? p.exitCode() : -1, QString::fromLocal8Bit(out),
                              QString::fromLocal8Bit(err)};
        };
        auto [code, out, err] = run({"--help"}, env);
        QCOMPARE(code, 0);
        QVERIFY2(out.contains("--data-folder <folder>") && out.contains("--version"),
                 qPrintable(out));
        std::tie(code, out, err) = run({"--version"}, env);
        QCOMPARE(code, 0);
        QCOMPARE(out, QString("tarnwick " TW_VERSION "\n"));

        env.insert("QT_QPA_PLATFORM", "offscreen");
        env.insert("XDG_DATA_HOME", tmp_.filePath("data-command-line"));
        std::tie(code, out, err) = run({"--colour", "blue"}, env);
        QCOMPARE(code, 2);
        QVERIFY2(err.contains("colour"), qPrintable(err));
        std::tie(code, out, err) = run({"words.wor"}, env);
        QCOMPARE(code, 2);
        QVERIFY2(err.contains("words.wor"), qPrintable(err));
        // A folder that cannot be made: its parent is a file.
        std::tie(code, out, err) = run({"--data-folder", prefix_ + "/bin/tarnwick/class"}, env);
        QCOMPARE(code, 1);
        QVERIFY2(err.contains("cannot be made or written"), qPrintable(err));
        QVERIFY(!QFileInfo::exists(tmp_.filePath("data-command-line")));
    }

  private:
    QTemporaryDir tmp_;
    QString prefix_;
};

QTEST_GUILESS_MAIN(TestInstall)
#include "TestInstall.moc"
