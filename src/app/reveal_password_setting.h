// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The reveal command's password. It is stored as its hash (made by the
// zimbral-password tool), never as the password itself, and the program
// only ever reads it.
#pragma once

#include <QString>

#include "app/password_hash.h"
#include "app/settings_file.h"

namespace zimbral {

inline constexpr char kRevealPasswordKey[] = "RevealPassword";
// The reveal password stored in the settings file at `path`. The default
// password when that is not a regular file (a named pipe there must not
// hold up the start) or is larger than kMaxSettingsFileBytes, when the value
// is missing, or when it is not a password hash of bearable costs; a verifier of the old "sha256:" form is no longer read, and
// the program says so on its error output.
PasswordHash RevealPassword(const QString& path);

}  // namespace zimbral
