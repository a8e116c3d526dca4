// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "computer/game_value.h"

#include <array>

namespace zimbral {
namespace {

// How often a hand is worth each stake between fair players.
struct StakeOdds {
  int points;
  double odds;
};
constexpr std::array<StakeOdds, 4> kStakes{{{1, 0.55}, {3, 0.33}, {6, 0.09}, {9, 0.03}}};

// The share of the later hands the side is taken to win. A player who
// expects to outplay the other side has little to gain from high stakes and
// much to lose: counting on three hands in four makes Difícil keep its
// points rather than gamble them.
constexpr double kEdge = 0.75;

using Chances = std::array<std::array<double, 12>, 12>;

double Lookup(const Chances& chances, int own, int other) {
  if (own >= 12) return 1.0;
  if (other >= 12) return 0.0;
  return chances[static_cast<std::size_t>(own)][static_cast<std::size_t>(other)];
}

// A side at 11 plays its hand for one point; against it the hand pays 3.
double ElevenHand(const Chances& chances, int own, int other) {
  const int own_gain = own == 11 ? 1 : 3;
  const int other_gain = other == 11 ? 1 : 3;
  return kEdge * Lookup(chances, own + own_gain, other) +
         (1 - kEdge) * Lookup(chances, own, other + other_gain);
}

// Every hand raises a score, so the chances fill from the top down.
Chances AllChances() {
  Chances chances{};
  for (int own = 11; own >= 0; --own) {
    for (int other = 11; other >= 0; --other) {
      double chance = 0.0;
      if (own == 11 || other == 11) {
        chance = ElevenHand(chances, own, other);
      } else {
        for (const StakeOdds& stake : kStakes) {
          chance += stake.odds *
                    (kEdge * Lookup(chances, own + stake.points, other) +
                     (1 - kEdge) * Lookup(chances, own, other + stake.points));
        }
      }
      chances[static_cast<std::size_t>(own)][static_cast<std::size_t>(other)] = chance;
    }
  }
  return chances;
}

}  // namespace

double WinChance(int own, int other) {
  static const Chances chances = AllChances();
  return Lookup(chances, own, other);
}

}  // namespace zimbral
