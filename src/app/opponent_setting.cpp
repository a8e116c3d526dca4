// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/opponent_setting.h"

#include "app/settings_file.h"
#include "app/shell_warning.h"

namespace zimbral {
namespace {

QString NameOf(Opponent opponent) {
  return opponent == Opponent::Dificil ? QStringLiteral("Dificil") : QStringLiteral("Normal");
}

}  // namespace

Opponent StoredOpponent(const QString& path) {
  const std::optional<QString> stored = StoredSetting(path, kOpponentKey);
  if (!stored) return Opponent::Normal;
  for (Opponent opponent : {Opponent::Normal, Opponent::Dificil}) {
    if (*stored == NameOf(opponent)) return opponent;
  }
  WarnOnErrorOutput(QStringLiteral("%1: the opponent \"%2\" is unknown; playing against Normal")
                        .arg(path, *stored));
  return Opponent::Normal;
}

void StoreOpponent(const QString& path, Opponent opponent) {
  StoreSetting(path, kOpponentKey, NameOf(opponent));
}

}  // namespace zimbral
