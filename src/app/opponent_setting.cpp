// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/opponent_setting.h"

#include "app/settings_file.h"
#include "app/shell_warning.h"

namespace zimbral {
Opponent StoredOpponent(const QString& path) {
  const std::optional<QString> stored = StoredSetting(path, kOpponentKey);
  if (!stored) return Opponent::Normal;
  if (const std::optional<Opponent> opponent = OpponentStoredAs(stored->toStdString()))
    return *opponent;
  WarnOnErrorOutput(QStringLiteral("%1: the opponent %2 is unknown; playing against Normal")
                        .arg(path, Shown(*stored)));
  return Opponent::Normal;
}

bool StoreOpponent(const QString& path, Opponent opponent) {
  return StoreSetting(path, kOpponentKey, QLatin1String(ChoiceOf(opponent).stored));
}

}  // namespace zimbral
