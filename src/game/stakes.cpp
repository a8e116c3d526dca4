// The user's Truco and Correr buttons.
#include "computer/judgement.h"
#include "game/game.h"

namespace zimbral {

void Game::BtTrucoClick() {
  EventScope event(*this);
  if (!event.Runs() || !state_.BtTruco.Enabled) return;
  const std::string caption = state_.BtTruco.Caption;
  if (caption != "Truco" && caption != "Seis" && caption != "Nove") return;
  const bool to_six = caption == "Seis";
  const bool to_nine = caption == "Nove";

  if (ComputerAcceptsCall()) {
    state_.BtTruco.Enabled = false;
    Say("Venha...");
    state_.TrucoState = 2;
    if (to_six || to_nine) state_.SeisState = 2;
    if (to_nine) state_.NoveState = 2;
    return;
  }

  Say("É Melhor eu Correr");
  state_.TrucoState = 0;
  if (to_six || to_nine) state_.SeisState = 0;
  if (to_nine) state_.NoveState = 0;
  if (to_six) {
    AwardPoints(kSideUser, 3);
  } else if (to_nine) {
    AwardPoints(kSideUser, 6);
  } else {
    AwardStake(kSideUser);
  }
  state_.LblVoce.Caption = std::to_string(state_.UserScore);
  state_.CompLedRound = false;
  DealAndPassLead();
}

// The computer takes the user's truco near the end of a game only with a
// hand of Aces and better; otherwise, and for six and nine, with a hand of
// Kings and better or when its judgement says so.
bool Game::ComputerAcceptsCall() const {
  if (state_.BtTruco.Caption == "Truco" && state_.UserScore > 8) return NoCardBelowAce(state_);
  return NoCardBelowKing(state_) || TrucoJudgement(state_, true);
}

void Game::BtCorrerClick() {
  EventScope event(*this);
  if (!event.Runs() || !state_.BtCorrer.Enabled) return;
  AwardPoints(kSideComputer, CorrerPoints());
  state_.LblEu.Caption = std::to_string(state_.CompScore);
  DealNewHand();
  if (state_.CompLedHand || state_.CompLedRound) {
    state_.CompLedHand = false;
    state_.CompLedRound = false;
  } else {
    ComputerTurn(1);
  }
}

// Running pays the computer the stake in force, read off the Truco button:
// its caption names the next raise, and a disabled button means the last
// raise was the user's and was accepted. Past "Nove" the button stays
// disabled and no longer tells nine from twelve, so the stake fields do.
int Game::CorrerPoints() const {
  const std::string& caption = state_.BtTruco.Caption;
  const bool enabled = state_.BtTruco.Enabled;
  if (caption == "Truco") return enabled || state_.UserScore >= 11 ? 1 : 3;
  if (caption == "Seis") return enabled ? 3 : 6;
  if (caption == "Nove") return enabled ? 6 : 9;
  return Stake();
}

}  // namespace zimbral
