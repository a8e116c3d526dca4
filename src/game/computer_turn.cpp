// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The computer leading a round: its refusal of a weak 11-point hand, its
// raise offers and its lead card. The computer decides; the rules here say
// when it may and what each decision does.
#include "game/rules_in_motion.h"

namespace zimbral {
namespace {

bool BothScoresBelowEleven(const TableState& s) {
  return s.score[Seat::North] <= 10 && s.score[Seat::South] <= 10;
}

// What each raise offer clears beforehand and pays when the player runs.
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

Frame Offer(RaiseOffer offer, std::uint8_t round, std::uint8_t closer) {
  return {Procedure::MakeOffer, 0, round,
          static_cast<std::uint8_t>(static_cast<int>(offer) << 1 | closer)};
}
RaiseOffer OfferOf(const Frame& f) { return static_cast<RaiseOffer>(f.arg >> 1); }
std::uint8_t CloserOf(const Frame& f) { return f.arg & 1; }

}  // namespace

// f.round: the round it leads; f.arg: who closes a hand that ends in the
// turn. It may refuse an 11-point hand, then offers truco and, in a turn of
// its own, six and nine, each while it applies, and leads its card.
void RulesInMotion::NorthTurn(Frame& f) {
  const bool opening = static_cast<Closer>(f.arg) == Closer::OpensHand;
  switch (f.at) {
    case 0:
      Tell(Event(EventKind::NorthTurnBegan));
      if (f.round == 1) s_.north_led_hand = true;
      s_.hand_closed = false;
      if (RefusesElevenPointHandToLead(f.round)) {
        return AskNorth(f, 1, {DecisionKind::NorthElevenHand, RaiseOffer::Truco, true});
      }
      [[fallthrough]];
    case 1:
      if (f.at == 1 && table_.answer_.kind == ActionKind::Refuse) {
        return GoTo({Procedure::RefuseElevenPointHand, 0, 0, f.arg});
      }
      table_.returned_ = false;
      if (OfferApplies(RaiseOffer::Truco)) {
        return Invoke(f, 2, Offer(RaiseOffer::Truco, f.round, f.arg));
      }
      [[fallthrough]];
    case 2:
      if (table_.returned_) return Finish();
      if (!opening && OfferApplies(RaiseOffer::Seis)) {
        return Invoke(f, 3, Offer(RaiseOffer::Seis, f.round, f.arg));
      }
      [[fallthrough]];
    case 3:
      if (table_.returned_) return Finish();
      if (!opening) TakeUpDialogSix();
      if (!opening && OfferApplies(RaiseOffer::Nove)) {
        return Invoke(f, 4, Offer(RaiseOffer::Nove, f.round, f.arg));
      }
      [[fallthrough]];
    default:
      if (table_.returned_) return Finish();
      return GoTo({Procedure::LeadCard, 0, f.round});
  }
}

// f.round: the round it leads, 1 when a new hand begins in its turn: the
// hand is its from the first round, and it offers truco at most.
void RulesInMotion::NorthOpensHand(Frame& f) {
  s_.north_opened_hand = true;
  s_.round_number = 1;
  s_.north_led_hand = true;
  GoTo({Procedure::NorthTurn, 0, f.round, static_cast<std::uint8_t>(Closer::OpensHand)});
}

bool RulesInMotion::RefusesElevenPointHandToLead(int round) const {
  return s_.score[Seat::North] == 11 && s_.score[Seat::South] <= 10 && round == 1;
}

// f.arg: who closes the hand. The player gets the stake.
void RulesInMotion::RefuseElevenPointHand(Frame& f) {
  Say({MessageId::ComputerRefusesEleven});
  s_.hand_closed = true;
  AwardStake(Seat::South);
  ShowScore(Seat::South);
  GoTo({Procedure::EarlyClose, 0, 0, f.arg});
}

// A hand ended inside the computer's turn: deal, and pass the lead. The
// computer opens the new hand at once when it did not lead the old one,
// unless it is already opening one. f.arg: who closes the hand.
void RulesInMotion::EarlyClose(Frame& f) {
  if (f.at == 0) {
    s_.north_led_round = false;
    return Invoke(f, 1, {Procedure::DealNewHand});
  }
  if (static_cast<Closer>(f.arg) == Closer::OpensHand || s_.north_led_hand) {
    s_.north_led_hand = false;
    return Finish();
  }
  GoTo({Procedure::NorthOpensHand, 0, 1});
}

// The computer may offer truco while nothing is called, six once the
// player's truco stands accepted, nine once a six does; never at 11 points,
// and truco and six not while raises are off.
bool RulesInMotion::OfferApplies(RaiseOffer offer) const {
  const StakeLadder& stake = s_.stake;
  const bool early = BothScoresBelowEleven(s_);
  switch (offer) {
    case RaiseOffer::Truco:
      return !stake.Made(Call::Truco) && stake.offered == Call::Truco && early && !s_.raises_off;
    case RaiseOffer::Seis:
      return stake[Call::Truco] == CallState::NorthAccepted && !stake.Made(Call::Seis) && early &&
             !s_.raises_off;
    case RaiseOffer::Nove:
      return stake[Call::Seis] == CallState::NorthAccepted && !stake.Made(Call::Nove) && early;
  }
  return false;
}

// Makes the offer, which applies, if the computer wants it; returns true
// when the player ran and the hand is closed. Accepted, the player's button
// offers the raise above; raised, the button offers it too, and waits.
void RulesInMotion::MakeOffer(Frame& f) {
  const RaiseOffer offer = OfferOf(f);
  const OfferRules rules = RulesOf(offer);
  const Call call = CallOf(offer);
  const Call raise = NextCall(call);
  StakeLadder& stake = s_.stake;
  switch (f.at) {
    case 0:
      table_.returned_ = false;
      return AskNorth(f, 1, {DecisionKind::NorthMayOffer, offer, false, f.round});
    case 1:
      if (table_.answer_.kind != ActionKind::Raise) return Finish();
      stake[raise] = CallState::Open;
      stake[rules.also_cleared] = CallState::Open;
      return OpenDialog(f, 2, DialogOf(offer), {DecisionKind::RaiseOffered, offer});
    case 2:
      switch (table_.answer_.kind) {
        case ActionKind::Refuse:  // "Correr"
          TellAnswered(Seat::North, call, CallAnswer::Refused);
          s_.hand_closed = true;
          if (rules.points_for_run == 0) {
            AwardStake(Seat::North);
          } else {
            AwardPoints(Seat::North, rules.points_for_run);
          }
          ShowScore(Seat::North);
          return Invoke(f, 3, {Procedure::EarlyClose, 0, 0, CloserOf(f)});
        case ActionKind::Accept:
          stake[call] = CallState::SouthAccepted;
          stake.offered = raise;
          if (rules.enable_after_acceptance) stake.south_may_call = true;
          TellAnswered(Seat::North, call, CallAnswer::Accepted);
          break;
        case ActionKind::Raise:
          stake[raise] = CallState::RaisedBySouth;
          stake.offered = raise;
          stake.south_may_call = false;
          TellAnswered(Seat::North, call, CallAnswer::Raised);
          break;
        default: break;  // closed without an answer, or the program ends
      }
      table_.returned_ = false;
      return Finish();
    default: table_.returned_ = true; return Finish();
  }
}

// A six the player answered in the truco dialog counts, from the computer's
// next turn, as raised by the player and accepted, so the computer may go
// on to nine.
void RulesInMotion::TakeUpDialogSix() {
  const StakeLadder& stake = s_.stake;
  if (stake.offered == Call::Seis && !stake.south_may_call && !s_.raises_off) {
    s_.stake[Call::Seis] = CallState::NorthAccepted;
  }
}

// f.round: the round it leads with the card it picks.
void RulesInMotion::LeadCard(Frame& f) {
  if (f.at == 0) {
    s_.north_led_round = true;
    if (NorthHoldsACard()) return AskNorth(f, 1, {DecisionKind::NorthLeads});
    return Finish();
  }
  const int card = AnsweredCard();
  if (card != 0) {
    s_.table_strength[Seat::North] = s_.HandAt(Seat::North, card).strength;
    PlayNorthCard(card, f.round);
  }
  Finish();
}

void RulesInMotion::PlayNorthCard(int card, int round) {
  if (card < 1 || card > 3 || round < 1 || round > 3) return;
  HandCard& hand = s_.HandAt(Seat::North, card);
  Round& table = s_.RoundAt(round);
  hand.strength = 0;
  table.card[Seat::North] = hand.card;
  // Against a player holding 11 the computer's first card lies face down
  // until the player has played in the round.
  const bool face_down = round == 1 && s_.score[Seat::South] == 11 && s_.score[Seat::North] != 11 &&
                         !s_.RoundAt(1).played[Seat::South];
  table.played[Seat::North] = true;
  hand.held = false;
  Event played{EventKind::CardPlayed, Seat::North, std::uint8_t(round)};
  played.slot = std::uint8_t(card);
  played.card = hand.card;
  played.face_down = face_down;
  Tell(played);
}

}  // namespace zimbral
