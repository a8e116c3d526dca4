// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/stake_ladder.h"

namespace zimbral {

// Works out what a hand is worth from its four calls: the stake is the value of the highest call
// made, and running pays by the offered call and whether the player may still make it.
const char* CallWord(Call call) {
  switch (call) {
    case Call::Truco: return "Truco";
    case Call::Seis: return "Seis";
    case Call::Nove: return "Nove";
    case Call::Doze: return "Doze";
  }
  return "Truco";
}

int StakeLadder::Stake() const {
  for (Call call : {Call::Doze, Call::Nove, Call::Seis, Call::Truco}) {
    if (Made(call)) return CallValue(call);
  }
  return 1;
}

int StakeLadder::RunPays(int player_score) const {
  switch (offered) {
    // When the player may not call, running at 10 points pays 3, but at 11 it pays 1.
    case Call::Truco: return south_may_call || player_score >= 11 ? 1 : 3;
    case Call::Seis: return south_may_call ? 3 : 6;
    case Call::Nove: return south_may_call ? 6 : 9;
    case Call::Doze: return Stake();
  }
  return Stake();
}

void StakeLadder::Reset(bool may_call) {
  calls_ = {};
  offered = Call::Truco;
  south_may_call = may_call;
}

}  // namespace zimbral
