// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One game to 12 between two contenders, each timed at its decisions.
#pragma once

#include <cstdint>
#include <vector>

#include "contender.h"
#include "game/deal_source.h"
#include "game/player.h"
#include "game/seat.h"
#include "game/table.h"

namespace zimbral {

// The microseconds each of a contender's decisions took.
using DecisionTimes = std::vector<float>;

struct GameResult {
  PerSeat<int> score{};
  int hands = 0;
  // The scores as each hand was dealt; the last hand's points are those
  // from there to `score`.
  std::vector<PerSeat<int>> score_at_deal;
  // A digest of every decision made in the game, in order: the same
  // contenders on the same deals give the same digest exactly when they
  // decided alike.
  std::uint64_t decisions = 0xcbf29ce484222325ULL;
  // The game broke off: a contender answered with an action the rules do
  // not hold open, or the game ran past any sensible length.
  bool broken = false;
};

// Where a game of the arena seats its two contenders (0 and 1), who leads
// its first hand, and which run of deals it is dealt. The games go in
// pairs on the same deals, contender 0 in the computer's seat in the first
// of a pair and 1 in the second; the first lead changes pair by pair. With
// `fresh_deals` every game has deals of its own.
struct Seating {
  int at_computer = 0;
  Seat first_lead = Seat::South;
  long deals = 0;
};
Seating SeatingOf(long game, bool fresh_deals);

// How a game begins: who leads the first hand, and the scores (a game
// taken up halfway, for measuring what a score is worth).
struct GameStart {
  Seat first_lead = Seat::South;
  PerSeat<int> score{};
};

// Plays a game from the first deal until a side passes 11.
GameResult PlayGame(Player& computer, Player& player, DealSource& deals,
                    PerSeat<DecisionTimes*> times, GameStart start);

// Plays a game on from `table` until a side passes 11.
GameResult PlayOn(Table table, Player& computer, Player& player, DealSource& deals,
                  PerSeat<DecisionTimes*> times);

}  // namespace zimbral
