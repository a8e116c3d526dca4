// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/reveal_password_setting.h"

#include "app/settings_file.h"
#include "app/shell_warning.h"

namespace zimbral {
namespace {

// Turns the stored text into a password hash, and falls back on the built-in one whenever Parse
// refuses it. A new built-in hash must be one that Parse accepts.
PasswordHash DefaultRevealPassword() { return *PasswordHash::Parse(kDefaultRevealPasswordHash); }

}  // namespace

PasswordHash RevealPassword(const QString& path) {
  // A missing value becomes empty text, which Parse refuses, so it ends at the default with no
  // warning.
  const QString stored = StoredSetting(path, kRevealPasswordKey).value_or(QString());
  if (auto hash = PasswordHash::Parse(stored.toStdString())) return *hash;
  if (stored.startsWith(QStringLiteral("sha256:"))) {
    WarnOnErrorOutput(
        QStringLiteral(
            "%1 holds a password verifier of the old sha256 form, which is no longer read; the "
            "default password is in force until zimbral-password makes a new one")
            .arg(path));
  }
  return DefaultRevealPassword();
}

}  // namespace zimbral
