// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "computer/hand_playout.h"

#include "computer/heuristic_computer.h"

namespace zimbral {
namespace {

// Four cards in five the other side plays at random rather than by the
// heuristic: the searcher does not count on an opponent who never errs, nor
// on one who plays its cards as the heuristic would.
constexpr unsigned kSlipPercent = 80;

bool Slips(std::minstd_rand& slips) { return slips() % 100 < kSlipPercent; }

// Any card the side may play, else `otherwise`.
Action AnyCard(const FairView& view, Action otherwise, std::minstd_rand& slips) {
  ActionList cards;
  for (const Action& action : view.Choices()) {
    if (action.kind == ActionKind::PlayCard) cards.Add(action);
  }
  return cards.empty() ? otherwise : cards[slips() % cards.size()];
}

bool GameGoesOn(DecisionKind kind) {
  return kind != DecisionKind::PlayAgain && kind != DecisionKind::Over &&
         kind != DecisionKind::NotStarted;
}

}  // namespace

void HandEnd::Happened(const Event& event, const Table& table) {
  if (event.kind != EventKind::HandDealt || over) return;
  over = true;
  score = table.State().score;
}

Deal AnyDeal::Next() {
  return Deal{{Card{4, Suit::Spades}, Card{5, Suit::Spades}, Card{6, Suit::Spades}},
              {Card{4, Suit::Hearts}, Card{5, Suit::Hearts}, Card{6, Suit::Hearts}},
              Card{7, Suit::Clubs}};
}

bool HandPlay::Over() const { return end_.over || stuck_ || !GameGoesOn(table_.Pending().kind); }

// Some of the other side's moves are made at random, as the searcher has
// found it plays. Of the others, the side that answers a call of the
// searcher's in a guessed hand is granted a look at the searcher's hand: it
// takes the call whenever its own hand counts as much. Calls then pay off
// only on hands that stand up to an opponent who reads them well, not on
// guesses that it folds.
Action HandPlay::OtherSideChoice() {
  const FairView view(table_, Opposite(searcher_));
  const ActionList& choices = view.Choices();
  if (!choices.empty() && std::uniform_real_distribution<double>()(slips_) < at_random_) {
    return choices[slips_() % choices.size()];
  }
  const DecisionKind kind = table_.Pending().kind;
  const Action choice = HeuristicChoice(view);
  if (choice.kind == ActionKind::PlayCard && Slips(slips_)) return AnyCard(view, choice, slips_);
  const bool answers_call =
      kind == DecisionKind::NorthHearsCall || kind == DecisionKind::RaiseOffered;
  if (!answers_call || choice.kind != ActionKind::Refuse) return choice;
  return HandCount(view) >= HandCount(FairView(table_, searcher_)) ? Action::Of(ActionKind::Accept)
                                                                   : choice;
}

void HandPlay::Apply(Action action) { stuck_ = stuck_ || !table_.Apply(action, deals_, end_); }

void HandPlay::PlayOut() {
  while (!Over()) {
    Apply(ToMove() == searcher_ ? HeuristicChoice(FairView(table_, searcher_)) : OtherSideChoice());
  }
}

}  // namespace zimbral
