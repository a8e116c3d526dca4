// How fast the engine deals, judges and plays whole hands: the computer's
// whole turn must stay far below anything a player could notice, and random
// playouts and fuzzing want millions of hands.
#include <benchmark/benchmark.h>

#include "computer/card_choice.h"
#include "computer/computer_player.h"
#include "computer/judgement.h"
#include "default_password_in_the_clear.h"
#include "game/game.h"

namespace zimbral {
namespace {

// A view that shows nothing and answers nothing.
class SilentView final : public TableView {
 public:
  void ShowMessageBox(std::string_view) override {}
  void ShowPlainMessage(std::string_view) override {}
  std::optional<std::string> AskSecret(const std::string&, const std::string&) override {
    return std::nullopt;
  }
  Answer AskPlayAgain() override { return Answer::Closed; }
  Answer AskRaise(RaiseOffer) override { return Answer::Closed; }
  Answer ShowManilhas(const std::array<Card, 4>&) override { return Answer::Closed; }
  void ShowAbout() override {}
  void EndProgram() override {}
  void Changed(const TableState&) override {}
  void HandDealt(const TableState&) override { ++hands_dealt; }

  long long hands_dealt = 0;
};

// A game on a silent view and random deals from a Mersenne twister with a
// fixed seed.
struct SilentTable {
  SilentView view;
  SeededRandom random{[] { return 20261216u; }};
  RandomDeals deals{random};
  ComputerPlayer computer;
  DefaultPasswordInTheClear password;
  Game game{view, deals, computer, password};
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

// Whole hands: the user plays its first card each time, the computer answers
// and leads as it likes, and every raise dialog is closed without an answer.
// One item is one hand.
void BM_WholeHand(benchmark::State& bench) {
  SilentTable table;
  Game& game = table.game;
  game.Start();
  for (auto _ : bench) {
    const long long dealt = table.view.hands_dealt;
    while (table.view.hands_dealt == dealt) {
      int card = 1;
      while (card < 3 && !game.State().HandAt(Side::User, card).held) ++card;
      game.PlayCard(card);
    }
  }
  bench.SetItemsProcessed(bench.iterations());
}
BENCHMARK(BM_WholeHand);

}  // namespace
}  // namespace zimbral

BENCHMARK_MAIN();
