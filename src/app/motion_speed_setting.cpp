// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/motion_speed_setting.h"

#include <QFileInfo>
#include <QSettings>

#include "app/reveal_password_setting.h"
#include "app/shell_warning.h"

namespace zimbral {
namespace {

// Only a small regular file, or none yet, is read or written: a named pipe
// there must not hold up the game, nor a huge file be read whole.
bool UsableSettingsFile(const QString& path) {
  const QFileInfo file(path);
  return !file.exists() || (file.isFile() && file.size() <= kMaxSettingsFileBytes);
}

}  // namespace

MotionSpeed StoredMotionSpeed(const QString& path) {
  if (!UsableSettingsFile(path)) return MotionSpeed::Normal;
  const QSettings settings(path, QSettings::IniFormat);
  if (!settings.contains(kMotionSpeedKey)) return MotionSpeed::Normal;
  const QString stored = settings.value(kMotionSpeedKey).toString().trimmed();
  if (const std::optional<MotionSpeed> speed = MotionSpeedStoredAs(stored)) return *speed;
  WarnOnErrorOutput(QStringLiteral("%1: %2=%3 is no speed of the cards; they move at \"normal\"")
                        .arg(path, QLatin1String(kMotionSpeedKey), stored));
  return MotionSpeed::Normal;
}

bool StoreMotionSpeed(const QString& path, MotionSpeed speed) {
  if (!UsableSettingsFile(path)) return false;
  QSettings settings(path, QSettings::IniFormat);
  settings.setValue(kMotionSpeedKey, QLatin1String(StoredWordOf(speed)));
  settings.sync();
  return settings.status() == QSettings::NoError;
}

}  // namespace zimbral
