// The computer leading a round: its refusal of a weak 11-point hand, its
// raise offers and its lead card. The opponent decides; the rules here say
// when it may and what each decision does.
#include "game/game.h"

namespace zimbral {
namespace {

bool BothScoresBelowEleven(const TableState& s) {
  return s.score[Side::Computer] <= 10 && s.score[Side::User] <= 10;
}

// What each raise offer clears beforehand and pays when the user runs.
struct OfferRules {
  Call also_cleared;  // cleared before the dialog with the raise above the offer
  bool enable_after_acceptance;
  int points_for_run;  // 0: the stake in force
};

OfferRules RulesOf(RaiseOffer offer) {
  switch (offer) {
    case RaiseOffer::Truco: return {Call::Nove, false, 0};
    case RaiseOffer::Seis: return {Call::Seis, true, 3};
    case RaiseOffer::Nove: return {Call::Nove, false, 6};
  }
  return {Call::Nove, false, 0};
}

}  // namespace

void Game::ComputerTurn(int round) {
  state_.looks.menu_opens_itself = false;
  if (round == 1) state_.computer_led_hand = true;
  state_.hand_closed = false;
  if (RefusesElevenPointHandToLead(round)) {
    RefuseElevenPointHand(Closer::Turn);
    return;
  }
  if (MakeOffer(RaiseOffer::Truco, round, Closer::Turn)) return;
  if (MakeOffer(RaiseOffer::Seis, round, Closer::Turn)) return;
  TakeUpDialogSix();
  if (MakeOffer(RaiseOffer::Nove, round, Closer::Turn)) return;
  PlayLeadCard(round);
}

void Game::ComputerOpensHand(int round) {
  state_.looks.menu_opens_itself = false;
  state_.computer_opened_hand = true;
  state_.round_number = 1;
  state_.computer_led_hand = true;
  state_.hand_closed = false;
  if (RefusesElevenPointHandToLead(round)) {
    RefuseElevenPointHand(Closer::OpensHand);
    return;
  }
  if (MakeOffer(RaiseOffer::Truco, round, Closer::OpensHand)) return;
  PlayLeadCard(round);
}

bool Game::RefusesElevenPointHandToLead(int round) const {
  return state_.score[Side::Computer] == 11 && state_.score[Side::User] <= 10 && round == 1 &&
         !opponent_.PlaysElevenPointHand(state_, true);
}

void Game::RefuseElevenPointHand(Closer closer) {
  Say("Eu não vou,leve só um.");
  state_.hand_closed = true;
  AwardStake(Side::User);
  ShowScore(Side::User);
  EarlyClose(closer);
}

// A hand ended inside the computer's turn: deal, and pass the lead. The
// computer opens the new hand at once when it did not lead the old one,
// unless it is already opening one.
void Game::EarlyClose(Closer closer) {
  state_.computer_led_round = false;
  DealNewHand();
  if (closer == Closer::OpensHand || state_.computer_led_hand) {
    state_.computer_led_hand = false;
  } else {
    ComputerOpensHand(1);
  }
}

// The computer may offer truco while nothing is called, six once the user's
// truco stands accepted, nine once a six does; never at 11 points, and truco
// and six not while raises are off.
bool Game::OfferApplies(RaiseOffer offer) const {
  const StakeLadder& stake = state_.stake;
  const bool early = BothScoresBelowEleven(state_);
  switch (offer) {
    case RaiseOffer::Truco:
      return !stake.Made(Call::Truco) && stake.offered == Call::Truco && early &&
             !state_.raises_off;
    case RaiseOffer::Seis:
      return stake[Call::Truco] == CallState::ComputerAccepted && !stake.Made(Call::Seis) &&
             early && !state_.raises_off;
    case RaiseOffer::Nove:
      return stake[Call::Seis] == CallState::ComputerAccepted && !stake.Made(Call::Nove) && early;
  }
  return false;
}

// Makes the offer if it applies and the computer wants it; true when the
// user ran and the hand is closed. Accepted, the user's button offers the
// raise above; raised, the button offers it too, and waits.
bool Game::MakeOffer(RaiseOffer offer, int round, Closer closer) {
  if (!OfferApplies(offer) || !opponent_.WantsToOffer(offer, state_, round)) return false;
  const OfferRules rules = RulesOf(offer);
  const Call call = CallOf(offer);
  const Call raise = NextCall(call);
  StakeLadder& stake = state_.stake;
  stake[raise] = CallState::Open;
  stake[rules.also_cleared] = CallState::Open;
  switch (RunDialog(CallWord(call), [&] { return view_.AskRaise(offer); })) {
    case Answer::Run:
      state_.hand_closed = true;
      if (rules.points_for_run == 0) {
        AwardStake(Side::Computer);
      } else {
        AwardPoints(Side::Computer, rules.points_for_run);
      }
      ShowScore(Side::Computer);
      EarlyClose(closer);
      return true;
    case Answer::Accept:
      stake[call] = CallState::UserAccepted;
      stake.offered = raise;
      if (rules.enable_after_acceptance) stake.user_may_call = true;
      break;
    case Answer::Raise:
      stake[raise] = CallState::RaisedByUser;
      stake.offered = raise;
      stake.user_may_call = false;
      break;
    case Answer::Closed:
    case Answer::Quit: break;
  }
  return false;
}

// A six the user answered in the truco dialog counts, from the computer's
// next turn, as raised by the user and accepted, so the computer may go on
// to nine.
void Game::TakeUpDialogSix() {
  const StakeLadder& stake = state_.stake;
  if (stake.offered == Call::Seis && !stake.user_may_call && !state_.raises_off) {
    state_.stake[Call::Seis] = CallState::ComputerAccepted;
  }
}

void Game::PlayLeadCard(int round) {
  state_.computer_led_round = true;
  const int lead = opponent_.LeadCard(state_);
  if (lead == 0) return;
  state_.table_strength[Side::Computer] = lead;
  PlayPickedCard(lead, round);
}

void Game::PlayComputerCard(int card, int round) {
  if (card < 1 || card > 3 || round < 1 || round > 3) return;
  HandCard& hand = state_.HandAt(Side::Computer, card);
  Round& table = state_.RoundAt(round);
  hand.strength = 0;
  table.card[Side::Computer] = hand.card;
  // Against a user holding 11 the computer's first card lies face down until
  // the user has played in the round.
  const bool face_down = round == 1 && state_.score[Side::User] == 11 &&
                         state_.score[Side::Computer] != 11 &&
                         !state_.RoundAt(1).played[Side::User];
  state_.looks.played[Side::Computer][static_cast<std::size_t>(round - 1)].face_down = face_down;
  table.played[Side::Computer] = true;
  hand.held = false;
  state_.looks.menu_opens_itself = false;
}

}  // namespace zimbral
