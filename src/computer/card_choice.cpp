#include "computer/card_choice.h"

#include "computer/strength_sort.h"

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
  const int score = state.CompScore;
  const bool odd_score = score >= 1 && score <= 11 && score % 2 == 1;
  return state.CompLedRound && state.RoundResult1 == kRoundOpen && odd_score &&
         state.TrucoState == 0;
}

}  // namespace

std::array<int, 3> SortedHandStrengths(const TableState& state) {
  return SortedAsText<3>({state.CompStrength1, state.CompStrength2, state.CompStrength3});
}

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
  const int user = state.UserTableStrength;
  for (int strength : sorted) {
    if (strength > user) return strength;
  }
  for (int strength : sorted) {
    if (strength == user) return strength;
  }
  return 0;
}

int HandCardWithStrength(const TableState& state, int strength) {
  if (strength == 0) return 0;
  for (int k = 1; k <= 3; ++k) {
    if (Nth(state, kCompStrengths, k) == strength) return k;
  }
  return 0;
}

}  // namespace zimbral
