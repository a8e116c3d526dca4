// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/one_copy_guard.h"

#include <QDateTime>
#include <QDeadlineTimer>
#include <QFile>
#include <QLocalSocket>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <optional>

#include <sys/stat.h>
#include <unistd.h>

#include "app/shell_warning.h"

namespace zimbral {
namespace {

// "front", with the launcher's activation token after a blank when there is
// one, on a line of its own.
constexpr char kFrontRequest[] = "front";
// The running copy's answer once its window is in front, so that a later
// start ends only after its request has been carried out.
constexpr char kFrontDone[] = "done\n";
// A request or an answer is one short line; more without a line end is cut
// off rather than buffered.
constexpr qint64 kMaxRequestBytes = 512;
// How long a later start keeps trying to reach a copy that holds the lock
// but may not be listening or answering yet because it is starting itself.
constexpr int kReachTimeoutMs = 3000;
constexpr int kRetryPauseMs = 50;
// A later start says its line and gets its answer at once; a connection
// that says nothing for this long is closed.
constexpr int kQuietConnectionMs = 2000;
// The connections the running copy keeps open at once; a new one beyond
// them closes the oldest.
constexpr qsizetype kMaxConnections = 8;

QString NameBase(const QString& title, const QString& directory) {
  return directory + QStringLiteral("/%1-%2").arg(title).arg(::getuid());
}

// A token is passed on only as one word of printable ASCII that fits the
// request line; anything else is no token a desktop gave.
bool IsPassableToken(const QString& token) {
  if (token.size() > kMaxRequestBytes - 16) return false;
  return std::all_of(token.begin(), token.end(),
                     [](QChar c) { return c.unicode() > 0x20 && c.unicode() < 0x7f; });
}

QByteArray FrontRequest(const QString& activation_token) {
  QByteArray request(kFrontRequest);
  if (!activation_token.isEmpty() && IsPassableToken(activation_token)) {
    request += ' ' + activation_token.toLatin1();
  }
  return request + '\n';
}

// The token of a front request line, or nothing when the line is no such
// request.
std::optional<QString> TokenOfFrontRequest(const QByteArray& line) {
  const QList<QByteArray> words = line.trimmed().split(' ');
  if (words.size() > 2 || words.front() != kFrontRequest) return std::nullopt;
  const QString token = words.size() == 2 ? QString::fromLatin1(words.back()) : QString();
  return IsPassableToken(token) ? token : QString();
}

// Sends the request on a connected socket; true once the running copy has
// answered that it is in front.
bool SentToFront(QLocalSocket& socket, const QByteArray& request,
                 const QDeadlineTimer& deadline) {
  socket.setReadBufferSize(kMaxRequestBytes);
  socket.write(request);
  while (!socket.canReadLine()) {
    if (socket.bytesAvailable() >= kMaxRequestBytes ||
        !socket.waitForReadyRead(deadline.remainingTime())) {
      return false;
    }
  }
  return socket.readLine(kMaxRequestBytes) == kFrontDone;
}

// Moves aside what is at `path` when it is not of `kind` (S_IFREG,
// S_IFSOCK): a named pipe there would block the start for good, and a
// directory would keep every copy from taking the name. No copy of the game
// leaves such a thing, so it is kept, under a name of its own.
void MoveAsideUnless(const QString& path, mode_t kind) {
  const QByteArray native = QFile::encodeName(path);
  struct stat info {};
  if (::lstat(native.constData(), &info) != 0 || (info.st_mode & S_IFMT) == kind) return;
  const QString aside = path + QStringLiteral(".moved-%1").arg(QDateTime::currentMSecsSinceEpoch());
  if (::rename(native.constData(), QFile::encodeName(aside).constData()) == 0) {
    WarnOnErrorOutput(
        QStringLiteral("%1 was neither the one-copy lock nor its socket; it is now %2")
            .arg(path, aside));
  }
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

OneCopyGuard::~OneCopyGuard() {
  // The server deletes the sockets it made when it goes, after the list of
  // connections is gone, and each says on the way that it is disconnected:
  // that must no longer reach the guard.
  for (QLocalSocket* socket : server_.findChildren<QLocalSocket*>(Qt::FindDirectChildrenOnly)) {
    socket->disconnect(this);
  }
}

bool OneCopyGuard::TakeFirstPlace(const QString& activation_token) {
  // Without a private directory there is nowhere safe to hold the name; the
  // game runs unguarded rather than not at all.
  if (!has_directory_) {
    WarnOnErrorOutput(QStringLiteral("no private directory for the one-copy guard; it is off"));
    return true;
  }
  // The lock file takes a second one beside it while it removes a stale
  // one.
  MoveAsideUnless(lock_.fileName(), S_IFREG);
  MoveAsideUnless(lock_.fileName() + QStringLiteral(".rmlock"), S_IFREG);
  if (lock_.tryLock(0) || TookOverUnheldLock()) {
    // A name that nobody can reach would only keep later starts waiting.
    if (!Listen()) lock_.unlock();
    return true;
  }
  // Nor does a lock file that cannot be written keep the game from starting.
  if (lock_.error() != QLockFile::LockFailedError) {
    WarnOnErrorOutput(QStringLiteral("cannot write the one-copy lock file; the guard is off"));
    return true;
  }
  if (AskRunningCopyToFront(FrontRequest(activation_token))) return false;
  WarnOnErrorOutput(QStringLiteral("the running copy does not answer; this one runs beside it"));
  return true;
}

bool OneCopyGuard::Listen() {
  // A socket left by a copy that was killed would refuse the new one.
  MoveAsideUnless(server_path_, S_IFSOCK);
  QLocalServer::removeServer(server_path_);
  if (server_.listen(server_path_)) return true;
  WarnOnErrorOutput(QStringLiteral("cannot listen at %1 (%2); later starts run beside this copy")
                        .arg(server_path_, server_.errorString()));
  return false;
}

bool OneCopyGuard::TookOverUnheldLock() {
  if (lock_.error() != QLockFile::LockFailedError) return false;
  // Removing takes the file's lock first, which a live owner holds for as
  // long as it runs, also while it is still writing the file.
  if (!lock_.removeStaleLockFile() || !lock_.tryLock(0)) return false;
  WarnOnErrorOutput(
      QStringLiteral("no running copy held the one-copy lock file; this copy took it over"));
  return true;
}

void OneCopyGuard::ReadRequest() {
  while (QLocalSocket* socket = server_.nextPendingConnection()) {
    if (connections_.size() == kMaxConnections) Close(connections_.front());
    connections_.append(socket);
    socket->setReadBufferSize(kMaxRequestBytes);
    auto* quiet = new QTimer(socket);
    quiet->setSingleShot(true);
    quiet->callOnTimeout(this, [this, socket] { Close(socket); });
    quiet->start(kQuietConnectionMs);
    connect(socket, &QLocalSocket::disconnected, this, [this, socket] { Close(socket); });
    connect(socket, &QLocalSocket::readyRead, this, [this, socket, quiet] {
      quiet->start(kQuietConnectionMs);
      AnswerRequests(*socket);
    });
  }
}

void OneCopyGuard::AnswerRequests(QLocalSocket& socket) {
  while (socket.canReadLine()) {
    const std::optional<QString> token = TokenOfFrontRequest(socket.readLine(kMaxRequestBytes));
    if (!token) continue;
    emit FrontRequested(*token);
    socket.write(kFrontDone);
    socket.flush();
  }
  if (socket.bytesAvailable() >= kMaxRequestBytes) Close(&socket);
}

void OneCopyGuard::Close(QLocalSocket* socket) {
  // Aborting says the socket is disconnected, which comes back here.
  if (!connections_.removeOne(socket)) return;
  socket->abort();
  socket->deleteLater();
}

bool OneCopyGuard::AskRunningCopyToFront(const QByteArray& request) const {
  const QDeadlineTimer deadline(kReachTimeoutMs);
  while (!deadline.hasExpired()) {
    QLocalSocket socket;
    socket.connectToServer(server_path_);
    if (socket.waitForConnected(deadline.remainingTime())) return SentToFront(socket, request, deadline);
    QThread::msleep(kRetryPauseMs);
  }
  return false;
}

}  // namespace zimbral
