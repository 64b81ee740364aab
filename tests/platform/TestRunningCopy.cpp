// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "RunningCopy.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <future>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
/// The later start's side runs on a thread of its own, as in a process of its own: it
/// waits for the answer while the running copy's event loop answers.
template <typename F> auto onAnotherThread(F f) {
    // The async policy is needed: a deferred task never becomes ready through wait_for(), so the
    // loop below would not end.
    auto done = std::async(std::launch::async, f);
    while (done.wait_for(std::chrono::milliseconds(5)) != std::future_status::ready)
        QCoreApplication::processEvents();
    return done.get();
}
} // namespace

// The server lives in the test's own thread and can answer only while that thread handles events.
// So askToShow() is called directly only where no server is listening; with one alive it goes
// through onAnotherThread().
class TestRunningCopy : public QObject {
    Q_OBJECT
  private slots:
    void theSameFolderHasOneNameHoweverItIsWritten() {
        QTemporaryDir tmp;
        const QString a = tmp.filePath("a");
        QVERIFY(QDir().mkpath(a) && QDir().mkpath(tmp.filePath("b")));
        QVERIFY(QFile::link(a, tmp.filePath("link")));
        const QString name = runningcopy::serverName(a);
        for (const QString& same :
             {a + "/", a + "/./", tmp.filePath("b/../a"), tmp.filePath("link")})
            QVERIFY2(runningcopy::serverName(same) == name, qPrintable(same));
        QVERIFY(runningcopy::serverName(tmp.filePath("b")) != name);
        // Folder "A" is never made, so this also shows that letter case counts and that a missing
        // folder still gets a name of its own.
        QVERIFY(runningcopy::serverName(tmp.filePath("A")) != name);
    }

    void aLaterStartIsAnsweredAndTheWindowAsked() {
        QTemporaryDir tmp;
        RunningCopyServer server(tmp.path());
        QSignalSpy asked(&server, &RunningCopyServer::showRequested);
        QVERIFY(server.listen());
        // The added slash makes this rely on both sides working out the same name for one folder.
        QVERIFY(onAnotherThread([&] { return runningcopy::askToShow(tmp.path() + "/"); }));
        QCOMPARE(asked.count(), 1);
        // Another folder's start does not reach this copy.
        QTemporaryDir other;
        QVERIFY(!onAnotherThread([&] { return runningcopy::askToShow(other.path(), 500); }));
        QCOMPARE(asked.count(), 1);
    }

    void withNobodyListeningTheAnswerIsNo() {
        QTemporaryDir tmp;
        QVERIFY(!runningcopy::askToShow(tmp.path(), 500));
        // A copy that ended leaves nothing that answers in its place.
        {
            // The inner block ends this server's life before the next question is put.
            RunningCopyServer gone(tmp.path());
            QVERIFY(gone.listen());
        }
        QVERIFY(!runningcopy::askToShow(tmp.path(), 500));
        // The next copy takes the name over.
        RunningCopyServer next(tmp.path());
        QVERIFY(next.listen());
        QVERIFY(onAnotherThread([&] { return runningcopy::askToShow(tmp.path()); }));
    }

    // A copy that crashed leaves its socket file: it answers nobody, and the next copy
    // replaces it and leaves nothing behind when it ends.
    void aCrashedCopysSocketIsReplaced_data() {
        QTest::addColumn<bool>("socket");
        QTest::newRow("socket nobody listens on") << true;
        QTest::newRow("plain file") << false;
    }
    void aCrashedCopysSocketIsReplaced() {
        QFETCH(bool, socket);
        QTemporaryDir tmp;
        const QString name = runningcopy::serverName(tmp.path());
        // On Unix, QLocalServer puts a socket with a plain name in the temporary folder, so this
        // is the file a server for this folder would use.
        const QString path = QDir(QDir::tempPath()).filePath(name);
        if (socket) {
            // Binding creates the socket file and closing the descriptor does not remove it. As
            // listen() is never called, this leaves what a crash would: a file with nobody behind
            // it.
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            // A path too long for sun_path is cut and still ends in a zero; the file would then
            // have another name and the exists() check below would fail.
            qstrncpy(address.sun_path, QFile::encodeName(path).constData(),
                     sizeof address.sun_path);
            QCOMPARE(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
            ::close(fd);
        } else {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        QVERIFY(QFileInfo::exists(path));
        QVERIFY(!runningcopy::askToShow(tmp.path(), 500));
        {
            RunningCopyServer server(tmp.path());
            QVERIFY(server.listen());
            QVERIFY(onAnotherThread([&] { return runningcopy::askToShow(tmp.path()); }));
        }
        // The server's block has ended, so its clean-up is done. QDir lists sockets only when
        // System is asked for, and the pattern also finds files whose names merely begin with the
        // server's name.
        QCOMPARE(QDir(QDir::tempPath()).entryList({name + "*"}, QDir::AllEntries | QDir::System),
                 QStringList());
    }

    void anythingButTheRequestIsRefused() {
        QTemporaryDir tmp;
        RunningCopyServer server(tmp.path());
        QSignalSpy asked(&server, &RunningCopyServer::showRequested);
        QVERIFY(server.listen());
        // A bare socket is used because askToShow() sends only the proper request. Failing to
        // connect gives a text of its own, so it can't pass for the empty reply that means
        // refusal.
        const QByteArray reply = onAnotherThread([&] {
            QLocalSocket socket;
            socket.connectToServer(runningcopy::serverName(tmp.path()));
            if (!socket.waitForConnected(2000))
                return QByteArray("not connected");
            socket.write("open /etc/passwd\n");
            QByteArray got;
            // The wait ends when the server hangs up or after a second without data, whichever
            // comes first.
            while (socket.waitForReadyRead(1000))
                got += socket.readAll();
            return got;
        });
        QCOMPARE(reply, QByteArray());
        QCOMPARE(asked.count(), 0);
    }
};

QTEST_GUILESS_MAIN(TestRunningCopy)
#include "TestRunningCopy.moc"
