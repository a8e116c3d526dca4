// The computer's pickers and how a picked strength becomes a played card.
#include "computer/card_choice.h"
#include "table_fixture.h"

namespace zimbral {
namespace {

using CardChoiceTest = TableTest;

TEST_F(CardChoiceTest, PickersOnHandsOfThreeTwoOneAndNone) {
  struct Case {
    int c1, c2, c3;
    int user_table;
    int lead, lowest, beating;
  };
  const Case cases[] = {
      {20, 5, 13, 12, 13, 5, 13}, {20, 5, 13, 13, 13, 5, 20}, {20, 5, 13, 20, 13, 5, 20},
      {20, 5, 13, 30, 13, 5, 0},  {20, 5, 0, 4, 5, 5, 5},     {20, 0, 0, 20, 20, 20, 20},
      {0, 20, 0, 21, 20, 20, 0},  {0, 0, 0, 5, 0, 0, 0},      {70, 4, 11, 12, 11, 4, 70},
  };
  for (const Case& c : cases) {
    S().CompStrength1 = c.c1;
    S().CompStrength2 = c.c2;
    S().CompStrength3 = c.c3;
    S().UserTableStrength = c.user_table;
    const std::string hand = std::to_string(c.c1) + "," + std::to_string(c.c2) + "," +
                             std::to_string(c.c3) + " vs " + std::to_string(c.user_table);
    EXPECT_EQ(PickLeadCard(game_.State()), c.lead) << hand;
    EXPECT_EQ(PickLowestCard(game_.State()), c.lowest) << hand;
    EXPECT_EQ(PickBeatingCard(game_.State()), c.beating) << hand;
  }
}

TEST_F(CardChoiceTest, OddScoreLeadsWithTheHighestOnlyInAnOpenFirstRoundWithoutTruco) {
  struct Case {
    int comp_score;
    bool led_round;
    int round1;
    int truco;
    int lead;
  };
  const Case cases[] = {{7, true, kRoundOpen, 0, 20},  {11, true, kRoundOpen, 0, 20},
                        {6, true, kRoundOpen, 0, 13},  {0, true, kRoundOpen, 0, 13},
                        {7, false, kRoundOpen, 0, 13}, {7, true, kRoundUser, 0, 13},
                        {7, true, kRoundOpen, 1, 13},  {13, true, kRoundOpen, 0, 13}};
  S().CompStrength1 = 20;
  S().CompStrength2 = 5;
  S().CompStrength3 = 13;
  for (const Case& c : cases) {
    S().CompScore = c.comp_score;
    S().CompLedRound = c.led_round;
    S().RoundResult1 = c.round1;
    S().TrucoState = c.truco;
    EXPECT_EQ(PickLeadCard(game_.State()), c.lead) << "score " << c.comp_score;
  }
}

TEST_F(CardChoiceTest, APickedStrengthPlaysTheFirstCardHoldingIt) {
  S().CompStrength1 = 7;
  S().CompStrength2 = 20;
  S().CompStrength3 = 7;
  EXPECT_EQ(HandCardWithStrength(game_.State(), 7), 1);
  S().CompStrength1 = 0;
  EXPECT_EQ(HandCardWithStrength(game_.State(), 7), 3);
  EXPECT_EQ(HandCardWithStrength(game_.State(), 0), 0);  // never a played card
}

TEST_F(CardChoiceTest, PlayComputerCardMovesTheCardToItsSlot) {
  S().mCarta02.SetCard(6, static_cast<int>(TCardSuit::Spades));
  S().CompStrength2 = 6;
  game_.PlayComputerCard(2, 3);
  EXPECT_EQ(S().tMinha.FaceName(), "S6");
  EXPECT_TRUE(S().tMinha.Visible());
  EXPECT_FALSE(S().tMinha.ShowDeck());
  EXPECT_FALSE(S().mCarta02.Visible());
  EXPECT_EQ(S().CompStrength2, 0);
  EXPECT_TRUE(S().CompPlayed);
}

TEST_F(CardChoiceTest, FirstRoundCardLiesFaceDownAgainstAUserHoldingEleven) {
  struct Case {
    int user, comp;
    bool user_played;
    bool face_down;
  };
  const Case cases[] = {
      {11, 9, false, true}, {11, 9, true, false}, {11, 11, false, false}, {10, 9, false, false}};
  for (const Case& c : cases) {
    S().UserScore = c.user;
    S().CompScore = c.comp;
    S().pSua.SetVisible(c.user_played);
    S().mCarta01.SetVisible(true);
    S().CompStrength1 = 5;
    game_.PlayComputerCard(1, 1);
    EXPECT_EQ(S().pMinha.ShowDeck(), c.face_down) << c.user << " to " << c.comp;
  }
  // Later rounds are always face up.
  S().pSua.SetVisible(false);
  S().UserScore = 11;
  S().CompScore = 9;
  game_.PlayComputerCard(1, 2);
  EXPECT_FALSE(S().sMinha.ShowDeck());
}

}  // namespace
}  // namespace zimbral
