// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Difícil learns from the cards the other side shows after its calls how far
// those calls can be trusted.
#include <gtest/gtest.h>

#include "computer/call_reading.h"
#include "computer/heuristic_computer.h"
#include "computer/random_computer.h"

namespace zimbral {
namespace {

// What the computer's seat comes to, reading the views of its own decisions
// in games against `caller` in the player's seat; each view is read `times`
// times.
CallReading ReadingAfterGames(FairComputer& caller, int times) {
  SeededRandom random([] { return 0u; });
  random.Seed(17);
  RandomDeals deals(random);
  NoEvents events;
  HeuristicComputer computer;
  CallReading reading;
  for (int game = 0; game < 40; ++game) {
    Table table;
    table.Apply(Action::Of(ActionKind::Start), deals, events);
    while (table.Pending().kind != DecisionKind::PlayAgain) {
      const bool computer_decides = table.Pending().ForNorth();
      if (computer_decides) {
        for (int time = 0; time < times; ++time) reading.Observe(FairView(table, Seat::North));
      }
      const Action action = computer_decides ? computer.Decide(table) : caller.Decide(table);
      EXPECT_TRUE(table.Apply(action, deals, events));
    }
  }
  return reading;
}

double TrustAfterGames(FairComputer& caller, int times) {
  return ReadingAfterGames(caller, times).Trust();
}

TEST(CallReading, TrustsCallsBackedByStrongCardsAndNotRandomOnes) {
  HeuristicComputer heuristic;
  RandomComputer random_caller(5);
  const double backed = TrustAfterGames(heuristic, 1);
  const double random = TrustAfterGames(random_caller, 1);
  EXPECT_GT(backed, 0.8);
  EXPECT_LT(random, 0.5);
  // The same view read again teaches nothing new.
  EXPECT_EQ(TrustAfterGames(heuristic, 2), backed);
}

// Random play calls in more hands than a side that calls by its cards, and
// the same view read again counts no hand twice.
TEST(CallReading, CountsHowOftenTheOtherSideCalls) {
  HeuristicComputer heuristic;
  const auto random_rate = [](int times) {
    RandomComputer random_caller(5);
    return ReadingAfterGames(random_caller, times).CallRate();
  };
  const double loose = random_rate(1);
  EXPECT_LT(ReadingAfterGames(heuristic, 1).CallRate(), 0.3);
  EXPECT_GT(loose, 0.4);
  EXPECT_EQ(random_rate(2), loose);
}

}  // namespace
}  // namespace zimbral
