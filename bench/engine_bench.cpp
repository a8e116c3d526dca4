// How fast the engine deals and judges: the computer's whole turn must stay
// far below anything a player could notice.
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
  void ShowMessageBox(const std::string&) override {}
  void ShowPlainMessage(const std::string&) override {}
  std::optional<std::string> AskSecret(const std::string&, const std::string&) override {
    return std::nullopt;
  }
  Answer AskPlayAgain() override { return Answer::Closed; }
  Answer AskRaise(RaiseOffer) override { return Answer::Closed; }
  Answer ShowManilhas(const std::array<Card, 4>&) override { return Answer::Closed; }
  void ShowAbout() override {}
  void EndProgram() override {}
  void Changed(const TableState&) override {}
};

// A game on a silent view and random deals from a fixed seed.
struct SilentTable {
  SilentView view;
  SeededRandom random{[] { return 1u; }};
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

void BM_WholeHandPlayedByKeys(benchmark::State& bench) {
  SilentTable table;
  Game& game = table.game;
  game.Start();
  for (auto _ : bench) {
    for (Key key : {Key::F2, Key::F3, Key::F4}) game.KeyPress(key, {});
  }
}
BENCHMARK(BM_WholeHandPlayedByKeys);

}  // namespace
}  // namespace zimbral

BENCHMARK_MAIN();
