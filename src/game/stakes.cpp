// The user's call or raise, and running from the hand.
#include "game/game.h"

namespace zimbral {

// The user calls what the button offers: truco, six or nine (never twelve).
// Accepted, every call up to it stands as the computer's acceptance;
// refused, they are open again and the user takes the stake below.
void Game::CallTruco() {
  EventScope event(*this);
  StakeLadder& stake = state_.stake;
  if (!event.Runs() || !stake.user_may_call || stake.offered == Call::Doze) return;
  const Call call = stake.offered;

  if (opponent_.AcceptsCall(state_)) {
    stake.user_may_call = false;
    Say("Venha...");
    for (Call made = Call::Truco; made <= call; made = NextCall(made)) {
      stake[made] = CallState::ComputerAccepted;
    }
    return;
  }

  Say("É Melhor eu Correr");
  for (Call made = Call::Truco; made <= call; made = NextCall(made)) stake[made] = CallState::Open;
  if (call == Call::Truco) {
    AwardStake(Side::User);
  } else {
    AwardPoints(Side::User, CallValue(call) - 3);
  }
  ShowScore(Side::User);
  state_.computer_led_round = false;
  DealAndPassLead();
}

void Game::Run() {
  EventScope event(*this);
  if (!event.Runs() || !state_.user_may_run) return;
  AwardPoints(Side::Computer, state_.stake.RunPays(state_.score[Side::User]));
  ShowScore(Side::Computer);
  DealNewHand();
  if (state_.computer_led_hand || state_.computer_led_round) {
    state_.computer_led_hand = false;
    state_.computer_led_round = false;
  } else {
    ComputerTurn(1);
  }
}

}  // namespace zimbral
