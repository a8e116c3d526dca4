// Awarding points: the stake, fixed amounts, and their announcements.
#include "table_fixture.h"

namespace zimbral {
namespace {

using ScoringTest = TableTest;

TEST_F(ScoringTest, StakeFollowsTheHighestStateInForce) {
  struct Case {
    int truco, seis, nove, doze;
    int stake;
  };
  const Case cases[] = {{0, 0, 0, 0, 1},  {1, 0, 0, 0, 3},  {2, 0, 0, 0, 3}, {2, 6, 0, 0, 6},
                        {0, 2, 0, 0, 6},  {0, 0, 9, 0, 9},  {2, 1, 2, 0, 9}, {1, 2, 1, 12, 12},
                        {-1, 0, 0, 0, 1}, {0, 0, 0, 12, 12}};
  for (const Case& c : cases) {
    S().TrucoState = c.truco;
    S().SeisState = c.seis;
    S().NoveState = c.nove;
    S().DozeState = c.doze;
    EXPECT_EQ(game_.Stake(), c.stake) << c.truco << c.seis << c.nove << c.doze;
  }
}

TEST_F(ScoringTest, AwardsAddAndAnnounceWithoutTouchingTheLabels) {
  S().CompScore = 10;
  game_.AwardStake(kSideComputer);
  S().TrucoState = 2;
  game_.AwardStake(kSideUser);
  game_.AwardPoints(kSideComputer, 3);
  game_.AwardPoints(kSideUser, 12);
  game_.AwardPoints(kSideUser, 1);
  game_.AwardPoints(3, 5);  // no such side: nothing
  game_.AnnouncePoints(0, 1);
  EXPECT_EQ(TakeTrace(),
            (std::vector<std::string>{"message: 1 Tento para Mim", "message: 3 Tentos para Você",
                                      "message: 3 Tentos para Mim", "message: 12 Tentos para Você",
                                      "message: 1 Tento para Você"}));
  EXPECT_EQ(S().CompScore, 14);  // nothing caps a score at 12
  EXPECT_EQ(S().UserScore, 16);
  EXPECT_EQ(S().LblEu.Caption, "0");
  EXPECT_EQ(S().LblVoce.Caption, "0");
}

}  // namespace
}  // namespace zimbral
