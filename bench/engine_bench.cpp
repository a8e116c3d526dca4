// How fast the engine deals, judges and plays whole hands: the computer's
// whole turn must stay far below anything a player could notice, and random
// playouts and fuzzing want millions of hands.
#include <benchmark/benchmark.h>

#include "computer/card_choice.h"
#include "computer/judgement.h"
#include "game/game.h"

namespace zimbral {
namespace {

// A view that shows nothing and answers nothing.
class SilentView final : public TableView {
 public:
  void ShowMessageBox(const std::string&) override {}
  void ShowPlainMessage(const std::string&) override {}
  std::optional<std::string> AskSecret(const std::string&, const std::string&) override {
    return std::nullopt;
  }
  void ShowScoreDialog(TableState&) override {}
  void ShowRaiseDialog(RaiseOffer, TableState&) override {}
  void ShowManilhas(TableState&) override {}
  void ShowAbout() override {}
  void EndProgram() override {}
  void Changed(const TableState&) override {}
  void HandDealt(const TableState&) override { ++hands_dealt; }

  long long hands_dealt = 0;
};

// A game on a silent view and a fixed deal.
struct SilentTable {
  SilentView view;
  SeededRandom random{[] { return 1u; }};
  Game game{view, random, *PasswordVerifier::Parse(kDefaultRevealVerifier)};
};

void BM_DealNewHand(benchmark::State& bench) {
  SilentTable table;
  Game& game = table.game;
  for (auto _ : bench) game.DealNewHand();
}
BENCHMARK(BM_DealNewHand);

void BM_JudgeHand(benchmark::State& bench) {
  SilentTable table;
  Game& game = table.game;
  game.DealNewHand();
  for (auto _ : bench) {
    const TableState& s = game.State();
    benchmark::DoNotOptimize(TrucoJudgement(s, false) + NoveJudgement(s) + StrongHand(s) +
                             PickLeadCard(s) + PickBeatingCard(s));
  }
}
BENCHMARK(BM_JudgeHand);

// Whole hands on deals from a seeded generator: the user plays its first
// card each time, the computer answers and leads as it likes, and every
// raise dialog is closed without an answer. One item is one hand.
void BM_WholeHand(benchmark::State& bench) {
  SilentView view;
  SeededRandom random{[] { return 20261216u; }};
  Game game{view, random, *PasswordVerifier::Parse(kDefaultRevealVerifier)};
  game.FormShow();
  for (auto _ : bench) {
    const long long dealt = view.hands_dealt;
    while (view.hands_dealt == dealt) {
      const TableState& s = game.State();
      int card = 1;
      while (card < 3 && !Nth(s, kUserHandViews, card).Visible()) ++card;
      game.sCartaClick(card);
    }
  }
  bench.SetItemsProcessed(bench.iterations());
}
BENCHMARK(BM_WholeHand);

}  // namespace
}  // namespace zimbral

BENCHMARK_MAIN();
