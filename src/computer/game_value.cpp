// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "computer/game_value.h"

#include "computer/game_value_table.h"

namespace zimbral {

namespace {

double ChanceIn(const WinChanceTable& table, int own, int other) {
  // Both ends are settled before the lookup, so 12 or more never indexes the table.
  if (own >= 12) return 1.0;
  if (other >= 12) return 0.0;
  return table[static_cast<std::size_t>(own)][static_cast<std::size_t>(other)];
}

}  // namespace

double WinChance(int own, int other) { return ChanceIn(kWinChances, own, other); }

double WinChance(int own, int other, double chance) {
  // At 12 or more both terms agree, so `chance` shifts only open games: 0.25 takes a quarter from
  // the second table.
  return (1.0 - chance) * ChanceIn(kWinChances, own, other) +
         chance * ChanceIn(kWinChancesAgainstChance, own, other);
}

}  // namespace zimbral
