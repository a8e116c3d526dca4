// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "computer/normal_computer.h"

#include "computer/card_choice.h"
#include "computer/judgement.h"

namespace zimbral {
namespace {

bool OfferJudgement(RaiseOffer offer, const TableState& s) {
  return offer == RaiseOffer::Nove ? NoveJudgement(s) : TrucoJudgement(s, false);
}

// Having taken a round, the computer raises on a hand that is good enough.
bool MarkerCondition(RaiseOffer offer, const TableState& s) {
  const bool took_first = s.RoundAt(1).marked[Seat::North];
  if (offer == RaiseOffer::Truco) {
    return (took_first && PickLeadCard(s) >= 14) ||
           (s.RoundAt(2).marked[Seat::North] && PickLowestCard(s) >= 15);
  }
  return took_first && StrongHand(s);
}

// Leading the third round, six and nine need a lead card this strong.
int ThirdRoundLeadThreshold(RaiseOffer offer) {
  switch (offer) {
    case RaiseOffer::Truco: return 0;
    case RaiseOffer::Seis: return 13;
    case RaiseOffer::Nove: return 15;
  }
  return 0;
}

// The computer takes the player's truco near the end of a game only with a
// hand of Aces and better; otherwise, and for six and nine, with a hand of
// Kings and better or when its judgement says so.
bool AcceptsCall(const TableState& state) {
  if (state.stake.offered == Call::Truco && state.score[Seat::South] > 8) {
    return NoCardBelowAce(state);
  }
  return NoCardBelowKing(state) || TrucoJudgement(state, true);
}

bool WantsToOffer(RaiseOffer offer, const TableState& state, int round) {
  const bool wants = OfferJudgement(offer, state) || MarkerCondition(offer, state);
  const int threshold = ThirdRoundLeadThreshold(offer);
  if (round == 3 && threshold > 0) return wants && PickLeadCard(state) >= threshold;
  return wants;
}

// Leading, it plays on with no card below an Ace; when the player leads, it
// judges the hand round by round.
bool PlaysElevenPointHand(const TableState& state, bool leads) {
  return leads ? NoCardBelowAce(state) : StrongHand(state);
}

// The pickers choose a strength; the first hand card with it is played.
Action PlayStrength(const TableState& state, int strength) {
  for (int k = 1; k <= 3; ++k) {
    if (state.HandAt(Seat::North, k).strength == strength) return Action::Card(k);
  }
  return Action::Card(1);
}

Action YesOrNo(bool yes, ActionKind no) { return Action::Of(yes ? ActionKind::Accept : no); }

}  // namespace

Action NormalComputer::Decide(const Table& table) {
  const WholeTableView view(table);
  return view.OwnSeat() == Seat::North ? AtComputerSeat(view) : AtPlayerSeat(view);
}

Action NormalComputer::AtComputerSeat(const WholeTableView& view) {
  const TableState& s = view.FromSeat();
  const Decision& decision = view.Pending();
  switch (decision.kind) {
    case DecisionKind::NorthLeads: return PlayStrength(s, PickLeadCard(s));
    case DecisionKind::NorthAnswers: return PlayStrength(s, PickAnswerCard(s));
    case DecisionKind::NorthHearsCall: return YesOrNo(AcceptsCall(s), ActionKind::Refuse);
    case DecisionKind::NorthMayOffer:
      return Action::Of(WantsToOffer(decision.offer, s, decision.round) ? ActionKind::Raise
                                                                        : ActionKind::Pass);
    case DecisionKind::NorthElevenHand:
      return YesOrNo(PlaysElevenPointHand(s, decision.north_leads), ActionKind::Refuse);
    default: return Action::Of(ActionKind::Pass);
  }
}

}  // namespace zimbral
