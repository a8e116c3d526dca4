// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every game is recorded: a byte a decision, eight a deal, a text a person
// can read, and a replay on a fresh table that tells the same events.
#include <gtest/gtest.h>

#include "computer/heuristic_computer.h"
#include "computer/normal_computer.h"
#include "computer/random_computer.h"
#include "game/game_record.h"
#include "game/referee.h"
#include "game/table.h"
#include "rigged_deals.h"

namespace zimbral {
namespace {

class HeardEvents final : public EventSink {
 public:
  void Happened(const Event& event, const Table& table) override {
    heard.push_back({event, table.State()});
    deals += event.kind == EventKind::HandDealt;
  }
  std::vector<std::pair<Event, TableState>> heard;
  std::size_t deals = 0;
};

// Counts the decisions asked.
class Counted final : public Player {
 public:
  explicit Counted(Player& player) : player_(player) {}
  Action Decide(const Table& table) override {
    ++decisions;
    return player_.Decide(table);
  }
  std::size_t decisions = 0;

 private:
  Player& player_;
};

TEST(GameRecord, GamesOfAnySeedReplayEventForEventFromAFewBytesADecision) {
  struct Case {
    std::uint32_t seed;
    const char* computer;
    const char* player;
  } cases[] = {{1, "normal", "random"},
               {2, "random", "heuristic"},
               {3, "heuristic", "normal"},
               {77, "random", "random"},
               {1234, "normal", "normal"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.seed);
    SeededRandom random([] { return 0u; });
    random.Seed(c.seed);
    RandomDeals deals(random);
    NormalComputer normal;
    HeuristicComputer heuristic;
    RandomComputer at_random(c.seed);
    const auto named = [&](std::string_view name) -> Player& {
      if (name == "normal") return normal;
      if (name == "heuristic") return heuristic;
      return at_random;
    };
    Counted computer(named(c.computer));
    Counted player(named(c.player));
    GameRecord record;
    Referee referee;
    referee.Sit(Seat::North, &computer);
    referee.Record(&record);
    Table table;
    HeardEvents played;
    // The player sits down once the table waits for it, lest the referee
    // play on for ever.
    referee.RunStep(table, RuleStep::Start, 0, 0, deals, played);
    referee.Sit(Seat::South, &player);
    // Play on to the third "Jogar Novamente?".
    int games = 0;
    while (games < 3 && referee.Step(table, deals, played)) {
      games += table.Pending().kind == DecisionKind::PlayAgain;
    }
    ASSERT_EQ(games, 3);
    EXPECT_EQ(record.Bytes().size(),
              1 + 1 + computer.decisions + player.decisions + 8 * played.deals);

    Table fresh;
    HeardEvents replayed;
    ASSERT_TRUE(record.ReplayOn(fresh, replayed));
    EXPECT_TRUE(replayed.heard == played.heard);
    EXPECT_EQ(fresh.State(), table.State());
    EXPECT_EQ(GameRecord::FromBytes(record.Bytes()), record);
  }
}

TEST(GameRecord, ReadsAsText) {
  RiggedDeals deals;
  ASSERT_TRUE(deals.Rig({"S1", "C4", "H5", "H13", "D12", "H12", "S7"}));
  NormalComputer computer;
  GameRecord record;
  Referee referee;
  referee.Sit(Seat::North, &computer);
  referee.Record(&record);
  Table table;
  NoEvents events;
  ASSERT_TRUE(referee.Act(table, Action::Of(ActionKind::Start), deals, events));
  // The computer takes the round with its King and offers truco.
  ASSERT_TRUE(referee.Act(table, Action::Card(2), deals, events));
  EXPECT_EQ(record.Text(),
            "rules 1\n"
            "player start\n"
            "deal S1 C4 H5 | H13 D12 H12 | S7\n"
            "player card 2\n"
            "computer card 1\n"
            "computer raise\n");
}

TEST(GameRecord, RefusesWhatIsNoRecordAndWhatDoesNotFitTheTable) {
  GameRecord record;
  record.Acted(Seat::South, Action::Of(ActionKind::Start));
  const std::vector<std::uint8_t> good = record.Bytes();
  const std::vector<std::vector<std::uint8_t>> no_records{
      {},                                             // no version
      {kRulesVersion, 0x0f},                          // no action of that kind
      {kRulesVersion, 0x81, 0x01, 0x02},              // a deal cut short
      {kRulesVersion, 0x81, 1, 2, 3, 4, 5, 6, 0x09},  // a 9 dealt
      {kRulesVersion, 0x82},                          // no entry
  };
  for (const auto& bytes : no_records) EXPECT_FALSE(GameRecord::FromBytes(bytes)) << bytes.size();
  ASSERT_TRUE(GameRecord::FromBytes(good));

  NoEvents events;
  // The start needs its deal.
  Table table;
  EXPECT_FALSE(record.ReplayOn(table, events));
  // A card before the start is not open.
  GameRecord early;
  early.Acted(Seat::South, Action::Card(1));
  Table other;
  EXPECT_FALSE(early.ReplayOn(other, events));
  // Other rules.
  std::vector<std::uint8_t> newer = good;
  newer[0] = kRulesVersion + 1;
  Table third;
  EXPECT_FALSE(GameRecord::FromBytes(newer)->ReplayOn(third, events));
}

}  // namespace
}  // namespace zimbral
