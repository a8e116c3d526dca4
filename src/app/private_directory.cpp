#include "app/private_directory.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>

#include <sys/stat.h>
#include <unistd.h>

namespace zimbral {

bool MakePrivateDirectory(const QString& path) {
  const QByteArray native = QFile::encodeName(path);
  if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST) return false;
  struct stat info {};
  if (::lstat(native.constData(), &info) != 0) return false;
  if (!S_ISDIR(info.st_mode) || info.st_uid != ::getuid()) return false;
  if ((info.st_mode & 0777) == 0700) return true;
  return ::chmod(native.constData(), 0700) == 0;
}

QString UserRuntimeDirectory() {
  const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (!runtime.isEmpty()) return runtime;
  const QString own = QDir::tempPath() + QStringLiteral("/zimbral-%1").arg(::getuid());
  return MakePrivateDirectory(own) ? own : QString();
}

}  // namespace zimbral
