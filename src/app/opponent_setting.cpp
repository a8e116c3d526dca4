// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/opponent_setting.h"

#include "app/choice_setting.h"

namespace zimbral {

// Passes reading and writing to the choice helpers with one key and one table, so both directions
// agree on the stored names.
Opponent StoredOpponent(const QString& path) {
  return StoredChoice(path, kOpponentKey, kOpponents, "an opponent");
}

bool StoreOpponent(const QString& path, Opponent opponent) {
  return StoreChoice(path, kOpponentKey, kOpponents, opponent);
}

}  // namespace zimbral
