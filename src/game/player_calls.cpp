// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The player's call or raise, and running from the hand.
#include "game/rules_in_motion.h"

namespace zimbral {

// The player calls what the button offers: truco, six or nine (never
// twelve). Accepted, every call up to it stands as the computer's
// acceptance; refused, they are open again and the player takes the stake
// below.
void RulesInMotion::CallTruco(Frame& f) {
  if (f.at == 0) return AskNorth(f, 1, {DecisionKind::NorthHearsCall});
  StakeLadder& stake = s_.stake;
  const Call call = stake.offered;
  if (table_.answer_.kind == ActionKind::Accept) {
    stake.south_may_call = false;
    Say({MessageId::ComputerAccepts});
    for (Call made = Call::Truco; made <= call; made = NextCall(made)) {
      stake[made] = CallState::NorthAccepted;
    }
    TellAnswered(Seat::South, call, CallAnswer::Accepted);
    return Finish();
  }
  Say({MessageId::ComputerRuns});
  for (Call made = Call::Truco; made <= call; made = NextCall(made)) stake[made] = CallState::Open;
  TellAnswered(Seat::South, call, CallAnswer::Refused);
  if (call == Call::Truco) {
    AwardStake(Seat::South);
  } else {
    AwardPoints(Seat::South, CallValue(call) - 3);
  }
  ShowScore(Seat::South);
  s_.north_led_round = false;
  GoTo({Procedure::DealAndPassLead});
}

// The computer gets what running pays; the next hand is dealt, and the
// computer leads it unless it led the hand or the round just left.
void RulesInMotion::Run(Frame& f) {
  if (f.at == 0) {
    AwardPoints(Seat::North, s_.stake.RunPays(s_.score[Seat::South]));
    ShowScore(Seat::North);
    return Invoke(f, 1, {Procedure::DealNewHand});
  }
  if (s_.north_led_hand || s_.north_led_round) {
    s_.north_led_hand = false;
    s_.north_led_round = false;
    return Finish();
  }
  GoTo({Procedure::NorthTurn, 0, 1});
}

}  // namespace zimbral
