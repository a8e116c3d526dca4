// What running with the Correr button pays, and who leads afterwards.
#include "table_fixture.h"

namespace zimbral {
namespace {

using CorrerTest = TableTest;

TEST_F(CorrerTest, PaysTheStakeReadOffTheTrucoButton) {
  struct Case {
    const char* caption;
    bool enabled;
    int truco, seis, nove, doze;
    int user_score;
    int paid;
  };
  const Case cases[] = {
      {"Truco", true, 0, 0, 0, 0, 0, 1},    // A: no raise
      {"Truco", false, 2, 0, 0, 0, 0, 3},   // B: the user's truco accepted
      {"Truco", false, 0, 0, 0, 0, 11, 1},  // the user's own 11-point hand
      {"Seis", true, 1, 0, 0, 0, 0, 3},     // C
      {"Seis", false, 0, 6, 0, 0, 0, 6},    // D
      {"Seis", false, 2, 2, 0, 0, 0, 6},    // E
      {"Nove", true, 2, 1, 0, 0, 0, 6},     // F
      {"Nove", false, 2, 0, 9, 0, 0, 9},    // G
      {"Nove", false, 2, 2, 2, 0, 0, 9},    // H
      {"Doze", false, 2, 2, 1, 0, 0, 9},    // I: the computer's nine accepted
      {"Doze", false, 2, 2, 0, 12, 0, 12},  // J: twelve answered in the dialog
  };
  for (const Case& c : cases) {
    S().CompScore = 0;
    S().UserScore = c.user_score;
    S().BtCorrer.Enabled = true;
    S().BtTruco.Caption = c.caption;
    S().BtTruco.Enabled = c.enabled;
    S().TrucoState = c.truco;
    S().SeisState = c.seis;
    S().NoveState = c.nove;
    S().DozeState = c.doze;
    S().CompLedHand = true;  // the user leads the next hand: nothing more happens
    Answer("Sim");           // twelve points end the game
    game_.BtCorrerClick();
    const std::string expected = c.paid == 1
                                     ? "message: 1 Tento para Mim"
                                     : "message: " + std::to_string(c.paid) + " Tentos para Mim";
    EXPECT_EQ(TakeTrace().front(), expected) << c.caption << (c.enabled ? " enabled" : " disabled");
    if (c.paid < 12) EXPECT_EQ(S().LblEu.Caption, std::to_string(c.paid));
  }
}

TEST_F(CorrerTest, DisabledButtonDoesNothing) {
  game_.FormShow();
  S().BtCorrer.Enabled = false;
  TakeTrace();
  game_.BtCorrerClick();
  game_.KeyPress(Key::F8, {});
  EXPECT_EQ(S().CompScore, 0);
  EXPECT_TRUE(TakeTrace().empty());
}

TEST_F(CorrerTest, TheUserLeadsNextWhenTheComputerLedTheHandOrTheRound) {
  struct Case {
    bool led_hand, led_round;
    bool computer_leads_next;
  };
  const Case cases[] = {{false, false, true}, {true, false, false}, {false, true, false}};
  for (const Case& c : cases) {
    Rig({"S4", "H5", "D6", "C4", "H1", "H2", "D3"});
    game_.DealNewHand();
    S().CompLedHand = c.led_hand;
    S().CompLedRound = c.led_round;
    Rig({"S4", "H5", "D6", "C4", "H1", "H2", "D3"});
    game_.BtCorrerClick();
    EXPECT_EQ(S().pMinha.Visible(), c.computer_leads_next);
    EXPECT_EQ(S().CompLedHand, c.computer_leads_next);
    EXPECT_EQ(S().CompLedRound, c.computer_leads_next);
  }
}

}  // namespace
}  // namespace zimbral
