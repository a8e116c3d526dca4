// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings file, where the reveal password, the opponent and the speed
// of the cards are kept, one key each. Only a small regular file is read or
// written: a named pipe or a device there could block the start for good,
// and a huge file would be read whole. The file is opened once for each
// reading, without waiting, and what that open descriptor is and holds is
// what is read, so that nothing put in its place meanwhile can block it.
#pragma once

#include <QString>
#include <optional>

namespace zimbral {

// The largest settings file read: a hash needs about a hundred bytes, and
// anything larger is damaged.
inline constexpr qint64 kMaxSettingsFileBytes = 64 * 1024;

// The user's settings file: ~/.config/Zimbral/Zimbral.conf on Linux.
QString SettingsFilePath();

// The value under `key` as it was written, trimmed (a value written with
// commas and no quotes, which reads as a list, put back together); nothing
// when the file is not a small regular file or holds no such key.
std::optional<QString> StoredSetting(const QString& path, const char* key);

// Stores `value` under `key`, keeping what else the file holds; true once
// the file reads back `value` there, false when the file is there but not a
// small regular file, or could not be written.
bool StoreSetting(const QString& path, const char* key, const QString& value);

}  // namespace zimbral
