// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A choice of the table's menu remembered in the settings file under the
// word it is stored as (presentation/menu_choice.h): the first choice when
// the file says nothing, and also, with one line on the error output, when
// it says something no choice is stored as.
#pragma once

#include <QString>
#include <array>
#include <cstddef>
#include <optional>

#include "app/settings_file.h"
#include "app/shell_warning.h"
#include "presentation/menu_choice.h"

namespace zimbral {

// The choice stored under `key` in the settings file at `path`; `what`
// names what the choices are in the warning ("the speed of the cards").
template <typename Choice, std::size_t N>
decltype(Choice::value) StoredChoice(const QString& path, const char* key,
                                     const std::array<Choice, N>& choices, const char* what) {
  const std::optional<QString> stored = StoredSetting(path, key);
  if (!stored) return choices[0].value;
  if (const auto value = ValueStoredAs(choices, stored->toStdString())) return *value;
  WarnOnErrorOutput(QStringLiteral("%1: %2=%3 is not %4 the game knows; it takes \"%5\"")
                        .arg(path, QLatin1String(key), Shown(*stored), QLatin1String(what),
                             QLatin1String(choices[0].stored)));
  return choices[0].value;
}

// Stores `value` under `key` in the settings file at `path`, keeping what
// else it holds; false when the file could not be written.
template <typename Choice, std::size_t N>
bool StoreChoice(const QString& path, const char* key, const std::array<Choice, N>& choices,
                 decltype(Choice::value) value) {
  return StoreSetting(path, key, QLatin1String(ChoiceOf(choices, value).stored));
}

}  // namespace zimbral
