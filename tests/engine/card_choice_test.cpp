// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The computer's pickers and how a picked strength becomes a played card.
#include "computer/card_choice.h"
#include "table_fixture.h"

namespace zimbral {
namespace {

// Checks the computer's card choice at two levels. The picker tests write bare strengths into the
// state behind S() and call the pickers on table_.State(), with no dealing or turns. The later
// tests send a step or a player's action through table_ and check that the chosen strength became
// a card on the table and left the hand. State set through S() carries over between cases, so each
// loop sets what its cases vary.
class CardChoiceTest : public TableTest {
 protected:
  // The computer leads round `round` holding only `card`, as hand card `k`,
  // with its raises off: it just plays it.
  void LeadWithOnlyCard(int k, HandCard card, int round) {
    // All three places are emptied first, so the lead can only be the card put in at `k`.
    for (HandCard& held : S().hands[Seat::North]) held = HandCard{Card{}, 0, false};
    S().HandAt(Seat::North, k) = card;
    S().raises_off = true;
    table_.Step(RuleStep::NorthTurn, round);
  }
};

// Sets the strengths alone, leaving each card and its held flag as they were; a strength of 0
// stands for an empty place.
void SetHand(TableState& s, int s1, int s2, int s3) {
  s.HandAt(Seat::North, 1).strength = s1;
  s.HandAt(Seat::North, 2).strength = s2;
  s.HandAt(Seat::North, 3).strength = s3;
}

TEST_F(CardChoiceTest, PickersOnHandsOfThreeTwoOneAndNone) {
  struct Case {
    int c1, c2, c3;
    int user_table;
    int lead, lowest, beating;
  };
  // The lead is the middle of three cards, the lower of two, or the last one left. Beating is the
  // lowest strength above the player's card, else an equal one, else 0: 20,5,13 gives 13 against
  // 12, 20 against 13, 20 as a tie against 20, and 0 against 30.
  const Case cases[] = {
      {20, 5, 13, 12, 13, 5, 13}, {20, 5, 13, 13, 13, 5, 20}, {20, 5, 13, 20, 13, 5, 20},
      {20, 5, 13, 30, 13, 5, 0},  {20, 5, 0, 4, 5, 5, 5},     {20, 0, 0, 20, 20, 20, 20},
      {0, 20, 0, 21, 20, 20, 0},  {0, 0, 0, 5, 0, 0, 0},      {70, 4, 11, 12, 11, 4, 70},
  };
  for (const Case& c : cases) {
    SetHand(S(), c.c1, c.c2, c.c3);
    S().table_strength[Seat::South] = c.user_table;
    const std::string hand = std::to_string(c.c1) + "," + std::to_string(c.c2) + "," +
                             std::to_string(c.c3) + " vs " + std::to_string(c.user_table);
    EXPECT_EQ(PickLeadCard(table_.State()), c.lead) << hand;
    EXPECT_EQ(PickLowestCard(table_.State()), c.lowest) << hand;
    EXPECT_EQ(PickBeatingCard(table_.State()), c.beating) << hand;
  }
}

TEST_F(CardChoiceTest, OddScoreLeadsWithTheHighestOnlyInAnOpenFirstRoundWithoutTruco) {
  struct Case {
    int comp_score;
    bool led_round;
    RoundResult round1;
    CallState truco;
    int lead;
  };
  constexpr RoundResult kOpen = RoundResult::Open;
  constexpr CallState kNone = CallState::Open;
  // The first two rows meet every condition and lead the 20; each later row breaks one and falls
  // back to the middle card, 13. A score of 13 is odd too, but lies past the end of a game.
  const Case cases[] = {{7, true, kOpen, kNone, 20},
                        {11, true, kOpen, kNone, 20},
                        {6, true, kOpen, kNone, 13},
                        {0, true, kOpen, kNone, 13},
                        {7, false, kOpen, kNone, 13},
                        {7, true, RoundResult::South, kNone, 13},
                        {7, true, kOpen, CallState::SouthAccepted, 13},
                        {13, true, kOpen, kNone, 13}};
  SetHand(S(), 20, 5, 13);
  for (const Case& c : cases) {
    S().score[Seat::North] = c.comp_score;
    S().north_led_round = c.led_round;
    S().RoundAt(1).result = c.round1;
    S().stake[Call::Truco] = c.truco;
    EXPECT_EQ(PickLeadCard(table_.State()), c.lead) << "score " << c.comp_score;
  }
}

TEST_F(CardChoiceTest, TheAnswerLosesCheaplyWinsCheaplyOrBeatsOrTies) {
  struct Case {
    int c1, c2, c3;
    int user_table;
    int answer;
  };
  // The lead card is weighed first: with 20 and 5 against 20 it is the 5, which loses, so the 5 is
  // given up although the 20 would tie. With 20,5,13 against 13 the lead card ties, so the 20 is
  // played to win.
  const Case cases[] = {
      {20, 5, 13, 30, 5},   // even the lead card loses: the cheapest
      {20, 5, 13, 4, 5},    // the cheapest already wins
      {20, 5, 13, 12, 13},  // the cheapest that beats it
      {20, 5, 13, 13, 20},  // beats rather than ties
      {20, 5, 0, 20, 5},    // the lead card of two, the lower, loses: the cheapest
      {5, 0, 0, 5, 5},      // its last card ties
      {0, 0, 0, 5, 0},      // nothing held
  };
  for (const Case& c : cases) {
    SetHand(S(), c.c1, c.c2, c.c3);
    S().table_strength[Seat::South] = c.user_table;
    EXPECT_EQ(PickAnswerCard(table_.State()), c.answer)
        << c.c1 << "," << c.c2 << "," << c.c3 << " vs " << c.user_table;
  }
}

TEST_F(CardChoiceTest, AnAnsweredCardDecidesTheRoundAndAPickPlaysTheFirstCardHoldingIt) {
  // The vira is an Ace, which makes the 2s manilhas, so the three 7s are plain cards of equal
  // strength and only their place in the hand tells them apart.
  Rig({"S4", "H5", "D6", "C7", "H7", "D7", "S1"});
  table_.Step(RuleStep::DealNewHand);
  table_.Act(Action::Card(1));  // the 4 meets three 7s: the computer wins with its first 7
  EXPECT_EQ(S().RoundAt(1).result, RoundResult::North);
  EXPECT_FALSE(S().HandAt(Seat::North, 1).held);
  EXPECT_EQ(FaceName(S().RoundAt(1).card[Seat::North]), "C7");
}

TEST_F(CardChoiceTest, ALeadCardMovesFromTheHandToTheTable) {
  LeadWithOnlyCard(2, HandCard{Card{6, Suit::Spades}, 6, true}, 3);
  EXPECT_EQ(FaceName(S().RoundAt(3).card[Seat::North]), "S6");
  EXPECT_TRUE(S().RoundAt(3).played[Seat::North]);
  EXPECT_FALSE(Looks().played[Seat::North][2].face_down);
  EXPECT_FALSE(S().HandAt(Seat::North, 2).held);
  // The strength must go back to 0 with the card, since the pickers take any other strength for a
  // card still to play.
  EXPECT_EQ(S().HandAt(Seat::North, 2).strength, 0);
  EXPECT_EQ(S().table_strength[Seat::North], 6);
}

TEST_F(CardChoiceTest, FirstRoundCardLiesFaceDownAgainstAPlayerHoldingEleven) {
  struct Case {
    int player, comp;
    bool player_played;
    bool face_down;
  };
  const Case cases[] = {
      {11, 9, false, true}, {11, 9, true, false}, {11, 11, false, false}, {10, 9, false, false}};
  for (const Case& c : cases) {
    // Scores are listed computer first, then player, the reverse of the order in Case.
    S().score = {{c.comp, c.player}};
    S().RoundAt(1).played[Seat::South] = c.player_played;
    LeadWithOnlyCard(1, HandCard{Card{}, 5, true}, 1);
    EXPECT_EQ(Looks().played[Seat::North][0].face_down, c.face_down)
        << c.player << " to " << c.comp;
  }
  // Later rounds are always face up.
  S().RoundAt(1).played[Seat::South] = false;
  S().score = {{9, 11}};
  LeadWithOnlyCard(1, HandCard{Card{}, 5, true}, 2);
  EXPECT_FALSE(Looks().played[Seat::North][1].face_down);
}

}  // namespace
}  // namespace zimbral
