// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/opponent_setting.h"

#include <QFileInfo>
#include <QSettings>

#include "app/reveal_password_setting.h"
#include "app/shell_warning.h"

namespace zimbral {
namespace {

QString NameOf(Opponent opponent) {
  return opponent == Opponent::Dificil ? QStringLiteral("Dificil") : QStringLiteral("Normal");
}

}  // namespace

Opponent StoredOpponent(const QString& path) {
  const QFileInfo file(path);
  if (!file.isFile() || file.size() > kMaxSettingsFileBytes) return Opponent::Normal;
  const QSettings settings(path, QSettings::IniFormat);
  if (!settings.contains(kOpponentKey)) return Opponent::Normal;
  const QString stored = settings.value(kOpponentKey).toString().trimmed();
  for (Opponent opponent : {Opponent::Normal, Opponent::Dificil}) {
    if (stored == NameOf(opponent)) return opponent;
  }
  WarnOnErrorOutput(QStringLiteral("%1: the opponent \"%2\" is unknown; playing against Normal")
                        .arg(path, stored));
  return Opponent::Normal;
}

void StoreOpponent(const QString& path, Opponent opponent) {
  QSettings settings(path, QSettings::IniFormat);
  settings.setValue(kOpponentKey, NameOf(opponent));
}

}  // namespace zimbral
