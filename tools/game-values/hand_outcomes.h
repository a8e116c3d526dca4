// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What hands pay a player, counted over its games score by score, and the
// chances of winning the game from every score that follow from them: the
// race to 12 solved over the hands' outcomes.
#pragma once

#include <map>
#include <utility>

#include "computer/game_value_table.h"
#include "game/seat.h"

namespace zimbral {

class HandOutcomes {
 public:
  // The points one side and the other took in a hand.
  using Points = std::pair<int, int>;
  using Counts = std::map<Points, long>;

  // Counts the hand that took the scores from `before` to `after`, from
  // the side `from`.
  void Count(PerSeat<int> before, PerSeat<int> after, Seat from);
  void Add(const HandOutcomes& more);

  // The hands played at `own` against `other` (below 12 both), from the
  // side holding `own`.
  const Counts& At(int own, int other) const {
    return counts_[static_cast<std::size_t>(own)][static_cast<std::size_t>(other)];
  }
  // Every hand of the kind played at that score: both sides below 11, the
  // side at 11, the side against 11, or 11-11.
  Counts OfKind(int own, int other) const;

 private:
  std::array<std::array<Counts, 12>, 12> counts_{};
};

// The chance that the side holding `own` points against `other` (below 12
// both) wins the game, for every score. At each score the hands played
// there count, with `prior` hands more drawn from all the hands of that
// kind, so a score seldom reached still has a sound value.
WinChanceTable SolveRace(const HandOutcomes& outcomes, double prior);

}  // namespace zimbral
