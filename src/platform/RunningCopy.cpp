// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#include "RunningCopy.h"

#include "Log.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>

namespace {
const QByteArray kAsk = "show\n";
const QByteArray kAnswer = "shown\n";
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
    QLocalSocket socket;
    socket.connectToServer(serverName(folder));
    if (!socket.waitForConnected(timeoutMs)) {
        qCInfo(logStart) << "the running copy cannot be reached:" << socket.errorString();
        return false;
    }
    socket.write(kAsk);
    QByteArray reply;
    while (!reply.endsWith('\n') && reply.size() < kAnswer.size() &&
           socket.waitForReadyRead(timeoutMs))
        reply += socket.read(kAnswer.size() - reply.size());
    if (reply != kAnswer) {
        qCInfo(logStart) << "the running copy did not answer";
        return false;
    }
    return true;
}

} // namespace runningcopy

RunningCopyServer::RunningCopyServer(const QString& folder, QObject* parent)
    : QObject(parent), name_(runningcopy::serverName(folder)), server_(new QLocalServer(this)) {
    // Only this user's programs may knock.
    server_->setSocketOptions(QLocalServer::UserAccessOption);
    connect(server_, &QLocalServer::newConnection, this, &RunningCopyServer::answer);
}

bool RunningCopyServer::listen() {
    QLocalServer::removeServer(name_);
    if (server_->listen(name_))
        return true;
    qCWarning(logStart) << "a second start cannot reach this copy:" << server_->errorString();
    return false;
}

void RunningCopyServer::answer() {
    while (QLocalSocket* socket = server_->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] { serve(socket); });
        serve(socket); // the request may be here already
    }
}

void RunningCopyServer::serve(QLocalSocket* socket) {
    // Anything but the one request is refused, and nothing is read beyond it.
    if (socket->state() != QLocalSocket::ConnectedState || socket->bytesAvailable() < kAsk.size())
        return;
    const bool asked = socket->read(kAsk.size()) == kAsk;
    if (asked)
        socket->write(kAnswer);
    socket->disconnectFromServer();
    if (asked)
        emit showRequested();
}
