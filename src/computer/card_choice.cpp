// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "computer/card_choice.h"

#include <algorithm>
#include <array>

namespace zimbral {
namespace {

// The first of `candidates` above 0, or 0.
int FirstHeld(std::initializer_list<int> candidates) {
  for (int strength : candidates) {
    if (strength > 0) return strength;
  }
  return 0;
}

bool LeadsWithHighest(const TableState& state) {
  const int score = state.score[Seat::North];
  const bool odd_score = score >= 1 && score <= 11 && score % 2 == 1;
  return state.north_led_round && state.RoundAt(1).result == RoundResult::Open && odd_score &&
         !state.stake.Made(Call::Truco);
}

// Puts the lower of the two first.
void OrderPair(int& first, int& second) {
  const int lower = std::min(first, second);
  second = std::max(first, second);
  first = lower;
}

// The computer's three hand strengths in ascending order, played cards (0)
// first. Three compare-and-swaps sort them, without a branch to mispredict;
// inline, so the three strengths stay in registers rather than go back
// through memory.
inline std::array<int, 3> SortedHandStrengths(const TableState& state) {
  const Hand& hand = state.hands[Seat::North];
  std::array<int, 3> sorted{hand[0].strength, hand[1].strength, hand[2].strength};
  OrderPair(sorted[0], sorted[1]);
  OrderPair(sorted[1], sorted[2]);
  OrderPair(sorted[0], sorted[1]);
  return sorted;
}

}  // namespace

int PickLeadCard(const TableState& state) {
  const auto [s0, s1, s2] = SortedHandStrengths(state);
  if (LeadsWithHighest(state)) {
    if (const int highest = FirstHeld({s2, s1, s0})) return highest;
  }
  return FirstHeld({s1, s2, s0});
}

int PickLowestCard(const TableState& state) {
  const auto [s0, s1, s2] = SortedHandStrengths(state);
  return FirstHeld({s0, s1, s2});
}

int PickBeatingCard(const TableState& state) {
  const auto sorted = SortedHandStrengths(state);
  const int player = state.table_strength[Seat::South];
  for (int strength : sorted) {
    if (strength > player) return strength;
  }
  for (int strength : sorted) {
    if (strength == player) return strength;
  }
  return 0;
}

int PickAnswerCard(const TableState& state) {
  const int player = state.table_strength[Seat::South];
  const int lowest = PickLowestCard(state);
  if (PickLeadCard(state) < player || lowest > player) return lowest;
  const int beating = PickBeatingCard(state);
  return beating != 0 ? beating : lowest;
}

}  // namespace zimbral
