// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/private_directory.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <cerrno>

#include <pwd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace zimbral {
namespace {

// A directory itself (not a link to one), owned by the current user.
bool IsOwnDirectory(const QByteArray& path, struct stat& info) {
  // lstat does not follow a link, so a link to a directory fails S_ISDIR.
  return ::lstat(path.constData(), &info) == 0 && S_ISDIR(info.st_mode) &&
         info.st_uid == ::getuid();
}

bool IsPrivateDirectory(const QString& path) {
  struct stat info {};
  return IsOwnDirectory(QFile::encodeName(path), info) && (info.st_mode & 0777) == 0700;
}

// A file can be made in `path`: it is not on a read-only or full file
// system, nor marked immutable.
bool CanMakeFilesIn(const QString& path) {
  QTemporaryFile probe(path + QStringLiteral("/.zimbral-probe-XXXXXX"));
  return probe.open();
}

// The running copy's socket, named after the game's title and the user,
// fits a local socket's address after the directory: a name of up to this
// many bytes is allowed for ("/Zimbral-1000.socket" takes 20).
constexpr qsizetype kRoomForNames = 40;

bool LeavesRoomForNames(const QString& path) {
  return QFile::encodeName(path).size() + kRoomForNames < qsizetype(sizeof(sockaddr_un::sun_path));
}

// A directory where the game can hold its names for good.
bool IsUsable(const QString& path) { return LeavesRoomForNames(path) && CanMakeFilesIn(path); }

// The user's cache folder; where the environment does not say where the
// home is, the one the user's account names.
QString UserCacheFolder() {
  if (!qEnvironmentVariableIsEmpty("XDG_CACHE_HOME") || !qEnvironmentVariableIsEmpty("HOME")) {
    return QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
  }
  const passwd* account = ::getpwuid(::getuid());
  if (account == nullptr || account->pw_dir == nullptr || account->pw_dir[0] != '/') return {};
  return QFile::decodeName(account->pw_dir) + QStringLiteral("/.cache");
}

}  // namespace

bool MakePrivateDirectory(const QString& path) {
  const QByteArray native = QFile::encodeName(path);
  if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST) return false;
  // Read after mkdir, so a directory that already existed is checked too, and a mode narrowed by
  // the umask is put right.
  struct stat info {};
  if (!IsOwnDirectory(native, info)) return false;
  if ((info.st_mode & 0777) == 0700) return true;
  return ::chmod(native.constData(), 0700) == 0;
}

QString UserRuntimeDirectory() {
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty() && IsPrivateDirectory(runtime) && IsUsable(runtime)) return runtime;
  const QString name = QStringLiteral("/zimbral-%1").arg(::getuid());
  const QString in_temp = QDir::tempPath() + name;
  if (LeavesRoomForNames(in_temp) && MakePrivateDirectory(in_temp) && IsUsable(in_temp)) {
    return in_temp;
  }
  // Nobody else can take a name in the user's own cache folder.
  const QString cache = UserCacheFolder();
  const QString in_cache = cache + name;
  if (!cache.isEmpty() && LeavesRoomForNames(in_cache) && QDir().mkpath(cache) &&
      MakePrivateDirectory(in_cache) && IsUsable(in_cache)) {
    return in_cache;
  }
  return {};
}

}  // namespace zimbral
