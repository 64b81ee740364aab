// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "RunningCopy.h"

#include "Log.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTemporaryDir>

#include <cerrno>
#include <cstring>
#include <optional>
#include <utility>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
const QByteArray kAsk = "show\n";
const QByteArray kAnswer = "shown\n";

// Where Qt's local sockets live too: the temporary folder, under the folder's name. A TMPDIR
// that does not exist reads as empty, which would put the socket in the root folder.
QString socketPath(const QString& folder) {
    const QString temp = QDir::tempPath();
    return (temp.isEmpty() ? QStringLiteral("/tmp") : temp) + QLatin1Char('/') +
           runningcopy::serverName(folder);
}

std::optional<sockaddr_un> addressOf(const QString& path) {
    const QByteArray native = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (native.size() >= qsizetype(sizeof address.sun_path))
        return std::nullopt;
    std::memcpy(address.sun_path, native.constData(), native.size());
    return address;
}

QString lastError() {
    return QString::fromLocal8Bit(std::strerror(errno));
}

// Waits for events on fd until the deadline; false on a timeout or an error.
bool waitFor(int fd, short events, const QDeadlineTimer& deadline) {
    pollfd p{fd, events, 0};
    int ready;
    do
        ready = ::poll(&p, 1, int(deadline.remainingTime()));
    while (ready < 0 && errno == EINTR);
    return ready > 0;
}

class Fd {
  public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

  private:
    int fd_;
};
} // namespace

namespace runningcopy {

QString serverName(const QString& folder) {
    const QFileInfo info(folder);
    const QString canonical = info.canonicalFilePath();
    const QString path = canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
    // A hash keeps the name short and free of the path's characters.
    const QByteArray hash = QCryptographicHash::hash(path.toUtf8(), QCryptographicHash::Sha256);
    return QStringLiteral("tarnwick-") + QString::fromLatin1(hash.toHex().left(32));
}

bool askToShow(const QString& folder, int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    const auto address = addressOf(socketPath(folder));
    const Fd socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (!address || socket.get() < 0) {
        qCInfo(logStart) << "the running copy cannot be reached: no socket";
        return false;
    }
    // A full backlog refuses at once (EAGAIN) rather than queueing us: knock again until the
    // time is up.
    while (::connect(socket.get(), reinterpret_cast<const sockaddr*>(&*address), sizeof *address) !=
           0) {
        if ((errno != EAGAIN && errno != EINTR) || deadline.hasExpired()) {
            qCInfo(logStart) << "the running copy cannot be reached:" << lastError();
            return false;
        }
        ::usleep(10'000);
    }
    if (::send(socket.get(), kAsk.constData(), kAsk.size(), MSG_NOSIGNAL) != kAsk.size()) {
        qCInfo(logStart) << "the running copy cannot be reached:" << lastError();
        return false;
    }
    QByteArray reply;
    while (!reply.endsWith('\n') && reply.size() < kAnswer.size() &&
           waitFor(socket.get(), POLLIN, deadline)) {
        char buffer[8];
        const ssize_t n = ::recv(socket.get(), buffer, kAnswer.size() - reply.size(), 0);
        if (n > 0)
            reply.append(buffer, n);
        else if (n == 0 || (errno != EAGAIN && errno != EINTR))
            break;
    }
    if (reply != kAnswer) {
        qCInfo(logStart) << "the running copy did not answer";
        return false;
    }
    return true;
}

} // namespace runningcopy

RunningCopyServer::RunningCopyServer(const QString& folder, QObject* parent)
    : QObject(parent), path_(socketPath(folder)) {}

RunningCopyServer::~RunningCopyServer() {
    for (auto it = callers_.begin(); it != callers_.end(); ++it) {
        delete it->notifier;
        ::close(it.key());
    }
    if (listener_ >= 0) {
        delete knock_;
        ::close(listener_);
        QFile::remove(path_);
    }
}

bool RunningCopyServer::listen() {
    if (listener_ >= 0)
        return true;
    const auto fail = [](const QString& why) {
        qCWarning(logStart) << "a second start cannot reach this copy:" << why;
        return false;
    };
    // Made in a folder only we can enter, made ours alone, then moved into place: so nobody
    // else can knock in between, and a socket a crashed copy left is replaced in one step.
    QTemporaryDir nest(path_ + QStringLiteral("-XXXXXX"));
    if (!nest.isValid())
        return fail(nest.errorString());
    const auto address = addressOf(path_);
    const auto nestAddress = addressOf(nest.filePath(QStringLiteral("s")));
    if (!address || !nestAddress)
        return fail(QStringLiteral("the temporary folder's path is too long"));
    Fd socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0));
    if (socket.get() < 0 ||
        ::bind(socket.get(), reinterpret_cast<const sockaddr*>(&*nestAddress),
               sizeof *nestAddress) != 0 ||
        ::chmod(nestAddress->sun_path, S_IRUSR | S_IWUSR) != 0 ||
        ::listen(socket.get(), SOMAXCONN) != 0 ||
        ::rename(nestAddress->sun_path, address->sun_path) != 0)
        return fail(lastError());
    listener_ = socket.release();
    knock_ = new QSocketNotifier(listener_, QSocketNotifier::Read, this);
    connect(knock_, &QSocketNotifier::activated, this, &RunningCopyServer::answer);
    return true;
}

void RunningCopyServer::answer() {
    int caller;
    while ((caller = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK)) >= 0) {
        auto* notifier = new QSocketNotifier(caller, QSocketNotifier::Read, this);
        callers_.insert(caller, {notifier, {}});
        connect(notifier, &QSocketNotifier::activated, this, [this, caller] { serve(caller); });
        serve(caller); // the request may be here already
    }
}

void RunningCopyServer::serve(int caller) {
    auto it = callers_.find(caller);
    if (it == callers_.end())
        return;
    // Anything but the one request is refused, and nothing is read beyond it.
    QByteArray& got = it->got;
    char buffer[8];
    const ssize_t n = ::recv(caller, buffer, kAsk.size() - got.size(), 0);
    if (n < 0 && (errno == EAGAIN || errno == EINTR))
        return;
    if (n <= 0) {
        hangUp(caller);
        return;
    }
    got.append(buffer, n);
    if (got.size() < kAsk.size())
        return;
    const bool asked = got == kAsk;
    if (asked)
        ::send(caller, kAnswer.constData(), kAnswer.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
    hangUp(caller);
    if (asked)
        emit showRequested();
}

void RunningCopyServer::hangUp(int caller) {
    const Caller gone = callers_.take(caller);
    // Not deleted here: serve() may be running from its signal.
    gone.notifier->setEnabled(false);
    gone.notifier->deleteLater();
    ::close(caller);
}
