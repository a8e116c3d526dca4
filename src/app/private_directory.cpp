// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/private_directory.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace zimbral {
namespace {

// A directory itself (not a link to one), owned by the current user.
bool IsOwnDirectory(const QByteArray& path, struct stat& info) {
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

}  // namespace

bool MakePrivateDirectory(const QString& path) {
  const QByteArray native = QFile::encodeName(path);
  if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST) return false;
  struct stat info {};
  if (!IsOwnDirectory(native, info)) return false;
  if ((info.st_mode & 0777) == 0700) return true;
  return ::chmod(native.constData(), 0700) == 0;
}

QString UserRuntimeDirectory() {
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  if (!runtime.isEmpty() && IsPrivateDirectory(runtime) && CanMakeFilesIn(runtime)) return runtime;
  const QString name = QStringLiteral("/zimbral-%1").arg(::getuid());
  const QString in_temp = QDir::tempPath() + name;
  if (MakePrivateDirectory(in_temp) && CanMakeFilesIn(in_temp)) return in_temp;
  // Nobody else can take a name in the user's own cache folder.
  const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
  const QString in_cache = cache + name;
  if (!cache.isEmpty() && QDir().mkpath(cache) && MakePrivateDirectory(in_cache) &&
      CanMakeFilesIn(in_cache)) {
    return in_cache;
  }
  return {};
}

}  // namespace zimbral
