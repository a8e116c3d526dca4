// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "computer/heuristic_computer.h"

#include <array>
#include <utility>

namespace zimbral {
namespace {

// What each card counts: a high manilha 4, a low one 3, a 2 or a 3 two, a
// King or an Ace one.
int CardCount(int strength) {
  if (strength >= 60) return 4;
  if (strength >= 40) return 3;
  if (strength >= 20) return 2;
  if (strength >= 13) return 1;
  return 0;
}

// The counts needed, one step higher for each call up the ladder.
constexpr int kToCall = 5;
constexpr int kToAccept = 4;
constexpr int kToRaiseBack = 7;
constexpr int kToPlayElevenHand = 4;

struct Held {
  std::array<int, 3> strengths{};  // ascending
  int count = 0;
  int Lowest() const { return strengths[0]; }
  int Highest() const { return strengths[static_cast<std::size_t>(count - 1)]; }
};

Held HeldStrengths(const FairView& view) {
  Held held;
  for (int k = 1; k <= 3; ++k) {
    if (view.Own(k).held) held.strengths[static_cast<std::size_t>(held.count++)] = view.Own(k).strength;
  }
  // Three cards at most: insertion in place.
  for (std::size_t i = 1; i < static_cast<std::size_t>(held.count); ++i) {
    for (std::size_t j = i; j > 0 && held.strengths[j - 1] > held.strengths[j]; --j) {
      std::swap(held.strengths[j - 1], held.strengths[j]);
    }
  }
  return held;
}

Action PlayStrength(const FairView& view, int strength) {
  for (int k = 1; k <= 3; ++k) {
    if (view.Own(k).held && view.Own(k).strength == strength) return Action::Card(k);
  }
  return Action::Card(1);
}

// Answering: the cheapest card that wins the round; else a tie, when the
// round already taken wins the hand with it or a strong card is left for
// later; else the cheapest.
int AnswerCard(const FairView& view, const Held& held, int theirs) {
  for (int i = 0; i < held.count; ++i) {
    if (held.strengths[static_cast<std::size_t>(i)] > theirs) return held.strengths[static_cast<std::size_t>(i)];
  }
  for (int i = 0; i < held.count; ++i) {
    const int strength = held.strengths[static_cast<std::size_t>(i)];
    const bool keeps_strong_card = held.Highest() >= 20 && held.Highest() != strength;
    if (strength == theirs && (view.RoundWonBy(1) > 0 || keeps_strong_card)) return strength;
  }
  return held.Lowest();
}

// Leading: the middle of three, else the highest.
int LeadCard(const Held& held) { return held.count == 3 ? held.strengths[1] : held.Highest(); }

Action CardChoice(const FairView& view) {
  const Held held = HeldStrengths(view);
  const int theirs = view.OtherTableStrength();
  return PlayStrength(view, theirs > 0 ? AnswerCard(view, held, theirs) : LeadCard(held));
}

int Step(Call call) { return static_cast<int>(call); }

// Refusing hands the other side the game anyway.
bool RefusingLoses(const FairView& view) {
  return view.OtherScore() + view.Seen().stake.Stake() >= 12;
}

bool Accepts(const FairView& view, Call call) {
  return HandCount(view) >= kToAccept + Step(call) || RefusingLoses(view);
}

bool PlaysElevenHand(const FairView& view) { return HandCount(view) >= kToPlayElevenHand; }

Action Answer(bool yes, ActionKind no) { return Action::Of(yes ? ActionKind::Accept : no); }

// In the player's seat at 11 points, before the first card: play the hand
// or leave it for one point.
bool ElevenHandToLeave(const FairView& view) {
  const TableState& s = view.Seen();
  return view.OwnScore() == 11 && view.OtherScore() != 11 && s.HoldsAll(view.OwnSeat()) &&
         view.Choices().Contains(Action::Of(ActionKind::Run)) && !PlaysElevenHand(view);
}

Action PlayerTurn(const FairView& view) {
  if (ElevenHandToLeave(view)) return Action::Of(ActionKind::Run);
  const Action call = Action::Of(ActionKind::CallTruco);
  if (view.Choices().Contains(call) && WantsToCall(view, view.Seen().stake.offered)) return call;
  return CardChoice(view);
}

Action AnswerRaise(const FairView& view, RaiseOffer offer) {
  const Call call = CallOf(offer);
  const Action raise = Action::Of(ActionKind::Raise);
  if (view.Choices().Contains(raise) && HandCount(view) >= kToRaiseBack + Step(call)) return raise;
  return Answer(Accepts(view, call), ActionKind::Refuse);
}

}  // namespace

int HandCount(const FairView& view) {
  int count = 0;
  for (int k = 1; k <= 3; ++k) {
    if (view.Own(k).held) count += CardCount(view.Own(k).strength);
  }
  const int on_table = view.OwnTableStrength();
  const int theirs = view.OtherTableStrength();
  if (on_table > 0) count += theirs == 0 ? CardCount(on_table) : on_table > theirs ? 3 : on_table < theirs ? -3 : 0;
  for (int round = 1; round <= 3; ++round) count += 3 * view.RoundWonBy(round);
  return count;
}

bool WantsToCall(const FairView& view, Call call) { return HandCount(view) >= kToCall + Step(call); }

Action HeuristicChoice(const FairView& view) {
  const Decision& decision = view.Pending();
  switch (decision.kind) {
    case DecisionKind::SouthTurn: return PlayerTurn(view);
    case DecisionKind::NorthLeads:
    case DecisionKind::NorthAnswers: return CardChoice(view);
    case DecisionKind::NorthHearsCall:
      return Answer(Accepts(view, view.Seen().stake.offered), ActionKind::Refuse);
    case DecisionKind::NorthMayOffer:
      return Action::Of(WantsToCall(view, CallOf(decision.offer)) ? ActionKind::Raise
                                                                  : ActionKind::Pass);
    case DecisionKind::NorthElevenHand: return Answer(PlaysElevenHand(view), ActionKind::Refuse);
    case DecisionKind::RaiseOffered: return AnswerRaise(view, decision.offer);
    default: return Action::Of(ActionKind::Accept);
  }
}

}  // namespace zimbral
