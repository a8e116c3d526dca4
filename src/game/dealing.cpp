// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The start of a game, the deal of each hand, the end of a game, and the
// points a hand pays.
#include <algorithm>

#include "game/rules_in_motion.h"
#include "game/strength.h"

namespace zimbral {

// The table first shows: scores cleared, the first deal, and the player
// leads.
void RulesInMotion::StartGame(Frame& f) {
  if (f.at == 1 || s_.quit_requested) return Finish();
  s_.started = true;
  s_.north_opened_hand = false;
  s_.raises_off = false;
  s_.score = {};
  s_.round_number = 1;
  s_.stake[Call::Truco] = CallState::Open;
  Tell(Event(EventKind::GameStarted));
  Invoke(f, 1, {Procedure::DealNewHand});
}

// Clears the table, asks "Jogar Novamente?" once a side has passed 11, and
// deals.
void RulesInMotion::DealNewHand(Frame& f) {
  if (f.at == 0) {
    ResetTableForHand();
    if (s_.score[Seat::South] > 11 || s_.score[Seat::North] > 11) {
      return OpenDialog(f, 1, DialogId::PlayAgain, {DecisionKind::PlayAgain});
    }
  } else {
    if (table_.answer_.kind == ActionKind::Refuse) RequestQuit();  // "Não"
    StartNewGame();
  }
  TakeDeal(deals_.Next());
  Tell(Event(EventKind::HandDealt));
  Finish();
}

// No truco and, for the side that holds 11, no running in an 11-point hand.
void RulesInMotion::ResetTableForHand() {
  const bool eleven = s_.score[Seat::South] == 11 || s_.score[Seat::North] == 11;
  s_.south_may_run = s_.score[Seat::North] != 11;
  for (Round& round : s_.rounds) {
    round.result = RoundResult::Open;
    round.played = {};
    round.marked = {};
  }
  for (Seat side : kSeats) {
    for (HandCard& card : s_.hands[side]) card.held = true;
  }
  s_.round_number = 1;
  s_.stake.Reset(!eleven);
  s_.table_strength = {};
}

// The new game overrides what the reset read off the old scores.
void RulesInMotion::StartNewGame() {
  s_.south_may_run = true;
  s_.score = {};
  s_.score_shown = {};
  s_.stake.south_may_call = true;
  Tell(Event(EventKind::GameStarted));
}

void RulesInMotion::TakeDeal(const Deal& deal) {
  s_.vira = deal.vira;
  const Rank manilha = ManilhaRank(deal.vira.rank);
  for (std::size_t k = 0; k < 3; ++k) {
    s_.hands[Seat::South][k].card = deal.south[k];
    s_.hands[Seat::North][k].card = deal.north[k];
  }
  for (Seat side : kSeats) {
    for (HandCard& card : s_.hands[side]) card.strength = CardStrength(card.card, manilha);
  }
}

void RulesInMotion::AwardStake(Seat side) { AwardPoints(side, s_.stake.Stake()); }

void RulesInMotion::AwardPoints(Seat side, int points) {
  int& score = s_.score[side];
  score = std::clamp(score + points, kMinScore, kMaxScore);
  Say({MessageId::Points, side, points});
}

void RulesInMotion::ShowScore(Seat side) {
  s_.score_shown[side] = s_.score[side];
  Event shown{EventKind::ScoreShown, side};
  shown.number = s_.score[side];
  Tell(shown);
}

}  // namespace zimbral
