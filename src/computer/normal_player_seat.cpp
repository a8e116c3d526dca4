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
#include "computer/normal_computer.h"

namespace zimbral {
namespace {

Action PlayStrength(const TableState& s, int strength) {
  for (int k = 1; k <= 3; ++k) {
    if (s.HandAt(Seat::South, k).held && s.HandAt(Seat::South, k).strength == strength) {
      return Action::Card(k);
    }
  }
  return Action::Card(1);
}

// The computer's test for taking a call, for the call offered.
bool TakesCall(const TableState& turned, Call call) {
  if (call == Call::Truco && turned.score[Seat::South] > 8) return NoCardBelowAce(turned);
  return NoCardBelowKing(turned) || TrucoJudgement(turned, true);
}

// Having taken a round, the computer raises on a hand good enough.
bool RoundTakenAndGoodHand(const TableState& turned, Call call) {
  const bool took_first = turned.RoundAt(1).marked[Seat::North];
  if (call == Call::Truco) {
    return (took_first && PickLeadCard(turned) >= 14) ||
           (turned.RoundAt(2).marked[Seat::North] && PickLowestCard(turned) >= 15);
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
  const bool leads = turned.north_led_hand;
  return s.score[Seat::South] == 11 && s.score[Seat::North] != 11 && s.HoldsAll(Seat::South) &&
         table.IsLegal(Action::Of(ActionKind::Run)) &&
         !(leads ? NoCardBelowAce(turned) : StrongHand(turned));
}

Action AtTurn(const Table& table, const TableState& turned) {
  const TableState& s = table.State();
  if (LeavesElevenHand(table, turned)) return Action::Of(ActionKind::Run);
  const bool leads = turned.north_led_round;
  const Action call = Action::Of(ActionKind::CallTruco);
  if (leads && table.IsLegal(call) && WantsToCall(turned, s.stake.offered, s.round_number)) {
    return call;
  }
  return PlayStrength(s, leads ? PickLeadCard(turned) : PickAnswerCard(turned));
}

}  // namespace

// At the end of a game it always plays again.
Action NormalComputer::AtPlayerSeat(const WholeTableView& view) {
  const Decision& decision = view.Pending();
  if (decision.kind == DecisionKind::PlayAgain) return Action::Of(ActionKind::Accept);
  if (decision.kind == DecisionKind::RaiseOffered) {
    const bool takes = TakesCall(view.FromSeat(), CallOf(decision.offer));
    return Action::Of(takes ? ActionKind::Accept : ActionKind::Refuse);
  }
  return AtTurn(view.Rules(), view.FromSeat());
}

}  // namespace zimbral
