// The computer leading a round: its refusal of a weak 11-point hand, its
// raise offers, and its lead card.
#include "computer/card_choice.h"
#include "computer/judgement.h"
#include "game/game.h"

namespace zimbral {
namespace {

bool BothScoresBelowEleven(const TableState& s) { return s.CompScore <= 10 && s.UserScore <= 10; }

// What each raise offer needs, writes and pays.
struct OfferRules {
  const char* dialog;
  std::int32_t TableState::*acceptance;     // Venha writes it (1)
  std::int32_t TableState::*counter_raise;  // the user's raise writes it
  std::int32_t TableState::*also_cleared;   // cleared before the dialog with the two above
  const char* caption_after;
  bool enable_after_acceptance;
  int points_for_run;         // 0: the stake in force
  int round3_lead_threshold;  // 0: none
};

const OfferRules& RulesOf(RaiseOffer offer) {
  static const OfferRules kTruco{"Truco",
                                 &TableState::TrucoState,
                                 &TableState::SeisState,
                                 &TableState::NoveState,
                                 "Seis",
                                 false,
                                 0,
                                 0};
  static const OfferRules kSeis{"Seis",
                                &TableState::SeisState,
                                &TableState::NoveState,
                                &TableState::SeisState,
                                "Nove",
                                true,
                                3,
                                13};
  static const OfferRules kNove{"Nove",
                                &TableState::NoveState,
                                &TableState::DozeState,
                                &TableState::NoveState,
                                "Doze",
                                false,
                                6,
                                15};
  switch (offer) {
    case RaiseOffer::Truco: return kTruco;
    case RaiseOffer::Seis: return kSeis;
    case RaiseOffer::Nove: return kNove;
  }
  return kTruco;
}

bool OfferApplies(RaiseOffer offer, const TableState& s) {
  switch (offer) {
    case RaiseOffer::Truco:
      return s.TrucoState == 0 && s.BtTruco.Caption == "Truco" && BothScoresBelowEleven(s) &&
             !s.RaisesOff;
    case RaiseOffer::Seis:
      return s.TrucoState == 2 && s.SeisState == 0 && BothScoresBelowEleven(s) && !s.RaisesOff;
    case RaiseOffer::Nove: return s.SeisState == 2 && s.NoveState == 0 && BothScoresBelowEleven(s);
  }
  return false;
}

bool OfferJudgement(RaiseOffer offer, const TableState& s) {
  return offer == RaiseOffer::Nove ? NoveJudgement(s) : TrucoJudgement(s, false);
}

// Having taken a round, the computer raises on a hand that is good enough.
bool MarkerCondition(RaiseOffer offer, const TableState& s) {
  if (offer == RaiseOffer::Truco) {
    return (s.PrimeiraMinha.Visible && PickLeadCard(s) >= 14) ||
           (s.SegundaMinha.Visible && PickLowestCard(s) >= 15);
  }
  return s.PrimeiraMinha.Visible && StrongHand(s);
}

}  // namespace

void Game::ComputerTurn(int round) {
  state_.BackMenuAutoOpen = false;
  if (round == 1) state_.CompLedHand = true;
  state_.HandClosed = false;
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
  state_.BackMenuAutoOpen = false;
  state_.NewHandByComputer = true;
  state_.Round = 1;
  state_.CompLedHand = true;
  state_.HandClosed = false;
  if (RefusesElevenPointHandToLead(round)) {
    RefuseElevenPointHand(Closer::OpensHand);
    return;
  }
  if (MakeOffer(RaiseOffer::Truco, round, Closer::OpensHand)) return;
  PlayLeadCard(round);
}

bool Game::RefusesElevenPointHandToLead(int round) const {
  return state_.CompScore == 11 && state_.UserScore <= 10 && round == 1 && !NoCardBelowAce(state_);
}

void Game::RefuseElevenPointHand(Closer closer) {
  Say("Eu não vou,leve só um.");
  state_.HandClosed = true;
  AwardStake(kSideUser);
  state_.LblVoce.Caption = std::to_string(state_.UserScore);
  EarlyClose(closer);
}

// A hand ended inside the computer's turn: deal, and pass the lead. The
// computer opens the new hand at once when it did not lead the old one,
// unless it is already opening one.
void Game::EarlyClose(Closer closer) {
  state_.CompLedRound = false;
  DealNewHand();
  if (closer == Closer::OpensHand || state_.CompLedHand) {
    state_.CompLedHand = false;
  } else {
    ComputerOpensHand(1);
  }
}

// Makes the offer if it applies and the computer wants it; true when the
// user ran and the hand is closed.
bool Game::MakeOffer(RaiseOffer offer, int round, Closer closer) {
  if (!OfferApplies(offer, state_) || !WantsToOffer(offer, round)) return false;
  const OfferRules& rules = RulesOf(offer);
  state_.UserRan = 0;
  state_.*rules.counter_raise = 0;
  state_.*rules.also_cleared = 0;
  RunDialog(rules.dialog, [&] { view_.ShowRaiseDialog(offer, state_); });

  if (state_.UserRan > 0) {
    state_.HandClosed = true;
    if (rules.points_for_run == 0) {
      AwardStake(kSideComputer);
    } else {
      AwardPoints(kSideComputer, rules.points_for_run);
    }
    state_.LblEu.Caption = std::to_string(state_.CompScore);
    EarlyClose(closer);
    return true;
  }
  if (state_.*rules.acceptance > 0) {
    state_.BtTruco.Caption = rules.caption_after;
    if (rules.enable_after_acceptance) state_.BtTruco.Enabled = true;
  }
  if (state_.*rules.counter_raise > 0) {
    state_.BtTruco.Caption = rules.caption_after;
    state_.BtTruco.Enabled = false;
  }
  return false;
}

bool Game::WantsToOffer(RaiseOffer offer, int round) const {
  const bool wants = OfferJudgement(offer, state_) || MarkerCondition(offer, state_);
  const int threshold = RulesOf(offer).round3_lead_threshold;
  if (round == 3 && threshold > 0) return wants && PickLeadCard(state_) >= threshold;
  return wants;
}

// A six the user answered in the truco dialog counts, from the computer's
// next turn, as raised by the user and accepted, so the computer may go on
// to nine.
void Game::TakeUpDialogSix() {
  if (state_.BtTruco.Caption == "Seis" && !state_.BtTruco.Enabled && !state_.RaisesOff) {
    state_.SeisState = 2;
  }
}

void Game::PlayLeadCard(int round) {
  state_.CompLedRound = true;
  const int lead = PickLeadCard(state_);
  if (const int card = HandCardWithStrength(state_, lead)) {
    state_.CompTableStrength = lead;
    PlayComputerCard(card, round);
  }
}

void Game::PlayComputerCard(int card, int round) {
  if (card < 1 || card > 3 || round < 1 || round > 3) return;
  CardView& hand = Nth(state_, kCompHandViews, card);
  CardView& slot = Nth(state_, kCompSlots, round);
  state_.CompPlayed = true;
  Nth(state_, kCompStrengths, card) = 0;
  slot.SetValue(hand.Value());
  slot.SetSuit(hand.Suit());
  // Against a user holding 11 the computer's first card lies face down until
  // the user has played in the round.
  const bool face_down =
      round == 1 && state_.UserScore == 11 && state_.CompScore != 11 && !state_.pSua.Visible();
  slot.SetShowDeck(face_down);
  slot.SetVisible(true);
  hand.SetVisible(false);
  state_.BackMenuAutoOpen = false;
}

}  // namespace zimbral
