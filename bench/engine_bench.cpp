// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How fast the engine deals, judges and plays whole hands: the computer's
// whole turn must stay far below anything a player could notice, and random
// playouts and fuzzing want millions of hands.
#include <benchmark/benchmark.h>

#include "computer/card_choice.h"
#include "computer/dificil_computer.h"
#include "computer/judgement.h"
#include "computer/normal_computer.h"
#include "game/referee.h"
#include "game/table.h"

namespace zimbral {
namespace {

// Counts the hands dealt, and nothing else.
class DealCount final : public EventSink {
 public:
  void Happened(const Event& event, const Table&) override {
    hands_dealt += event.kind == EventKind::HandDealt;
  }
  long long hands_dealt = 0;
};

// A table with the computer in its seat and random deals from a Mersenne
// twister with a fixed seed. The player plays the first card held and
// closes every dialog without an answer.
struct BenchTable {
  BenchTable() {
    referee.Sit(Seat::North, &computer);
    Act(Action::Of(ActionKind::Start));
  }

  void Act(Action action) { referee.Act(table, action, deals, events); }
  // One decision of the player's.
  void PlayerActs() {
    if (table.Pending().InDialog()) return Act(Action::Of(ActionKind::Dismiss));
    int card = 1;
    while (card < 3 && !table.State().HandAt(Seat::South, card).held) ++card;
    Act(Action::Card(card));
  }

  DealCount events;
  SeededRandom random{[] { return 20261216u; }};
  RandomDeals deals{random};
  NormalComputer computer;
  Referee referee;
  Table table;
};

void BM_DealNewHand(benchmark::State& bench) {
  BenchTable t;
  for (auto _ : bench) t.table.RunStep(RuleStep::DealNewHand, 0, 0, t.deals, t.events);
}
BENCHMARK(BM_DealNewHand);

void BM_JudgeHand(benchmark::State& bench) {
  BenchTable t;
  for (auto _ : bench) {
    const TableState& s = t.table.State();
    benchmark::DoNotOptimize(TrucoJudgement(s, false) + NoveJudgement(s) + StrongHand(s) +
                             PickLeadCard(s) + PickBeatingCard(s));
  }
}
BENCHMARK(BM_JudgeHand);

// Whole hands through the step interface: the player plays its first card
// held each time, the computer answers and leads as it likes, and every
// raise dialog is closed without an answer. One item is one hand.
void BM_WholeHand(benchmark::State& bench) {
  BenchTable t;
  for (auto _ : bench) {
    const long long dealt = t.events.hands_dealt;
    while (t.events.hands_dealt == dealt) t.PlayerActs();
  }
  bench.SetItemsProcessed(bench.iterations());
}
BENCHMARK(BM_WholeHand);

// A table in mid-hand: the player's card of round 1 is down and the
// computer has answered.
BenchTable MidHand() {
  BenchTable t;
  t.PlayerActs();
  return t;
}

// What a search pays to try a line of play: one copy of the table.
void BM_CopyTableMidHand(benchmark::State& bench) {
  const BenchTable t = MidHand();
  for (auto _ : bench) {
    Table copy = t.table;
    benchmark::DoNotOptimize(copy);
  }
}
BENCHMARK(BM_CopyTableMidHand);

void BM_LegalActionsMidHand(benchmark::State& bench) {
  const BenchTable t = MidHand();
  ActionList open;
  for (auto _ : bench) {
    t.table.LegalActions(open);
    benchmark::DoNotOptimize(open);
  }
}
BENCHMARK(BM_LegalActionsMidHand);

// One decision of Difícil's, its thousand guesses played out: its answer to
// the player's first card of a hand. The arena gives the spread over whole
// games (docs/OPPONENTS.md).
void BM_DificilAnswersFirstCard(benchmark::State& bench) {
  BenchTable t;
  NoEvents quiet;
  Table table = t.table;
  table.Apply(Action::Card(1), t.deals, quiet);
  DificilComputer dificil;
  for (auto _ : bench) benchmark::DoNotOptimize(dificil.Decide(table));
}
BENCHMARK(BM_DificilAnswersFirstCard)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zimbral

BENCHMARK_MAIN();
