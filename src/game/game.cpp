#include "game/game.h"

#include "game/strength.h"

namespace zimbral {

Game::Game(TableView& view, RandomSource& random, const PasswordChecker& reveal_password)
    : view_(view), random_(random), reveal_password_(reveal_password) {}

// ---- Showing

void Game::Say(const std::string& text) {
  if (state_.QuitRequested) {
    view_.Unseen("message: " + text);
    return;
  }
  view_.Changed(state_);
  view_.ShowMessageBox(text);
}

void Game::SayPlain(const std::string& text) {
  if (state_.QuitRequested) {
    view_.Unseen("plain: " + text);
    return;
  }
  view_.Changed(state_);
  view_.ShowPlainMessage(text);
}

// Shows a modal dialog unless the program is ending, in which case the
// dialog returns at once without an answer.
void Game::RunDialog(const std::string& name, const std::function<void()>& show) {
  if (state_.QuitRequested) {
    view_.Unseen("dialog: " + name);
    return;
  }
  view_.Changed(state_);
  show();
  EndProgramIfAsked();
}

void Game::RequestQuit() {
  state_.QuitRequested = true;
  EndProgramIfAsked();
}

// A dialog may have asked for the end (Esc); the program is told once.
void Game::EndProgramIfAsked() {
  if (state_.QuitRequested && !end_asked_) {
    end_asked_ = true;
    view_.EndProgram();
  }
}

// ---- The start of the first game and the deal

void Game::FormShow() {
  EventScope event(*this);
  if (!event.Runs()) return;
  state_.NewHandByComputer = false;
  state_.RaisesOff = false;
  state_.CompScore = 0;
  state_.UserScore = 0;
  state_.Round = 1;
  state_.TrucoState = 0;
  state_.BackMenuChecked = 0;  // "&Castelo", the design the table starts with
  DealNewHand();
}

void Game::DealNewHand() {
  ResetTableForHand();
  if (state_.UserScore > 11 || state_.CompScore > 11) {
    AskToPlayAgain();
    StartNewGame();
  }
  DealSevenCards();
  SetManilhas();
  ComputeStrengths();
  state_.BackMenuAutoOpen = true;
  view_.HandDealt(state_);
}

void Game::ResetTableForHand() {
  state_.BtCorrer.Enabled = state_.CompScore != 11;
  for (auto result : kRoundResults) state_.*result = kRoundOpen;
  for (auto slot : kCompSlots) (state_.*slot).SetVisible(false);
  for (auto slot : kUserSlots) (state_.*slot).SetVisible(false);
  for (auto view : kUserHandViews) (state_.*view).SetVisible(true);
  state_.Round = 1;
  for (auto view : kCompHandViews) (state_.*view).SetVisible(true);
  for (auto marker : kCompMarkers) (state_.*marker).Visible = false;
  for (auto marker : kUserMarkers) (state_.*marker).Visible = false;
  state_.BtTruco.Enabled = true;
  state_.UserRan = state_.TrucoState = state_.SeisState = state_.NoveState = state_.DozeState = 0;
  state_.CompTableStrength = state_.UserTableStrength = 0;
  state_.BtTruco.Caption = "Truco";
  // No truco in an 11-point hand.
  if (state_.UserScore == 11 || state_.CompScore == 11) state_.BtTruco.Enabled = false;
}

void Game::AskToPlayAgain() {
  state_.TentosText = "Jogar Novamente?";
  RunDialog("Jogar Novamente?", [this] { view_.ShowScoreDialog(state_); });
  if (state_.TentosText.empty()) RequestQuit();
}

// The new game overrides what the reset read off the old scores.
void Game::StartNewGame() {
  state_.BtCorrer.Enabled = true;
  state_.UserScore = 0;
  state_.CompScore = 0;
  state_.LblEu.Caption = "0";
  state_.LblVoce.Caption = "0";
  state_.BtTruco.Enabled = true;
  state_.BackMenuChecked = 0;
}

// Draws each view's card again while it is an 8, 9 or 10 or repeats a card
// dealt before it in this deal.
void Game::DealSevenCards() {
  static constexpr std::array<CardView TableState::*, 7> kDealOrder{
      &TableState::sCarta01, &TableState::sCarta02, &TableState::sCarta03, &TableState::mCarta01,
      &TableState::mCarta02, &TableState::mCarta03, &TableState::Virada};
  for (std::size_t i = 0; i < kDealOrder.size(); ++i) {
    CardView& view = state_.*kDealOrder[i];
    auto acceptable = [&] {
      if (view.Value() >= 8 && view.Value() <= 10) return false;
      for (std::size_t j = 0; j < i; ++j) {
        if (view.SameCard(state_.*kDealOrder[j])) return false;
      }
      return true;
    };
    do {
      view.DrawRandom(random_);
    } while (!acceptable());
  }
}

void Game::SetManilhas() { state_.Manilha.SetValue(ManilhaValue(state_.Virada.Value())); }

void Game::ComputeStrengths() {
  for (int k = 1; k <= 3; ++k) {
    Nth(state_, kCompStrengths, k) = CardStrength(Nth(state_, kCompHandViews, k), state_.Manilha);
  }
  for (int k = 1; k <= 3; ++k) {
    Nth(state_, kUserStrengths, k) = CardStrength(Nth(state_, kUserHandViews, k), state_.Manilha);
  }
}

// ---- Points

int Game::Stake() const {
  int stake = 1;
  if (state_.TrucoState > 0) stake = 3;
  if (state_.SeisState > 0) stake = 6;
  if (state_.NoveState > 0) stake = 9;
  if (state_.DozeState > 0) stake = 12;
  return stake;
}

void Game::AwardStake(int side) { AwardPoints(side, Stake()); }

void Game::AwardPoints(int side, int points) {
  if (side == kSideComputer) {
    state_.CompScore += points;
  } else if (side == kSideUser) {
    state_.UserScore += points;
  } else {
    return;
  }
  AnnouncePoints(side, points);
}

void Game::AnnouncePoints(int side, int points) {
  if (side != kSideComputer && side != kSideUser) return;
  const std::string whom = side == kSideComputer ? "Mim" : "Você";
  Say(points <= 1 ? "1 Tento para " + whom : std::to_string(points) + " Tentos para " + whom);
}

}  // namespace zimbral
