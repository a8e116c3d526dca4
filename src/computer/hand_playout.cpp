// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "computer/hand_playout.h"

#include <random>

#include "computer/heuristic_computer.h"

namespace zimbral {
namespace {

// Notes the scores as the next hand is dealt.
class HandEnd final : public EventSink {
 public:
  void Happened(const Event& event, const Table& table) override {
    if (event.kind != EventKind::HandDealt || over) return;
    over = true;
    score = table.State().score;
  }
  bool over = false;
  PerSide<int> score{};
};

// The hand after the one played out is never looked at: any seven cards do.
class AnyDeal final : public DealSource {
 public:
  Deal Next() override {
    return Deal{{Card{4, Suit::Spades}, Card{5, Suit::Spades}, Card{6, Suit::Spades}},
                {Card{4, Suit::Hearts}, Card{5, Suit::Hearts}, Card{6, Suit::Hearts}},
                Card{7, Suit::Clubs}};
  }
  void Reseed() override {}
};

// Two cards in five the other side plays at random rather than by the
// heuristic: the searcher does not count on an opponent who never errs.
constexpr unsigned kSlipPercent = 40;

bool Slips(std::minstd_rand& slips) { return slips() % 100 < kSlipPercent; }

// Any card the side may play, else `otherwise`.
Action AnyCard(const FairView& view, Action otherwise, std::minstd_rand& slips) {
  ActionList cards;
  for (const Action& action : view.Choices()) {
    if (action.kind == ActionKind::PlayCard) cards.Add(action);
  }
  return cards.empty() ? otherwise : cards[slips() % cards.size()];
}

// The side that answers a call of the searcher's in a guessed hand is
// granted a look at the searcher's hand: it takes the call whenever its own
// hand counts as much. Calls then pay off only on hands that stand up to an
// opponent who reads them well, not on guesses that it folds.
Action OpponentChoice(const Table& table, Side searcher, std::minstd_rand& slips) {
  const FairView view(table, Opposite(searcher));
  const DecisionKind kind = table.Pending().kind;
  const Action choice = HeuristicChoice(view);
  if (choice.kind == ActionKind::PlayCard && Slips(slips)) return AnyCard(view, choice, slips);
  const bool answers_call =
      kind == DecisionKind::ComputerHearsCall || kind == DecisionKind::RaiseOffered;
  if (!answers_call || choice.kind != ActionKind::Refuse) return choice;
  return HandCount(view) >= HandCount(FairView(table, searcher)) ? Action::Of(ActionKind::Accept)
                                                                 : choice;
}

bool GameGoesOn(DecisionKind kind) {
  return kind != DecisionKind::PlayAgain && kind != DecisionKind::Over &&
         kind != DecisionKind::NotStarted;
}

}  // namespace

PerSide<int> PlayOutHand(Table table, Action first, Side searcher, unsigned seed) {
  std::minstd_rand slips(seed);
  HandEnd end;
  AnyDeal deals;
  table.Apply(first, deals, end);
  while (!end.over && GameGoesOn(table.Pending().kind)) {
    const Side side = table.Pending().ForComputer() ? Side::Computer : Side::User;
    const Action action = side == searcher ? HeuristicChoice(FairView(table, side))
                                           : OpponentChoice(table, searcher, slips);
    // Every choice made here is open; should one not be, the guess ends
    // here rather than wait for ever.
    if (!table.Apply(action, deals, end)) break;
  }
  return end.over ? end.score : table.State().score;
}

}  // namespace zimbral
