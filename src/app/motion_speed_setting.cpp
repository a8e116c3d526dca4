// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/motion_speed_setting.h"

#include "app/settings_file.h"
#include "app/shell_warning.h"

namespace zimbral {

MotionSpeed StoredMotionSpeed(const QString& path) {
  const std::optional<QString> stored = StoredSetting(path, kMotionSpeedKey);
  if (!stored) return MotionSpeed::Normal;
  if (const std::optional<MotionSpeed> speed = MotionSpeedStoredAs(stored->toStdString()))
    return *speed;
  WarnOnErrorOutput(QStringLiteral("%1: %2=%3 is no speed of the cards; they move at \"normal\"")
                        .arg(path, QLatin1String(kMotionSpeedKey), Shown(*stored)));
  return MotionSpeed::Normal;
}

bool StoreMotionSpeed(const QString& path, MotionSpeed speed) {
  return StoreSetting(path, kMotionSpeedKey, QLatin1String(StoredWordOf(speed)));
}

}  // namespace zimbral
