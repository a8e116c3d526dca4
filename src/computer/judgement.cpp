// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "computer/judgement.h"

#include <algorithm>
#include <array>

#include "computer/card_choice.h"

namespace zimbral {
namespace {

// Strength bands.
constexpr bool IsLowCard(int s) { return s >= 1 && s <= 9; }
constexpr bool IsBelowKing(int s) { return s >= 1 && s <= 12; }
constexpr bool IsBelowAce(int s) { return s >= 1 && s <= 13; }
constexpr bool IsManilha(int s) { return s > 30; }
constexpr bool IsPlain(int s) { return s < 40; }

using Four = std::array<int, 4>;

// A side's hand cards and its table card.
Four FourOf(const TableState& s, Seat side) {
  const Hand& hand = s.hands[side];
  return {hand[0].strength, hand[1].strength, hand[2].strength, s.table_strength[side]};
}
Four ComputerFour(const TableState& s) { return FourOf(s, Seat::North); }
Four PlayerFour(const TableState& s) { return FourOf(s, Seat::South); }

Four Sorted(Four four) {
  std::sort(four.begin(), four.end());
  return four;
}

RoundResult ResultOf(const TableState& s, int round) { return s.RoundAt(round).result; }

template <typename Pred>
int CountIf(const Four& four, Pred pred) {
  return static_cast<int>(std::count_if(four.begin(), four.end(), pred));
}

bool HasStrength70(const TableState& s) {
  return CountIf(ComputerFour(s), [](int v) { return v == 70; }) > 0;
}

// A lead of exactly three is enough, but not once the computer has 11: 10 to 7 passes, 10 to 8 and
// 11 to 5 do not.
bool LeadsByThreeAtTenOrLess(const TableState& s) {
  const int comp = s.score[Seat::North];
  return comp - s.score[Seat::South] >= 3 && comp <= 10;
}

// The fewer the manilhas, the more the plain cards must sum to: with one manilha, plain cards of
// 20 and 10 reach 30 and pass, while 14 and 15 stop at 29.
bool StrongFirstRound(int m, int sum) {
  return m == 3 || (m == 2 && sum >= 11) || (m == 1 && sum >= 30) || (m == 0 && sum >= 54);
}

bool StrongSecondRound(const TableState& s, int m, int sum) {
  const RoundResult r1 = ResultOf(s, 1);
  return m == 2 || (m == 1 && sum >= 20) || (m >= 1 && r1 == RoundResult::North) ||
         (m == 0 && r1 == RoundResult::Tie && sum >= 40) ||
         (m == 0 && r1 == RoundResult::North && (sum >= 31 || s.table_strength[Seat::North] >= 14));
}

bool StrongThirdRound(const TableState& s, int m, int sum) {
  using enum RoundResult;
  const RoundResult r1 = ResultOf(s, 1);
  const RoundResult r2 = ResultOf(s, 2);
  // True when the first two rounds leave the sides level, so that the third decides; the plain sum
  // then need only reach 11 instead of 20.
  const bool settled_pair =
      (r1 == Tie && r2 == Tie) || (r1 == North && r2 == South) || (r1 == South && r2 == North);
  return m == 1 || ((r1 == Tie || r1 == North) && sum >= 20) || (sum >= 11 && settled_pair);
}

}  // namespace

int CountManilhas(const TableState& state) { return CountIf(ComputerFour(state), IsManilha); }

int SumPlainStrength(const TableState& state) {
  int sum = 0;
  for (int s : ComputerFour(state)) {
    if (IsPlain(s)) sum += s;
  }
  return sum;
}

bool NoCardBelowKing(const TableState& state) {
  // A strength of 0 lies outside the band, so empty places do not count against the hand.
  return CountIf(ComputerFour(state), IsBelowKing) == 0;
}

bool NoCardBelowAce(const TableState& state) {
  return CountIf(ComputerFour(state), IsBelowAce) == 0;
}

bool StrongHand(const TableState& state) {
  const int m = CountManilhas(state);
  const int sum = SumPlainStrength(state);
  switch (state.round_number) {
    case 1: return StrongFirstRound(m, sum);
    case 2: return StrongSecondRound(state, m, sum);
    case 3: return StrongThirdRound(state, m, sum);
    default: return false;
  }
}

bool TrucoJudgement(const TableState& state, bool asked) {
  using enum RoundResult;
  const int m = CountManilhas(state);
  const RoundResult r1 = ResultOf(state, 1);
  // At 11 against 10 or less this block answers alone, with `asked` ignored and the rounds read
  // only through OutranksPlayer.
  if (state.score[Seat::North] == 11 && state.score[Seat::South] <= 10) {
    const Hand& hand = state.hands[Seat::North];
    const bool all_above_ace = std::all_of(hand.begin(), hand.end(),
                                           [](const HandCard& card) { return card.strength > 14; });
    return m >= 2 || all_above_ace || OutranksPlayer(state);
  }
  // After a lost first round OutranksPlayer also demands that the second was won, so a lead card
  // of 14 does not suffice by itself.
  if (asked) return !(r1 == South && PickLeadCard(state) < 14) && OutranksPlayer(state);
  if (r1 == South) return false;
  if (r1 == Open && m >= 2) return true;
  if (r1 == North && m >= 1) return true;
  if (ResultOf(state, 2) == North && m >= 1) return true;
  // The tests above return first, so low cards on either side matter only when no manilha has
  // settled the call.
  if (CountIf(PlayerFour(state), IsLowCard) >= 2) return false;
  if (CountIf(ComputerFour(state), IsLowCard) >= 1) return LeadsByThreeAtTenOrLess(state);
  return true;
}

bool NoveJudgement(const TableState& state) {
  // The 70 is itself a manilha, so one more beside it is enough here; in the next test a won first
  // round stands in for that second one.
  if (CountManilhas(state) >= 2 && HasStrength70(state)) return true;
  if (ResultOf(state, 1) == RoundResult::North && HasStrength70(state)) return true;
  if (CountIf(ComputerFour(state), IsBelowAce) > 0) return false;
  return LeadsByThreeAtTenOrLess(state);
}

bool OutranksPlayer(const TableState& state) {
  using enum RoundResult;
  const Four comp = Sorted(ComputerFour(state));
  const Four player = Sorted(PlayerFour(state));
  int places = 0;
  for (int k = 3; k >= 0; --k) {
    // Equal strengths count for the computer, and the sum skips places empty on both sides. For
    // example 0, 14, 20, 70 against 0, 13, 40, 60 scores with 70 and 14: two places, enough while
    // the first round is open.
    if (comp[k] >= player[k] && comp[k] + player[k] > 0) ++places;
  }
  const RoundResult r1 = ResultOf(state, 1);
  if (r1 == Open) return places >= 2;
  if (r1 == North) return places >= 1;
  if (r1 == South && ResultOf(state, 2) == North) return places >= 1;
  // A tied first round ends here, and so does a lost one unless the second was won.
  return false;
}

}  // namespace zimbral
