// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// "Como jogar" teaches the rules the table plays: its card rows follow the
// rules' strengths and manilhas, and each rule it states that a table can
// show is played out on a real one.
#include "presentation/rules_text.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/strength.h"
#include "presentation/table_driver.h"
#include "scripted_play.h"

namespace zimbral {
namespace {

// Sections are looked up by title and checked in two ways. Their card rows are compared with the
// order of ranks in their own text and with CardStrength, ManilhaRank and Manilhas. Their
// sentences are listed in kClaims, and the parameterised test finds each one in its section,
// starts a new table and runs the claim's function on it. A title that matches no section fails
// the test but still returns the first section, so the caller has a valid reference to go on with.
const RulesSection& Section(const std::string& title) {
  for (const RulesSection& section : RulesSections()) {
    if (title == section.title) return section;
  }
  ADD_FAILURE() << "no section " << title;
  return RulesSections().front();
}

// How the text names a rank.
std::string RankWord(Rank rank) {
  // Only the Ace and the court cards have names here; a 7 is looked for as the digit 7.
  switch (rank) {
    case 1: return "Ás";
    case 11: return "Valete";
    case 12: return "Dama";
    case 13: return "Rei";
    default: return std::to_string(rank);
  }
}

// The cards' ranks are named in the text in the order the row shows them.
void ExpectRowInTextOrder(const RulesSection& section) {
  const std::string text = section.text;
  std::size_t at = 0;
  for (const Card& card : section.cards) {
    // The search resumes just past the last hit, so a rank named earlier in the text cannot stand
    // for a later card. Searching from the start each time would accept the ranks in any order.
    const std::size_t found = text.find(RankWord(card.rank), at);
    ASSERT_NE(found, std::string::npos) << section.title << ": " << RankWord(card.rank);
    at = found + 1;
  }
}

TEST(RulesTextCards, FollowTheRulesAndTheOrderTheTextGives) {
  const RulesSection& deck = Section("O baralho");
  // Thirteen ranks less the 8, 9 and 10 leave ten.
  ASSERT_EQ(deck.cards.size(), 10u);
  for (const Card& card : deck.cards) EXPECT_FALSE(card.rank >= 8 && card.rank <= 10);
  ExpectRowInTextOrder(deck);

  const RulesSection& strength = Section("A força das cartas");
  ExpectRowInTextOrder(strength);
  // With a vira whose manilhas are none of them (Aces: vira Rei).
  for (std::size_t i = 1; i < strength.cards.size(); ++i) {
    const Rank ace = ManilhaRank(13);
    ASSERT_EQ(ace, 1);
    // After a King the manilha rank wraps round to 1, so an Ace here has a manilha's strength, not
    // its ordinary one. Both pairs that touch an Ace are passed over; the others must rise from
    // left to right.
    if (strength.cards[i].rank == ace || strength.cards[i - 1].rank == ace) continue;
    EXPECT_LT(CardStrength(strength.cards[i - 1], ace), CardStrength(strength.cards[i], ace));
  }

  const RulesSection& manilhas = Section("A vira e as manilhas");
  ASSERT_EQ(manilhas.cards.size(), 5u);
  // The row opens with the vira, and its four manilhas follow in the order Manilhas gives them.
  // The size check above keeps cards[k + 1] within the row for k up to 3.
  const std::array<Card, 4> rules = Manilhas(ManilhaRank(manilhas.cards[0].rank));
  for (std::size_t k = 0; k < 4; ++k) EXPECT_EQ(manilhas.cards[k + 1], rules[k]);
}

struct Claim {
  const char* section;
  const char* says;  // in the section's text
  std::function<void(TableDriver&, EventSink&, Deals&)> shows;
};

// Threes against Fours, vira Rei: the player takes every round.
constexpr Deal kPlayerWins{{{{3, Suit::Clubs}, {3, Suit::Hearts}, {3, Suit::Spades}}},
                           {{{4, Suit::Clubs}, {4, Suit::Hearts}, {4, Suit::Spades}}},
                           {13, Suit::Diamonds}};

void DealAtScores(TableDriver& driver, EventSink& events, Deals& deals, int player, int computer) {
  TableState& state = driver.MutableRules().MutableState();
  // The seats are stored North first, so the arguments swap places: a call with 11, 5 gives the
  // computer 5 and the player 11. The shown score is set along with the real one to keep them
  // equal.
  state.score = state.score_shown = {computer, player};
  // Must come before the step below, which takes the next deal from the queue; with an empty queue
  // the plain deal would be used.
  deals.Rig(kPlayerWins);
  driver.RunStep(RuleStep::DealNewHand, 0, 0, events);
}

// Two cards are enough, since winning the first two rounds wins the hand. The scripted computer
// answers each Three with a Four.
void PlayerTakesTheHand(TableDriver& driver, EventSink& events) {
  ASSERT_TRUE(driver.Act(Action::Card(1), events));
  ASSERT_TRUE(driver.Act(Action::Card(2), events));
}

const Claim kClaims[] = {
    {"A aposta: Truco e Correr", "o botão continua com o mesmo nome, apagado",
     [](TableDriver& driver, EventSink& events, Deals&) {
       // The scripted computer accepts, so the stake rises to 3. The offered call stays Truco
       // while the player may not call: the same name on the button, greyed out.
       ASSERT_TRUE(driver.Act(Action::Of(ActionKind::CallTruco), events));
       EXPECT_EQ(driver.State().stake.Stake(), 3);
       EXPECT_EQ(driver.State().stake.offered, Call::Truco);
       EXPECT_FALSE(driver.State().stake.south_may_call);
     }},
    {"A mão de onze", "Se os dois têm 11, ninguém pode correr e quem ganhar a mão leva 3 pontos",
     [](TableDriver& driver, EventSink& events, Deals& deals) {
       DealAtScores(driver, events, deals, 11, 11);
       EXPECT_FALSE(driver.State().south_may_run);
       PlayerTakesTheHand(driver, events);
       // 11 + 3 = 14: with both sides at 11 the hand is worth 3.
       EXPECT_EQ(driver.State().score[Seat::South], 14);
     }},
    {"A mão de onze", "O lado que tem 11 e ganha a mão leva 1 ponto",
     [](TableDriver& driver, EventSink& events, Deals& deals) {
       DealAtScores(driver, events, deals, 11, 5);
       PlayerTakesTheHand(driver, events);
       // Only the winner was at 11, so the hand adds 1 and the score is 12.
       EXPECT_EQ(driver.State().score[Seat::South], 12);
     }},
    {"A mão de onze", "o outro lado, se ganhar, leva 3",
     [](TableDriver& driver, EventSink& events, Deals& deals) {
       DealAtScores(driver, events, deals, 5, 11);
       // The computer is the one at 11, yet the player, at 5, may not run either. Winning the hand
       // then takes the player from 5 to 8.
       EXPECT_FALSE(driver.State().south_may_run);
       PlayerTakesTheHand(driver, events);
       EXPECT_EQ(driver.State().score[Seat::South], 8);
     }},
    {"Rodadas e empates", "depois de um empate, começa você",
     [](TableDriver& driver, EventSink& events, Deals& deals) {
       // The computer leads the hand after the player runs, and ties.
       deals.Rig({{{{5, Suit::Clubs}, {6, Suit::Clubs}, {7, Suit::Clubs}}},
                  {{{5, Suit::Hearts}, {4, Suit::Hearts}, {4, Suit::Spades}}},
                  {13, Suit::Spades}});
       // The opening hand was dealt before this deal was queued. Running ends that hand, and the
       // rigged deal serves the next one, which the computer leads.
       ASSERT_TRUE(driver.Act(Action::Of(ActionKind::Run), events));
       ASSERT_TRUE(driver.State().RoundAt(1).played[Seat::North]);
       // A Five against a Five. The vira is a King, so the manilhas are Aces and neither card
       // outranks the other.
       ASSERT_TRUE(driver.Act(Action::Card(1), events));
       EXPECT_EQ(driver.State().RoundAt(1).result, RoundResult::Tie);
       EXPECT_TRUE(driver.AtPlayerTurn());
       EXPECT_FALSE(driver.State().RoundAt(2).played[Seat::North]);
     }},
};

class RulesTextClaim : public ::testing::TestWithParam<Claim> {};

TEST_P(RulesTextClaim, IsWhatTheTablePlays) {
  const Claim& claim = GetParam();
  // EXPECT, so the claim is still played out when its sentence has been reworded.
  EXPECT_NE(std::string(Section(claim.section).text).find(claim.says), std::string::npos)
      << claim.says;
  Deals deals;
  ScriptedComputer computer;
  TableDriver driver(computer, deals);
  NoEvents events;
  // Nothing is rigged yet, so this deals the plain hand; claims that need other cards queue them
  // afterwards.
  ASSERT_TRUE(driver.Act(Action::Of(ActionKind::Start), events));
  claim.shows(driver, events, deals);
}

// The names come from positions in kClaims, claim0 to claim4, so inserting a claim renumbers those
// after it.
INSTANTIATE_TEST_SUITE_P(Rules, RulesTextClaim, ::testing::ValuesIn(kClaims),
                         [](const auto& info) { return "claim" + std::to_string(info.index); });

}  // namespace
}  // namespace zimbral
