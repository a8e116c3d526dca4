// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/settings_file.h"

#include <QFile>
#include <QSettings>
#include <QStandardPaths>

#include <sys/stat.h>

namespace zimbral {

QString SettingsFilePath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
         QStringLiteral("/Zimbral/Zimbral.conf");
}

bool IsSmallRegularFile(const QString& path) {
  struct stat info {};
  return ::stat(QFile::encodeName(path).constData(), &info) == 0 && S_ISREG(info.st_mode) &&
         info.st_size <= kMaxSettingsFileBytes;
}

std::optional<QString> StoredSetting(const QString& path, const char* key) {
  if (!IsSmallRegularFile(path)) return std::nullopt;
  const QSettings settings(path, QSettings::IniFormat);
  if (!settings.contains(QLatin1String(key))) return std::nullopt;
  return settings.value(QLatin1String(key)).toString().trimmed();
}

bool StoreSetting(const QString& path, const char* key, const QString& value) {
  if (QFile::exists(path) && !IsSmallRegularFile(path)) return false;
  QSettings settings(path, QSettings::IniFormat);
  settings.setValue(QLatin1String(key), value);
  settings.sync();
  return settings.status() == QSettings::NoError;
}

}  // namespace zimbral
