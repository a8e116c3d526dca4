#include "computer/card_choice.h"

#include <algorithm>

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
  const int score = state.score[Side::Computer];
  const bool odd_score = score >= 1 && score <= 11 && score % 2 == 1;
  return state.computer_led_round && state.RoundAt(1).result == RoundResult::Open && odd_score &&
         !state.stake.Made(Call::Truco);
}

}  // namespace

std::array<int, 3> SortedHandStrengths(const TableState& state) {
  std::array<int, 3> sorted{};
  const Hand& hand = state.hands[Side::Computer];
  std::transform(hand.begin(), hand.end(), sorted.begin(),
                 [](const HandCard& card) { return card.strength; });
  std::sort(sorted.begin(), sorted.end());
  return sorted;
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
  const int user = state.table_strength[Side::User];
  for (int strength : sorted) {
    if (strength > user) return strength;
  }
  for (int strength : sorted) {
    if (strength == user) return strength;
  }
  return 0;
}

int PickAnswerCard(const TableState& state) {
  const int user = state.table_strength[Side::User];
  const int lowest = PickLowestCard(state);
  if (PickLeadCard(state) < user || lowest > user) return lowest;
  const int beating = PickBeatingCard(state);
  return beating != 0 ? beating : lowest;
}

}  // namespace zimbral
