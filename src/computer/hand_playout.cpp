#include "computer/hand_playout.h"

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

// The side that answers a call of the searcher's in a guessed hand is
// granted a look at the searcher's hand: it takes the call whenever its own
// hand counts as much. Calls then pay off only on hands that stand up to an
// opponent who reads them well, not on guesses that it folds.
Action OpponentChoice(const Table& table, Side searcher) {
  const FairView view(table, Opposite(searcher));
  const Action choice = HeuristicChoice(view);
  const DecisionKind kind = table.Pending().kind;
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

PerSide<int> PlayOutHand(Table table, Action first, Side searcher) {
  HandEnd end;
  AnyDeal deals;
  table.Apply(first, deals, end);
  while (!end.over && GameGoesOn(table.Pending().kind)) {
    const Side side = table.Pending().ForComputer() ? Side::Computer : Side::User;
    // Every choice of the heuristic is open; should one not be, the
    // guess ends here rather than wait for ever.
    const Action action =
        side == searcher ? HeuristicChoice(FairView(table, side)) : OpponentChoice(table, searcher);
    if (!table.Apply(action, deals, end)) break;
  }
  return end.over ? end.score : table.State().score;
}

}  // namespace zimbral
