// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/settings_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryFile>

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zimbral {
namespace {

// What the file at `path` holds: empty when there is none, nothing when it
// is not a small regular file or cannot be read. It is opened once, without
// waiting for a writer (a named pipe would), and checked as it was opened.
std::optional<QByteArray> SettingsText(const QString& path) {
  const int fd =
      ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return QByteArray();
    return std::nullopt;
  }
  QFile file;
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return std::nullopt;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > kMaxSettingsFileBytes) {
    return std::nullopt;
  }
  // One byte more than allowed tells a file that grew meanwhile.
  const QByteArray text = file.read(kMaxSettingsFileBytes + 1);
  if (text.size() > kMaxSettingsFileBytes || file.error() != QFileDevice::NoError) {
    return std::nullopt;
  }
  return text;
}

// The settings file's text in a private copy of its own, which the
// toolkit's parser reads and writes: no other file can take its place, and
// its fresh name keeps the toolkit from handing back what it read before
// under the same name.
class SettingsCopy {
 public:
  explicit SettingsCopy(const QByteArray& text) {
    made_ = copy_.open() && copy_.write(text) == text.size() && copy_.flush();
  }

  std::optional<QString> Value(const char* key) const {
    if (!made_) return std::nullopt;
    const QSettings settings(copy_.fileName(), QSettings::IniFormat);
    if (!settings.contains(QLatin1String(key))) return std::nullopt;
    return settings.value(QLatin1String(key)).toStringList().join(QLatin1Char(',')).trimmed();
  }

  // The text with `value` under `key`.
  std::optional<QByteArray> With(const char* key, const QString& value) {
    if (!made_) return std::nullopt;
    {
      QSettings settings(copy_.fileName(), QSettings::IniFormat);
      settings.setValue(QLatin1String(key), value);
      settings.sync();
      if (settings.status() != QSettings::NoError) return std::nullopt;
    }
    QFile written(copy_.fileName());
    if (!written.open(QIODevice::ReadOnly)) return std::nullopt;
    return written.readAll();
  }

 private:
  QTemporaryFile copy_;
  bool made_ = false;
};

bool Write(const QString& path, const QByteArray& text) {
  if (text.size() > kMaxSettingsFileBytes) return false;
  QDir().mkpath(QFileInfo(path).absolutePath());
  QSaveFile file(path);
  return file.open(QIODevice::WriteOnly) && file.write(text) == text.size() && file.commit();
}

}  // namespace

QString SettingsFilePath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/Zimbral/Zimbral.conf");
}

std::optional<QString> StoredSetting(const QString& path, const char* key) {
  const std::optional<QByteArray> text = SettingsText(path);
  if (!text || text->isEmpty()) return std::nullopt;
  return SettingsCopy(*text).Value(key);
}

bool StoreSetting(const QString& path, const char* key, const QString& value) {
  const std::optional<QByteArray> text = SettingsText(path);
  if (!text) return false;
  const std::optional<QByteArray> updated = SettingsCopy(*text).With(key, value);
  return updated && Write(path, *updated) && StoredSetting(path, key) == value.trimmed();
}

}  // namespace zimbral
