// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One game to 12 between two contenders, each timed at its decisions.
#pragma once

#include <vector>

#include "game/deal_source.h"
#include "game/player.h"
#include "game/seat.h"

namespace zimbral {

// The microseconds each of a contender's decisions took.
using DecisionTimes = std::vector<float>;

struct GameResult {
  PerSeat<int> score{};
  int hands = 0;
  // The game broke off: a contender answered with an action the rules do
  // not hold open, or the game ran past any sensible length.
  bool broken = false;
};

// Plays a game from the first deal until a side passes 11.
GameResult PlayGame(Player& computer, Player& player, DealSource& deals,
                    PerSeat<DecisionTimes*> times);

}  // namespace zimbral
