// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every decision point reachable within a hand from a few fixed positions,
// with every open action taken at every decision of either side, counted and
// pinned: a change to the rules' shape that gains or loses a move, or moves a
// decision, changes a count.
#include <gtest/gtest.h>

#include <functional>

#include "game/table.h"
#include "rigged_deals.h"

namespace zimbral {
namespace {

class HandEnd final : public EventSink {
 public:
  void Happened(const Event& event, const Table&) override {
    dealt = dealt || event.kind == EventKind::HandDealt;
  }
  bool dealt = false;
};

// Whether the action plays the hand on; switching the computer's raises and
// ending the program do not.
bool PlaysOn(Action action) {
  switch (action.kind) {
    case ActionKind::ToggleRaises:
    case ActionKind::Close:
    case ActionKind::Quit: return false;
    default: return true;
  }
}

// The decision points from `table` to the end of its hand, `table`'s own
// among them.
long long DecisionsToHandEnd(const Table& table, DealSource& deals) {
  long long count = 1;
  ActionList open;
  table.LegalActions(open);
  for (const Action& action : open) {
    if (!PlaysOn(action)) continue;
    Table next = table;
    HandEnd end;
    EXPECT_TRUE(next.Apply(action, deals, end));
    if (!end.dealt) count += DecisionsToHandEnd(next, deals);
  }
  return count;
}

Deal DealOf(const std::vector<std::string>& names) {
  RiggedDeals rigged;
  EXPECT_TRUE(rigged.Rig(names));
  return rigged.Next();
}

struct Position {
  const char* name;
  std::vector<std::string> cards;  // the player's three, the computer's three, the vira
  int computer_score, player_score;
  bool north_leads;
  long long decisions;
};

TEST(DecisionCount, EveryMoveOfAHandFromFixedPositions) {
  const Position positions[] = {
      {"first hand, the player leads",
       {"S1", "C4", "H5", "H13", "D12", "H12", "S7"},
       0,
       0,
       false,
       879},
      {"the computer leads", {"S5", "H6", "C7", "H1", "C3", "S13", "D4"}, 0, 0, true, 5090},
      {"manilhas on both sides", {"C7", "H2", "S4", "H7", "D7", "C2", "S6"}, 4, 7, false, 1574},
      {"the player holds 11", {"D4", "H5", "S5", "C7", "H7", "S4", "S6"}, 6, 11, true, 63},
      {"the computer holds 11", {"S3", "H3", "D1", "C6", "H11", "S2", "D13"}, 11, 3, false, 34},
      {"a hand that ends the game",
       {"C1", "S12", "H4", "D5", "C13", "H6", "S11"},
       10,
       9,
       false,
       2621},
  };
  for (const Position& p : positions) {
    SameDeal deals(DealOf(p.cards));
    Table table;
    TableState& s = table.MutableState();
    s.started = true;
    s.score = {{p.computer_score, p.player_score}};
    s.score_shown = s.score;
    HandEnd events;
    table.RunStep(RuleStep::DealNewHand, 0, 0, deals, events);
    if (p.north_leads) table.RunStep(RuleStep::NorthTurn, 1, 0, deals, events);
    EXPECT_EQ(DecisionsToHandEnd(table, deals), p.decisions) << p.name;
  }
}

}  // namespace
}  // namespace zimbral
