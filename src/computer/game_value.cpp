// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "computer/game_value.h"

#include "computer/game_value_table.h"

namespace zimbral {

double WinChance(int own, int other) {
  if (own >= 12) return 1.0;
  if (other >= 12) return 0.0;
  return kWinChances[static_cast<std::size_t>(own)][static_cast<std::size_t>(other)];
}

}  // namespace zimbral
