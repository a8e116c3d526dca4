// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/reveal_password_setting.h"

#include <QSettings>

#include "app/settings_file.h"
#include "app/shell_warning.h"

namespace zimbral {
namespace {

// The value as the player wrote it: a hash written without quotes reads as
// a list split at its commas ("m=65536,t=2,p=1"), which is put back together.
QString StoredValue(const QString& path) {
  const QSettings settings(path, QSettings::IniFormat);
  return settings.value(kRevealPasswordKey).toStringList().join(QLatin1Char(',')).trimmed();
}

PasswordHash DefaultRevealPassword() { return *PasswordHash::Parse(kDefaultRevealPasswordHash); }

}  // namespace

PasswordHash RevealPassword(const QString& path) {
  if (!IsSmallRegularFile(path)) return DefaultRevealPassword();
  const QString stored = StoredValue(path);
  if (auto hash = PasswordHash::Parse(stored.toStdString())) return *hash;
  if (stored.startsWith(QStringLiteral("sha256:"))) {
    WarnOnErrorOutput(QStringLiteral(
        "%1 holds a password verifier of the old sha256 form, which is no longer read; the "
        "default password is in force until zimbral-password makes a new one")
                          .arg(path));
  }
  return DefaultRevealPassword();
}

}  // namespace zimbral
