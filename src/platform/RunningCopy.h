// Tarnwick's Spelling and Word Games
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QHash>
#include <QObject>
#include <QString>

class QSocketNotifier;

/// How a second start reaches the copy that already runs for the same data folder: a local
/// socket named after the folder, so copies for other folders never meet. Plain POSIX sockets,
/// so that no network library is loaded for it.
namespace runningcopy {

/// The socket's name for a data folder: the same for every spelling of the same folder.
QString serverName(const QString& folder);

/// Asks the copy running for folder to bring its window to the front. True once it has
/// answered; false when nothing listens or nothing answers within timeoutMs.
bool askToShow(const QString& folder, int timeoutMs = 3000);

} // namespace runningcopy

/// The running copy's side: listens for later starts and says when one wants the window.
class RunningCopyServer : public QObject {
    Q_OBJECT
  public:
    explicit RunningCopyServer(const QString& folder, QObject* parent = nullptr);
    /// Closes the socket and removes its file.
    ~RunningCopyServer() override;
    /// Starts listening. Only the holder of the folder's lock calls this, so a socket left
    /// by a copy that crashed is replaced. False when the socket cannot be made.
    bool listen();

  signals:
    void showRequested();

  private:
    void answer();
    void serve(int caller);
    void hangUp(int caller);

    QString path_;
    int listener_ = -1;
    QSocketNotifier* knock_ = nullptr;
    struct Caller {
        QSocketNotifier* notifier;
        QByteArray got;
    };
    QHash<int, Caller> callers_;
};
