// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// "Normal" in the player's seat: the computer's own card choice and
// judgement, applied to the table turned round so that the player's side
// reads as the computer's. Like the computer it mirrors, it sees both hands.
// It calls only when it leads a round, as the computer offers only in its
// turn; it answers an offer as the computer answers a call, and never raises
// back; at 11 points it leaves a hand the computer would refuse to play.
#include "computer/card_choice.h"
#include "computer/judgement.h"
#include "computer/player_seat.h"

namespace zimbral {
namespace {

RoundResult Across(RoundResult result) {
  switch (result) {
    case RoundResult::Computer: return RoundResult::User;
    case RoundResult::User: return RoundResult::Computer;
    default: return result;
  }
}

template <typename T>
PerSide<T> Across(const PerSide<T>& values) {
  PerSide<T> turned;
  for (Side side : kSides) turned[Opposite(side)] = values[side];
  return turned;
}

// The table with the sides swapped, as the computer's rules read it.
TableState TurnedRound(const TableState& s) {
  TableState turned = s;
  turned.hands = Across(s.hands);
  turned.table_strength = Across(s.table_strength);
  turned.score = Across(s.score);
  turned.score_shown = Across(s.score_shown);
  for (std::size_t r = 0; r < s.rounds.size(); ++r) {
    Round& round = turned.rounds[r];
    round.card = Across(s.rounds[r].card);
    round.played = Across(s.rounds[r].played);
    round.marked = Across(s.rounds[r].marked);
    round.result = Across(s.rounds[r].result);
  }
  turned.computer_led_round = s.table_strength[Side::Computer] == 0;
  turned.computer_led_hand = !s.computer_led_hand;
  return turned;
}

Action PlayStrength(const TableState& s, int strength) {
  for (int k = 1; k <= 3; ++k) {
    if (s.HandAt(Side::User, k).held && s.HandAt(Side::User, k).strength == strength) {
      return Action::Card(k);
    }
  }
  return Action::Card(1);
}

// The computer's test for taking a call, for the call offered.
bool TakesCall(const TableState& turned, Call call) {
  if (call == Call::Truco && turned.score[Side::User] > 8) return NoCardBelowAce(turned);
  return NoCardBelowKing(turned) || TrucoJudgement(turned, true);
}

// Having taken a round, the computer raises on a hand good enough.
bool RoundTakenAndGoodHand(const TableState& turned, Call call) {
  const bool took_first = turned.RoundAt(1).marked[Side::Computer];
  if (call == Call::Truco) {
    return (took_first && PickLeadCard(turned) >= 14) ||
           (turned.RoundAt(2).marked[Side::Computer] && PickLowestCard(turned) >= 15);
  }
  return took_first && StrongHand(turned);
}

// The computer's wish to offer, with its third-round bar for six and nine.
bool WantsToCall(const TableState& turned, Call call, int round) {
  const bool wants = (call == Call::Nove ? NoveJudgement(turned) : TrucoJudgement(turned, false)) ||
                     RoundTakenAndGoodHand(turned, call);
  const int bar = call == Call::Seis ? 13 : call == Call::Nove ? 15 : 0;
  return wants && (round != 3 || PickLeadCard(turned) >= bar);
}

bool LeavesElevenHand(const Table& table, const TableState& turned) {
  const TableState& s = table.State();
  const bool leads = turned.computer_led_hand;
  return s.score[Side::User] == 11 && s.score[Side::Computer] != 11 && s.HoldsAll(Side::User) &&
         table.IsLegal(Action::Of(ActionKind::Run)) &&
         !(leads ? NoCardBelowAce(turned) : StrongHand(turned));
}

Action AtTurn(const Table& table) {
  const TableState& s = table.State();
  const TableState turned = TurnedRound(s);
  if (LeavesElevenHand(table, turned)) return Action::Of(ActionKind::Run);
  const bool leads = turned.computer_led_round;
  const Action call = Action::Of(ActionKind::CallTruco);
  if (leads && table.IsLegal(call) && WantsToCall(turned, s.stake.offered, s.round_number)) {
    return call;
  }
  return PlayStrength(s, leads ? PickLeadCard(turned) : PickAnswerCard(turned));
}

}  // namespace

Action NormalPlayerSeat::DecideAtTable(const Table& table) {
  const Decision& decision = table.Pending();
  if (decision.kind == DecisionKind::RaiseOffered) {
    const bool takes = TakesCall(TurnedRound(table.State()), CallOf(decision.offer));
    return Action::Of(takes ? ActionKind::Accept : ActionKind::Refuse);
  }
  return AtTurn(table);
}

}  // namespace zimbral
