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
  if (f.at == 0) return AskComputer(f, 1, {DecisionKind::ComputerHearsCall});
  StakeLadder& stake = s_.stake;
  const Call call = stake.offered;
  if (table_.answer_.kind == ActionKind::Accept) {
    stake.user_may_call = false;
    Say({MessageId::ComputerAccepts});
    for (Call made = Call::Truco; made <= call; made = NextCall(made)) {
      stake[made] = CallState::ComputerAccepted;
    }
    TellAnswered(Side::User, call, CallAnswer::Accepted);
    return Finish();
  }
  Say({MessageId::ComputerRuns});
  for (Call made = Call::Truco; made <= call; made = NextCall(made)) stake[made] = CallState::Open;
  TellAnswered(Side::User, call, CallAnswer::Refused);
  if (call == Call::Truco) {
    AwardStake(Side::User);
  } else {
    AwardPoints(Side::User, CallValue(call) - 3);
  }
  ShowScore(Side::User);
  s_.computer_led_round = false;
  GoTo({Procedure::DealAndPassLead});
}

// The computer gets what running pays; the next hand is dealt, and the
// computer leads it unless it led the hand or the round just left.
void RulesInMotion::Run(Frame& f) {
  if (f.at == 0) {
    AwardPoints(Side::Computer, s_.stake.RunPays(s_.score[Side::User]));
    ShowScore(Side::Computer);
    return Invoke(f, 1, {Procedure::DealNewHand});
  }
  if (s_.computer_led_hand || s_.computer_led_round) {
    s_.computer_led_hand = false;
    s_.computer_led_round = false;
    return Finish();
  }
  GoTo({Procedure::ComputerTurn, 0, 1});
}

}  // namespace zimbral
