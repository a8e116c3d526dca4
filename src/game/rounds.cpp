// The user's card plays, the computer's answer, and how rounds and hands end.
#include "game/game.h"

namespace zimbral {
namespace {

bool IsHandCard(int card) { return card >= 1 && card <= 3; }

RoundResult Compare(int user, int computer) {
  return user > computer   ? RoundResult::User
         : user < computer ? RoundResult::Computer
                           : RoundResult::Tie;
}

}  // namespace

void Game::PlayCard(int card) {
  EventScope event(*this);
  if (!event.Runs() || !IsHandCard(card) || !state_.HandAt(Side::User, card).held) return;
  if (state_.score[Side::User] == 11) {
    // Holding 11 the user plays on: the computer's first card shows, and
    // there is no running from this hand any more.
    state_.looks.played[Side::Computer][0].face_down = false;
    state_.user_may_run = false;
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
  return state_.score[Side::Computer] == 11 && state_.score[Side::User] <= 10 &&
         state_.HoldsAll(Side::Computer) && !opponent_.PlaysElevenPointHand(state_, false);
}

void Game::RefuseElevenPointHandAtUserCard() {
  Say("Eu não vou,leve só um.");
  AwardStake(Side::User);
  ShowScore(Side::User);
  state_.computer_led_round = false;
  DealNewHand();
  if (state_.computer_led_hand) {
    state_.computer_led_hand = false;
  } else {
    ComputerOpensHand(1);
  }
}

void Game::PutUserCardOnTable(int card) {
  HandCard& hand = state_.HandAt(Side::User, card);
  Round& round = state_.CurrentRound();
  hand.held = false;
  round.card[Side::User] = hand.card;
  round.played[Side::User] = true;
  state_.table_strength[Side::User] = hand.strength;
  hand.strength = 0;
  if (state_.computer_led_round) {
    round.result =
        Compare(state_.table_strength[Side::User], state_.table_strength[Side::Computer]);
  }
}

void Game::FinishRound() {
  if (!state_.computer_led_round) AnswerUserCard();
  state_.table_strength = {};
  state_.computer_led_round = false;
  ShowRoundMarkers();
  state_.computer_opened_hand = false;
  GoOnAfterRound();
}

// The computer answers the card the user led with the card it picks; the
// round goes to the stronger card.
void Game::AnswerUserCard() {
  const int picked = opponent_.AnswerCard(state_);
  const int round = state_.round_number;
  state_.CurrentRound().result = Compare(state_.table_strength[Side::User], picked);
  PlayPickedCard(picked, round);
}

void Game::PlayPickedCard(int strength, int round) {
  if (strength == 0) return;
  for (int k = 1; k <= 3; ++k) {
    if (state_.HandAt(Side::Computer, k).strength == strength) {
      PlayComputerCard(k, round);
      return;
    }
  }
}

void Game::ShowRoundMarkers() {
  for (Round& round : state_.rounds) {
    if (round.result == RoundResult::Computer) round.marked[Side::Computer] = true;
    if (round.result == RoundResult::User) round.marked[Side::User] = true;
  }
}

void Game::GoOnAfterRound() {
  switch (state_.round_number) {
    case 1:
      if (state_.RoundAt(1).result == RoundResult::Computer) {
        ComputerTurn(2);
        AfterComputerTurn();
      } else {
        state_.round_number = 2;
      }
      break;
    case 2:
      if (const Winner winner = HandWinnerAfterRound2(); winner != Winner::None) {
        EndHand(winner);
      } else if (state_.RoundAt(2).result == RoundResult::Computer) {
        ComputerTurn(3);
        AfterComputerTurn();
      } else {
        state_.round_number = 3;
      }
      break;
    default: EndHand(HandWinnerAfterRound3()); break;
  }
}

void Game::AfterComputerTurn() {
  if (state_.computer_opened_hand) return;  // a new hand began and is led
  if (state_.hand_closed) {                 // a new hand waits for the user
    state_.hand_closed = false;
    return;
  }
  if (state_.round_number < 3) ++state_.round_number;
}

// A side that took both rounds, or one round with the other tied, wins.
Game::Winner Game::HandWinnerAfterRound2() const {
  const RoundResult r1 = state_.RoundAt(1).result;
  const RoundResult r2 = state_.RoundAt(2).result;
  const RoundResult decided = r1 == r2                 ? r1
                              : r1 == RoundResult::Tie ? r2
                              : r2 == RoundResult::Tie ? r1
                                                       : RoundResult::Tie;
  if (decided == RoundResult::Computer) return Winner::Computer;
  if (decided == RoundResult::User) return Winner::User;
  return Winner::None;
}

// After three rounds: the side that took the third round and one other, or
// the first when the third was tied; with the first two tied, the third
// decides; three ties leave the hand to nobody.
Game::Winner Game::HandWinnerAfterRound3() const {
  using enum RoundResult;
  const RoundResult r1 = state_.RoundAt(1).result;
  const RoundResult r2 = state_.RoundAt(2).result;
  const RoundResult r3 = state_.RoundAt(3).result;
  if (r3 == Computer && (r1 == Computer || r2 == Computer)) return Winner::Computer;
  if (r3 == Tie && r1 == Computer) return Winner::Computer;
  if (r3 == Tie && r1 == User) return Winner::User;
  if (r3 == User && (r1 == User || r2 == User)) return Winner::User;
  if (r1 == Tie && r2 == Tie && r3 == Tie) return Winner::Nobody;
  if (r1 == Tie && r2 == Tie && r3 == Computer) return Winner::Computer;
  if (r1 == Tie && r2 == Tie && r3 == User) return Winner::User;
  return Winner::None;
}

void Game::EndHand(Winner winner) {
  switch (winner) {
    case Winner::Computer:
      if (state_.score[Side::User] == 11) {
        AwardPoints(Side::Computer, 3);
      } else {
        AwardStake(Side::Computer);
      }
      ShowScore(Side::Computer);
      break;
    case Winner::User:
      if (state_.score[Side::Computer] == 11) {
        AwardPoints(Side::User, 3);
      } else {
        AwardStake(Side::User);
      }
      ShowScore(Side::User);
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
  if (state_.computer_led_hand) {
    state_.computer_led_hand = false;
  } else {
    ComputerTurn(1);
  }
}

}  // namespace zimbral
