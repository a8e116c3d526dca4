// The user's card plays, the computer's answer, and how rounds and hands end.
#include "computer/card_choice.h"
#include "computer/judgement.h"
#include "game/game.h"

namespace zimbral {

void Game::sCartaClick(int card) {
  EventScope event(*this);
  if (!event.Runs() || card < 1 || card > 3 || !Nth(state_, kUserHandViews, card).Visible()) return;
  if (state_.UserScore == 11) {
    // Holding 11 the user plays on: the computer's first card shows, and
    // there is no running from this hand any more.
    state_.pMinha.SetShowDeck(false);
    state_.BtCorrer.Enabled = false;
  }
  if (RefusesElevenPointHandAtUserCard()) {
    RefuseElevenPointHandAtUserCard();
    return;
  }
  PutUserCardOnTable(card);
  FinishRound();
}

// At 11 points the computer looks at its hand at the user's first card of a
// hand the user leads, and gives the user one point rather than play it.
bool Game::RefusesElevenPointHandAtUserCard() const {
  const bool holds_all_three =
      state_.mCarta01.Visible() && state_.mCarta02.Visible() && state_.mCarta03.Visible();
  return state_.CompScore == 11 && state_.UserScore <= 10 && holds_all_three && !StrongHand(state_);
}

void Game::RefuseElevenPointHandAtUserCard() {
  Say("Eu não vou,leve só um.");
  AwardStake(kSideUser);
  state_.LblVoce.Caption = std::to_string(state_.UserScore);
  state_.CompLedRound = false;
  DealNewHand();
  if (state_.CompLedHand) {
    state_.CompLedHand = false;
  } else {
    ComputerOpensHand(1);
  }
}

void Game::PutUserCardOnTable(int card) {
  CardView& hand = Nth(state_, kUserHandViews, card);
  CardView& slot = Nth(state_, kUserSlots, state_.Round);
  hand.SetVisible(false);
  slot.SetValue(hand.Value());
  slot.SetSuit(hand.Suit());
  slot.SetVisible(true);
  std::int32_t& strength = Nth(state_, kUserStrengths, card);
  state_.UserTableStrength = strength;
  strength = 0;
  if (state_.CompLedRound) {
    const int user = state_.UserTableStrength;
    const int comp = state_.CompTableStrength;
    Nth(state_, kRoundResults, state_.Round) = user > comp   ? kRoundUser
                                               : user < comp ? kRoundComputer
                                                             : kRoundTie;
  }
}

void Game::FinishRound() {
  if (!state_.CompLedRound) AnswerUserCard();
  state_.UserTableStrength = 0;
  state_.CompTableStrength = 0;
  state_.CompLedRound = false;
  ShowRoundMarkers();
  state_.NewHandByComputer = false;
  GoOnAfterRound();
}

// The computer answers the card the user led: it gives the round up when
// the card it would lead is lower, wins it with its cheapest card when that
// is enough, and otherwise wins or ties with the cheapest card that does.
void Game::AnswerUserCard() {
  const int round = state_.Round;
  const int user = state_.UserTableStrength;
  std::int32_t& result = Nth(state_, kRoundResults, round);
  state_.CompPlayed = false;
  if (PickLeadCard(state_) < user) {
    PlayPickedCard(PickLowestCard(state_), round);
    result = kRoundUser;
  } else if (PickLowestCard(state_) > user && !state_.CompPlayed) {
    PlayPickedCard(PickLowestCard(state_), round);
    result = kRoundComputer;
  } else if (!state_.CompPlayed) {
    const int beating = PickBeatingCard(state_);
    const int played = beating != 0 ? beating : PickLowestCard(state_);
    result = beating != 0 ? kRoundComputer : kRoundUser;
    PlayPickedCard(played, round);
    if (played == user) result = kRoundTie;
  }
}

void Game::PlayPickedCard(int strength, int round) {
  if (const int card = HandCardWithStrength(state_, strength)) PlayComputerCard(card, round);
}

void Game::ShowRoundMarkers() {
  for (int k = 1; k <= 3; ++k) {
    const int result = Nth(state_, kRoundResults, k);
    if (result == kRoundComputer) Nth(state_, kCompMarkers, k).Visible = true;
    if (result == kRoundUser) Nth(state_, kUserMarkers, k).Visible = true;
  }
}

void Game::GoOnAfterRound() {
  switch (state_.Round) {
    case 1:
      if (state_.RoundResult1 == kRoundComputer) {
        ComputerTurn(2);
        AfterComputerTurn();
      } else {
        state_.Round = 2;
      }
      break;
    case 2:
      if (const Winner winner = HandWinnerAfterRound2(); winner != Winner::None) {
        EndHand(winner);
      } else if (state_.RoundResult2 == kRoundComputer) {
        ComputerTurn(3);
        AfterComputerTurn();
      } else {
        state_.Round = 3;
      }
      break;
    case 3: EndHand(HandWinnerAfterRound3()); break;
    default: break;
  }
}

void Game::AfterComputerTurn() {
  if (state_.NewHandByComputer) return;  // a new hand began and is led
  if (state_.HandClosed) {               // a new hand waits for the user
    state_.HandClosed = false;
    return;
  }
  ++state_.Round;
}

// A side that took both rounds, or one round with the other tied, wins.
Game::Winner Game::HandWinnerAfterRound2() const {
  const int r1 = state_.RoundResult1;
  const int r2 = state_.RoundResult2;
  const int decided = r1 == r2 ? r1 : r1 == kRoundTie ? r2 : r2 == kRoundTie ? r1 : kRoundTie;
  if (decided == kRoundComputer) return Winner::Computer;
  if (decided == kRoundUser) return Winner::User;
  return Winner::None;
}

Game::Winner Game::HandWinnerAfterRound3() const {
  const int r1 = state_.RoundResult1;
  const int r2 = state_.RoundResult2;
  const int r3 = state_.RoundResult3;
  if (r3 == kRoundComputer && (r1 == kRoundComputer || r2 == kRoundComputer))
    return Winner::Computer;
  if (r3 == kRoundTie && r1 == kRoundComputer) return Winner::Computer;
  if (r3 == kRoundTie && r1 == kRoundUser) return Winner::User;
  if (r3 == kRoundUser && (r1 == kRoundUser || r2 == kRoundUser)) return Winner::User;
  if (r1 + r2 + r3 == 0) return Winner::Nobody;
  if (r1 + r2 == 0 && r3 == kRoundComputer) return Winner::Computer;
  if (r1 + r2 == 0 && r3 == kRoundUser) return Winner::User;
  return Winner::None;
}

void Game::EndHand(Winner winner) {
  switch (winner) {
    case Winner::Computer:
      if (state_.UserScore == 11) {
        AwardPoints(kSideComputer, 3);
      } else {
        AwardStake(kSideComputer);
      }
      state_.LblEu.Caption = std::to_string(state_.CompScore);
      break;
    case Winner::User:
      if (state_.CompScore == 11) {
        AwardPoints(kSideUser, 3);
      } else {
        AwardStake(kSideUser);
      }
      state_.LblVoce.Caption = std::to_string(state_.UserScore);
      break;
    case Winner::Nobody: Say("Empatou, ninguem leva"); break;
    case Winner::None: return;
  }
  DealAndPassLead();
}

// The next hand after a hand ended: the side that did not lead this one
// leads it.
void Game::DealAndPassLead() {
  DealNewHand();
  if (state_.CompLedHand) {
    state_.CompLedHand = false;
  } else {
    ComputerTurn(1);
  }
}

}  // namespace zimbral
