// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Awarding points: the stake, fixed amounts, and their announcements.
#include "table_fixture.h"

namespace zimbral {
namespace {

using ScoringTest = TableTest;

// The highest call that is not Open sets the stake: 3, 6, 9 or 12 in order, and 1 when all are
// Open. A call raised but not yet accepted counts too, and lower calls need not be set: Seis
// accepted over an Open Truco gives 6.
TEST_F(ScoringTest, StakeFollowsTheHighestStateInForce) {
  using enum CallState;
  struct Case {
    CallState truco, seis, nove, doze;
    int stake;
  };
  const Case cases[] = {{Open, Open, Open, Open, 1},
                        {SouthAccepted, Open, Open, Open, 3},
                        {NorthAccepted, Open, Open, Open, 3},
                        {NorthAccepted, RaisedBySouth, Open, Open, 6},
                        {Open, NorthAccepted, Open, Open, 6},
                        {Open, Open, RaisedBySouth, Open, 9},
                        {NorthAccepted, SouthAccepted, NorthAccepted, Open, 9},
                        {SouthAccepted, NorthAccepted, SouthAccepted, RaisedBySouth, 12},
                        {Open, Open, Open, RaisedBySouth, 12}};
  for (const Case& c : cases) {
    StakeLadder stake;
    stake[Call::Truco] = c.truco;
    stake[Call::Seis] = c.seis;
    stake[Call::Nove] = c.nove;
    stake[Call::Doze] = c.doze;
    // Prints the row's index. It relies on c being a reference into cases; with a copy the
    // subtraction would mean nothing.
    EXPECT_EQ(stake.Stake(), c.stake) << &c - cases;
  }
}

TEST_F(ScoringTest, AwardsAddAndAnnounceWithoutTouchingTheLabels) {
  S().score[Seat::North] = 10;
  // In these steps side 0 is North and side 1 South. North goes from 10 to 11 at the opening
  // stake, then to 14 with the fixed 3; South gets 3 for the accepted truco, then 12 and 1, which
  // makes 16.
  table_.Step(RuleStep::AwardStake, 0);
  S().stake[Call::Truco] = CallState::NorthAccepted;
  table_.Step(RuleStep::AwardStake, 1);
  table_.Step(RuleStep::AwardPoints, 0, 3);
  table_.Step(RuleStep::AwardPoints, 1, 12);
  table_.Step(RuleStep::AwardPoints, 1, 1);
  EXPECT_EQ(TakeTrace(),
            (std::vector<std::string>{"message: 1 Tento para Mim", "message: 3 Tentos para Você",
                                      "message: 3 Tentos para Mim", "message: 12 Tentos para Você",
                                      "message: 1 Tento para Você"}));
  EXPECT_EQ(S().score[Seat::North], 14);  // a score may pass 12 before the game ends
  EXPECT_EQ(S().score[Seat::South], 16);
  // The labels still read 0: an award changes the score and announces it, and leaves the shown
  // score alone.
  EXPECT_EQ(S().score_shown[Seat::North], 0);
  EXPECT_EQ(S().score_shown[Seat::South], 0);
}

TEST_F(ScoringTest, ScoresStayWithinWhatAGameCanReach) {
  S().score[Seat::South] = 20;
  // 20 + 12 would be 32, so the sum is cut to the upper limit. The -40 that follows overshoots the
  // other way and stops at the lower one.
  table_.Step(RuleStep::AwardPoints, 1, 12);
  EXPECT_EQ(S().score[Seat::South], kMaxScore);
  table_.Step(RuleStep::AwardPoints, 1, -40);
  EXPECT_EQ(S().score[Seat::South], kMinScore);
}

}  // namespace
}  // namespace zimbral
