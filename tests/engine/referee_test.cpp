// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The referee never applies an answer that is not open: a player that
// answers wrongly at every decision neither stalls nor corrupts the table,
// the first open action stands in for its answer, and the referee says so
// once a seat.
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <sstream>

#include "computer/random_computer.h"
#include "game/referee.h"
#include "game/table.h"

namespace zimbral {
namespace {

// Every action there is, each in one form.
constexpr Action kEveryAction[] = {
    Action::Of(ActionKind::Start),
    Action::Card(1),
    Action::Card(2),
    Action::Card(3),
    Action::Of(ActionKind::CallTruco),
    Action::Of(ActionKind::Run),
    Action::Of(ActionKind::ToggleRaises),
    Action::Of(ActionKind::Close),
    Action::Of(ActionKind::Accept),
    Action::Of(ActionKind::Raise),
    Action::Of(ActionKind::Refuse),
    Action::Of(ActionKind::Pass),
    Action::Of(ActionKind::Dismiss),
    Action::Of(ActionKind::Quit),
    Action::Card(0),
};

// Answers with an action that is not open, whatever it is asked.
class WrongAnswers final : public Player {
 public:
  Action Decide(const Table& table) override {
    asked.insert(table.Pending().kind);
    for (const Action& action : kEveryAction) {
      if (!table.IsLegal(action)) return action;
    }
    ADD_FAILURE() << "every action is open";
    return Action::Of(ActionKind::Start);
  }
  std::set<DecisionKind> asked;
};

class GamesStarted final : public EventSink {
 public:
  void Happened(const Event& event, const Table&) override {
    games += event.kind == EventKind::GameStarted;
  }
  int games = 0;
};

Action FirstOpen(const Table& table) {
  ActionList open;
  table.LegalActions(open);
  return open[0];
}

TEST(Referee, WrongAnswersAtBothSeatsStillPlayWholeGames) {
  SeededRandom random([] { return 0u; });
  random.Seed(9);
  RandomDeals deals(random);
  GamesStarted events;
  WrongAnswers wrong;
  std::ostringstream errors;
  Referee referee(errors);
  referee.Sit(Seat::North, &wrong);
  referee.Sit(Seat::South, &wrong);
  Table table;
  ASSERT_TRUE(table.Apply(Action::Of(ActionKind::Start), deals, events));
  int decisions = 0;
  while (events.games < 4) {
    ASSERT_TRUE(referee.Step(table, deals, events)) << "stalled after " << decisions;
    ASSERT_LT(++decisions, 100000);
  }
  EXPECT_EQ(referee.Replaced(), decisions);
  // Playing its first card, accepting everything and raising whenever it
  // may, the stand-in reaches every decision but the computer hearing a call.
  EXPECT_EQ(wrong.asked,
            (std::set<DecisionKind>{DecisionKind::SouthTurn, DecisionKind::RaiseOffered,
                                    DecisionKind::PlayAgain, DecisionKind::NorthLeads,
                                    DecisionKind::NorthAnswers, DecisionKind::NorthMayOffer}));
  // Told once for each seat.
  std::istringstream told(errors.str());
  int lines = 0;
  for (std::string line; std::getline(told, line);) ++lines;
  EXPECT_EQ(lines, 2) << errors.str();
}

// At every kind of decision of random games, a wrong answer comes to the
// same table as the first open action would.
TEST(Referee, AWrongAnswerIsReplacedByTheFirstOpenActionAtEveryKindOfDecision) {
  SeededRandom random([] { return 0u; });
  random.Seed(4);
  RandomDeals deals(random);
  RandomComputer computer(1);
  RandomComputer player(2);
  std::mt19937 chance(3);
  NoEvents events;
  std::set<DecisionKind> seen;
  for (int game = 0; game < 40; ++game) {
    Table table;
    ASSERT_TRUE(table.Apply(Action::Of(ActionKind::Start), deals, events));
    for (int step = 0; step < 400; ++step) {
      // The same draws for both copies: a deal on the way is the same deal.
      const std::uint32_t seed = chance();
      SeededRandom copy_random([] { return 0u; });
      copy_random.Seed(seed);
      RandomDeals copy_deals(copy_random);
      Table answered_wrongly = table;
      std::ostringstream errors;
      Referee referee(errors);
      WrongAnswers wrong;
      referee.Sit(table.Pending().ToAct(), &wrong);
      ASSERT_TRUE(referee.Step(answered_wrongly, copy_deals, events));
      copy_random.Seed(seed);
      Table answered_first = table;
      ASSERT_TRUE(answered_first.Apply(FirstOpen(table), copy_deals, events));
      EXPECT_EQ(answered_wrongly.State(), answered_first.State());
      EXPECT_EQ(answered_wrongly.Pending().kind, answered_first.Pending().kind);
      EXPECT_FALSE(errors.str().empty());
      seen.insert(table.Pending().kind);
      if (table.Pending().kind == DecisionKind::PlayAgain) break;
      Player& next = table.Pending().ForNorth() ? static_cast<Player&>(computer) : player;
      ASSERT_TRUE(table.Apply(next.Decide(table), deals, events));
    }
  }
  EXPECT_EQ(seen,
            (std::set<DecisionKind>{DecisionKind::SouthTurn, DecisionKind::RaiseOffered,
                                    DecisionKind::PlayAgain, DecisionKind::NorthLeads,
                                    DecisionKind::NorthAnswers, DecisionKind::NorthHearsCall,
                                    DecisionKind::NorthMayOffer, DecisionKind::NorthElevenHand}));
}

}  // namespace
}  // namespace zimbral
