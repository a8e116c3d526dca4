#include "computer/judgement.h"

#include <algorithm>
#include <array>

#include "computer/card_choice.h"
#include "computer/strength_sort.h"

namespace zimbral {
namespace {

// Strength bands.
constexpr bool IsLowCard(int s) { return s >= 1 && s <= 9; }
constexpr bool IsBelowKing(int s) { return s >= 1 && s <= 12; }
constexpr bool IsBelowAce(int s) { return s >= 1 && s <= 13; }
constexpr bool IsManilha(int s) { return s > 30; }
constexpr bool IsPlain(int s) { return s < 40; }

using Four = std::array<int, 4>;

// The computer's hand cards and its table card.
Four CompFour(const TableState& s) {
  return {s.CompStrength1, s.CompStrength2, s.CompStrength3, s.CompTableStrength};
}
Four UserFour(const TableState& s) {
  return {s.UserStrength1, s.UserStrength2, s.UserStrength3, s.UserTableStrength};
}

template <typename Pred>
int CountIf(const Four& four, Pred pred) {
  return static_cast<int>(std::count_if(four.begin(), four.end(), pred));
}

bool HasStrength70(const TableState& s) {
  return CountIf(CompFour(s), [](int v) { return v == 70; }) > 0;
}

bool LeadsByThreeAtTenOrLess(const TableState& s) {
  return s.CompScore - s.UserScore >= 3 && s.CompScore <= 10;
}

bool StrongFirstRound(int m, int sum) {
  return m == 3 || (m == 2 && sum >= 11) || (m == 1 && sum >= 30) || (m == 0 && sum >= 54);
}

bool StrongSecondRound(const TableState& s, int m, int sum) {
  const int r1 = s.RoundResult1;
  return m == 2 || (m == 1 && sum >= 20) || (m >= 1 && r1 == kRoundComputer) ||
         (m == 0 && r1 == kRoundTie && sum >= 40) ||
         (m == 0 && r1 == kRoundComputer && (sum >= 31 || s.CompTableStrength >= 14));
}

bool StrongThirdRound(const TableState& s, int m, int sum) {
  const int r1 = s.RoundResult1;
  const int r2 = s.RoundResult2;
  const bool settled_pair = (r1 == 0 && r2 == 0) || (r1 == 1 && r2 == 2) || (r1 == 2 && r2 == 1);
  return m == 1 || ((r1 == 0 || r1 == 1) && sum >= 20) || (sum >= 11 && settled_pair);
}

}  // namespace

int CountManilhas(const TableState& state) { return CountIf(CompFour(state), IsManilha); }

int SumPlainStrength(const TableState& state) {
  int sum = 0;
  for (int s : CompFour(state)) {
    if (IsPlain(s)) sum += s;
  }
  return sum;
}

bool NoCardBelowKing(const TableState& state) { return CountIf(CompFour(state), IsBelowKing) == 0; }

bool NoCardBelowAce(const TableState& state) { return CountIf(CompFour(state), IsBelowAce) == 0; }

bool StrongHand(const TableState& state) {
  const int m = CountManilhas(state);
  const int sum = SumPlainStrength(state);
  switch (state.Round) {
    case 1: return StrongFirstRound(m, sum);
    case 2: return StrongSecondRound(state, m, sum);
    case 3: return StrongThirdRound(state, m, sum);
    default: return false;
  }
}

bool TrucoJudgement(const TableState& state, bool asked) {
  const int m = CountManilhas(state);
  const int r1 = state.RoundResult1;
  if (state.CompScore == 11 && state.UserScore <= 10) {
    const bool all_above_ace =
        state.CompStrength1 > 14 && state.CompStrength2 > 14 && state.CompStrength3 > 14;
    return m >= 2 || all_above_ace || OutranksUser(state);
  }
  if (asked) return !(r1 == kRoundUser && PickLeadCard(state) < 14) && OutranksUser(state);
  if (r1 == kRoundUser) return false;
  if (r1 == kRoundOpen && m >= 2) return true;
  if (r1 == kRoundComputer && m >= 1) return true;
  if (state.RoundResult2 == kRoundComputer && m >= 1) return true;
  if (CountIf(UserFour(state), IsLowCard) >= 2) return false;
  if (CountIf(CompFour(state), IsLowCard) >= 1) return LeadsByThreeAtTenOrLess(state);
  return true;
}

bool NoveJudgement(const TableState& state) {
  if (CountManilhas(state) >= 2 && HasStrength70(state)) return true;
  if (state.RoundResult1 == kRoundComputer && HasStrength70(state)) return true;
  if (CountIf(CompFour(state), IsBelowAce) > 0) return false;
  return LeadsByThreeAtTenOrLess(state);
}

bool OutranksUser(const TableState& state) {
  const Four comp = SortedAsText(CompFour(state));
  const Four user = SortedAsText(UserFour(state));
  int places = 0;
  for (int k = 3; k >= 0; --k) {
    if (comp[k] >= user[k] && comp[k] + user[k] > 0) ++places;
  }
  const int r1 = state.RoundResult1;
  if (r1 == kRoundOpen) return places >= 2;
  if (r1 == kRoundComputer) return places >= 1;
  if (r1 == kRoundUser && state.RoundResult2 == kRoundComputer) return places >= 1;
  return false;
}

}  // namespace zimbral
