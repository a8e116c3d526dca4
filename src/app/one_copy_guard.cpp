#include "app/one_copy_guard.h"

#include <QDeadlineTimer>
#include <QLocalSocket>
#include <QThread>

#include <unistd.h>

namespace zimbral {
namespace {

constexpr char kFrontRequest[] = "front\n";
// The running copy's answer once its window is in front, so that a later
// start ends only after its request has been carried out.
constexpr char kFrontDone[] = "done\n";
// How long a later start keeps trying to reach a copy that holds the lock but
// may not be listening yet because it is starting itself.
constexpr int kReachTimeoutMs = 3000;
constexpr int kRetryPauseMs = 50;

QString NameBase(const QString& title, const QString& directory) {
  return directory + QStringLiteral("/%1-%2").arg(title).arg(::getuid());
}

}  // namespace

OneCopyGuard::OneCopyGuard(const QString& title, const QString& directory, QObject* parent)
    : QObject(parent),
      has_directory_(!directory.isEmpty()),
      server_path_(NameBase(title, directory) + QStringLiteral(".socket")),
      lock_(NameBase(title, directory) + QStringLiteral(".lock")) {
  // The lock of a running copy never goes stale by age, however long the
  // game lasts; only the death of its owner frees it.
  lock_.setStaleLockTime(0);
  connect(&server_, &QLocalServer::newConnection, this, &OneCopyGuard::ReadRequest);
}

bool OneCopyGuard::TakeFirstPlace() {
  // Without a private directory there is nowhere safe to hold the name; the
  // game runs unguarded rather than not at all.
  if (!has_directory_) return true;
  if (lock_.tryLock(0)) {
    Listen();
    return true;
  }
  // Nor does a lock file that cannot be written keep the game from starting.
  if (lock_.error() != QLockFile::LockFailedError) return true;
  AskRunningCopyToFront();
  return false;
}

void OneCopyGuard::Listen() {
  // A socket left by a copy that was killed would refuse the new one.
  QLocalServer::removeServer(server_path_);
  server_.listen(server_path_);
}

void OneCopyGuard::ReadRequest() {
  while (QLocalSocket* socket = server_.nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
      while (socket->canReadLine()) {
        if (socket->readLine() != kFrontRequest) continue;
        emit FrontRequested();
        socket->write(kFrontDone);
        socket->flush();
      }
    });
  }
}

void OneCopyGuard::AskRunningCopyToFront() const {
  const QDeadlineTimer deadline(kReachTimeoutMs);
  while (!deadline.hasExpired()) {
    QLocalSocket socket;
    socket.connectToServer(server_path_);
    if (socket.waitForConnected(deadline.remainingTime())) {
      socket.write(kFrontRequest);
      socket.waitForBytesWritten(deadline.remainingTime());
      while (!socket.canReadLine() && socket.waitForReadyRead(deadline.remainingTime())) {
      }
      socket.disconnectFromServer();
      return;
    }
    QThread::msleep(kRetryPauseMs);
  }
}

}  // namespace zimbral
