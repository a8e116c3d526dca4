// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The player's card plays, the computer's answer, and how rounds and hands
// end.
#include "game/rules_in_motion.h"

namespace zimbral {
namespace {

RoundResult Compare(int south, int north) {
  return south > north ? RoundResult::South : south < north ? RoundResult::North : RoundResult::Tie;
}

}  // namespace

// f.round: the player's hand card 1..3.
void RulesInMotion::PlayCard(Frame& f) {
  switch (f.at) {
    case 0:
      if (s_.score[Seat::South] == 11) {
        // Holding 11 the player plays on: the computer's first card shows,
        // and there is no running from this hand any more.
        Tell(Event(EventKind::CardTurnedUp, Seat::North, 1));
        s_.south_may_run = false;
      }
      // At 11 points the computer looks at its hand at the player's first
      // card of a hand the player leads, and may give the player one point
      // rather than play it.
      if (RefusesElevenPointHandAtSouthCard()) {
        return AskNorth(f, 1, {DecisionKind::NorthElevenHand});
      }
      break;
    case 1:
      if (table_.answer_.kind == ActionKind::Refuse) {
        Say({MessageId::ComputerRefusesEleven});
        AwardStake(Seat::South);
        ShowScore(Seat::South);
        s_.north_led_round = false;
        return Invoke(f, 2, {Procedure::DealNewHand});
      }
      break;
    case 2:
      if (s_.north_led_hand) {
        s_.north_led_hand = false;
        return Finish();
      }
      return GoTo({Procedure::NorthOpensHand, 0, 1});
  }
  PutSouthCardOnTable(f.round);
  GoTo({Procedure::FinishRound});
}

bool RulesInMotion::RefusesElevenPointHandAtSouthCard() const {
  return s_.score[Seat::North] == 11 && s_.score[Seat::South] <= 10 && s_.HoldsAll(Seat::North);
}

void RulesInMotion::PutSouthCardOnTable(int card) {
  HandCard& hand = s_.HandAt(Seat::South, card);
  Round& round = s_.CurrentRound();
  hand.held = false;
  round.card[Seat::South] = hand.card;
  round.played[Seat::South] = true;
  s_.table_strength[Seat::South] = hand.strength;
  hand.strength = 0;
  if (s_.north_led_round) {
    round.result = Compare(s_.table_strength[Seat::South], s_.table_strength[Seat::North]);
  }
  Event played{EventKind::CardPlayed, Seat::South, std::uint8_t(s_.round_number)};
  played.slot = std::uint8_t(card);
  played.card = hand.card;
  Tell(played);
}

// The computer answers the card the player led with the card it picks; the
// round goes to the stronger card.
void RulesInMotion::FinishRound(Frame& f) {
  if (f.at == 0 && !s_.north_led_round) {
    if (NorthHoldsACard()) return AskNorth(f, 1, {DecisionKind::NorthAnswers});
    f.at = 1;
    table_.answer_ = Action::Of(ActionKind::Pass);
  }
  if (f.at == 1) {
    const int card = AnsweredCard();
    const int picked = card == 0 ? 0 : s_.HandAt(Seat::North, card).strength;
    const int round = s_.round_number;
    s_.CurrentRound().result = Compare(s_.table_strength[Seat::South], picked);
    if (card != 0) PlayNorthCard(card, round);
  }
  const Seat leader = s_.north_led_round ? Seat::North : Seat::South;
  s_.table_strength = {};
  s_.north_led_round = false;
  ShowRoundMarkers(leader);
  s_.north_opened_hand = false;
  GoTo({Procedure::GoOnAfterRound});
}

int RulesInMotion::AnsweredCard() const {
  const Action& answer = table_.answer_;
  return answer.kind == ActionKind::PlayCard ? answer.index : 0;
}

bool RulesInMotion::NorthHoldsACard() const {
  for (const HandCard& card : s_.hands[Seat::North]) {
    if (card.strength > 0) return true;
  }
  return false;
}

void RulesInMotion::ShowRoundMarkers(Seat leader) {
  for (Round& round : s_.rounds) {
    if (round.result == RoundResult::North) round.marked[Seat::North] = true;
    if (round.result == RoundResult::South) round.marked[Seat::South] = true;
  }
  Event marked{EventKind::RoundsMarked, leader, std::uint8_t(s_.round_number)};
  marked.leader = leader;
  marked.winner = s_.CurrentRound().result;
  Tell(marked);
}

// After round 1 or 2 the computer leads the next round when it took this
// one; after round 2 or 3 the hand may be decided.
void RulesInMotion::GoOnAfterRound(Frame& f) {
  if (f.at == 1) {
    AfterNorthTurn();
    return Finish();
  }
  switch (s_.round_number) {
    case 1:
      if (s_.RoundAt(1).result == RoundResult::North) {
        return Invoke(f, 1, {Procedure::NorthTurn, 0, 2});
      }
      s_.round_number = 2;
      return Finish();
    case 2:
      if (const Winner winner = HandWinnerAfterRound2(); winner != Winner::None) {
        return GoTo({Procedure::EndHand, 0, 0, std::uint8_t(winner)});
      }
      if (s_.RoundAt(2).result == RoundResult::North) {
        return Invoke(f, 1, {Procedure::NorthTurn, 0, 3});
      }
      s_.round_number = 3;
      return Finish();
    default: return GoTo({Procedure::EndHand, 0, 0, std::uint8_t(HandWinnerAfterRound3())});
  }
}

void RulesInMotion::AfterNorthTurn() {
  if (s_.north_opened_hand) return;     // a new hand began and is led
  if (s_.hand_closed) {                 // a new hand waits for the player
    s_.hand_closed = false;
    return;
  }
  if (s_.round_number < 3) ++s_.round_number;
}

// A side that took both rounds, or one round with the other tied, wins.
RulesInMotion::Winner RulesInMotion::HandWinnerAfterRound2() const {
  const RoundResult r1 = s_.RoundAt(1).result;
  const RoundResult r2 = s_.RoundAt(2).result;
  const RoundResult decided = r1 == r2                 ? r1
                              : r1 == RoundResult::Tie ? r2
                              : r2 == RoundResult::Tie ? r1
                                                       : RoundResult::Tie;
  if (decided == RoundResult::North) return Winner::North;
  if (decided == RoundResult::South) return Winner::South;
  return Winner::None;
}

// After three rounds: the side that took the third round and one other, or
// the first when the third was tied; with the first two tied, the third
// decides; three ties leave the hand to nobody.
RulesInMotion::Winner RulesInMotion::HandWinnerAfterRound3() const {
  using enum RoundResult;
  const RoundResult r1 = s_.RoundAt(1).result;
  const RoundResult r2 = s_.RoundAt(2).result;
  const RoundResult r3 = s_.RoundAt(3).result;
  if (r3 == North && (r1 == North || r2 == North)) return Winner::North;
  if (r3 == Tie && r1 == North) return Winner::North;
  if (r3 == Tie && r1 == South) return Winner::South;
  if (r3 == South && (r1 == South || r2 == South)) return Winner::South;
  if (r1 == Tie && r2 == Tie && r3 == Tie) return Winner::Nobody;
  if (r1 == Tie && r2 == Tie && r3 == North) return Winner::North;
  if (r1 == Tie && r2 == Tie && r3 == South) return Winner::South;
  return Winner::None;
}

// f.arg: the winner. The winner takes the stake, or 3 points against a
// side at 11; then the next hand is dealt and the lead passes.
void RulesInMotion::EndHand(Frame& f) {
  switch (static_cast<Winner>(f.arg)) {
    case Winner::North:
      if (s_.score[Seat::South] == 11) {
        AwardPoints(Seat::North, 3);
      } else {
        AwardStake(Seat::North);
      }
      ShowScore(Seat::North);
      break;
    case Winner::South:
      if (s_.score[Seat::North] == 11) {
        AwardPoints(Seat::South, 3);
      } else {
        AwardStake(Seat::South);
      }
      ShowScore(Seat::South);
      break;
    case Winner::Nobody: Say({MessageId::Tie}); break;
    case Winner::None: return Finish();
  }
  GoTo({Procedure::DealAndPassLead});
}

// The next hand after a hand ended: the side that did not lead this one
// leads it.
void RulesInMotion::DealAndPassLead(Frame& f) {
  if (f.at == 0) return Invoke(f, 1, {Procedure::DealNewHand});
  if (s_.north_led_hand) {
    s_.north_led_hand = false;
    return Finish();
  }
  GoTo({Procedure::NorthTurn, 0, 1});
}

}  // namespace zimbral
