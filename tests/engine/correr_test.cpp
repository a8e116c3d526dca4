// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What running with the Correr button pays, and who leads afterwards.
#include "table_fixture.h"

namespace zimbral {
namespace {

using CorrerTest = TableTest;

TEST_F(CorrerTest, PaysTheStakeTheOfferedCallTells) {
  using enum Call;
  using enum CallState;
  constexpr CallState O = Open, U = SouthAccepted, C = NorthAccepted, R = RaisedBySouth;
  struct Case {
    Call offered;
    bool may_call;
    CallState truco, seis, nove, doze;
    int player_score;
    int paid;
  };
  const Case cases[] = {
      {Truco, true, O, O, O, O, 0, 1},    // A: no raise
      {Truco, false, C, O, O, O, 0, 3},   // B: the player's truco accepted
      {Truco, false, O, O, O, O, 11, 1},  // the player's own 11-point hand
      {Seis, true, U, O, O, O, 0, 3},     // C
      {Seis, false, O, R, O, O, 0, 6},    // D
      {Seis, false, C, C, O, O, 0, 6},    // E
      {Nove, true, C, U, O, O, 0, 6},     // F
      {Nove, false, C, O, R, O, 0, 9},    // G
      {Nove, false, C, C, C, O, 0, 9},    // H
      {Doze, false, C, C, U, O, 0, 9},    // I: the computer's nine accepted
      {Doze, false, C, C, O, R, 0, 12},   // J: twelve answered in the dialog
  };
  for (const Case& c : cases) {
    S().score = {{0, c.player_score}};
    S().south_may_run = true;
    S().stake.offered = c.offered;
    S().stake.south_may_call = c.may_call;
    S().stake[Truco] = c.truco;
    S().stake[Seis] = c.seis;
    S().stake[Nove] = c.nove;
    S().stake[Doze] = c.doze;
    S().north_led_hand = true;     // the player leads the next hand: nothing more happens
    Answer("Sim");                 // twelve points end the game
    table_.Act(Action::Of(ActionKind::Run));
    const std::string expected = c.paid == 1
                                     ? "message: 1 Tento para Mim"
                                     : "message: " + std::to_string(c.paid) + " Tentos para Mim";
    EXPECT_EQ(TakeTrace().front(), expected) << &c - cases;
    if (c.paid < 12) {
      EXPECT_EQ(S().score_shown[Seat::North], c.paid);
    }
  }
}

TEST_F(CorrerTest, DisabledButtonDoesNothing) {
  table_.Start();
  S().south_may_run = false;
  TakeTrace();
  table_.Act(Action::Of(ActionKind::Run));
  table_.Key(Key::F8, {});
  EXPECT_EQ(S().score[Seat::North], 0);
  EXPECT_TRUE(TakeTrace().empty());
}

TEST_F(CorrerTest, ThePlayerLeadsNextWhenTheComputerLedTheHandOrTheRound) {
  struct Case {
    bool led_hand, led_round;
    bool computer_leads_next;
  };
  const Case cases[] = {{false, false, true}, {true, false, false}, {false, true, false}};
  for (const Case& c : cases) {
    Rig({"S4", "H5", "D6", "C4", "H1", "H2", "D3"});
    table_.Step(RuleStep::DealNewHand);
    S().north_led_hand = c.led_hand;
    S().north_led_round = c.led_round;
    Rig({"S4", "H5", "D6", "C4", "H1", "H2", "D3"});
    table_.Act(Action::Of(ActionKind::Run));
    EXPECT_EQ(S().RoundAt(1).played[Seat::North], c.computer_leads_next);
    EXPECT_EQ(S().north_led_hand, c.computer_leads_next);
    EXPECT_EQ(S().north_led_round, c.computer_leads_next);
  }
}

}  // namespace
}  // namespace zimbral
