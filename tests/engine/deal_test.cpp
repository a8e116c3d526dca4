// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The first showing, the deal, and the end of a game.
#include <cmath>

#include "game/strength.h"

#include "table_fixture.h"

namespace zimbral {
namespace {

using DealTest = TableTest;

// Serves fixed draws in order.
class DrawList final : public RandomSource {
 public:
  explicit DrawList(std::vector<int> draws) : draws_(std::move(draws)) {}
  int Below(int) override { return draws_.at(next_++); }
  void SeedFromClock() override {}
  bool Exhausted() const { return next_ == draws_.size(); }

 private:
  std::vector<int> draws_;
  std::size_t next_ = 0;
};

TEST_F(DealTest, FirstShowingClearsTheTableAndDeals) {
  Rig({"C5", "H7", "D6", "S12", "H2", "D13", "S1"});
  table_.Start();
  const TableState& s = table_.State();
  EXPECT_EQ(TakeTrace(), std::vector<std::string>{"deal: C5 H7 D6 | S12 H2 D13 | vira S1"});
  EXPECT_EQ(s.score[Seat::North], 0);
  EXPECT_EQ(s.score[Seat::South], 0);
  EXPECT_EQ(s.round_number, 1);
  for (const Round& round : s.rounds) {
    EXPECT_EQ(round.result, RoundResult::Open);
    for (Seat side : kSeats) {
      EXPECT_FALSE(round.played[side]);
      EXPECT_FALSE(round.marked[side]);
    }
  }
  EXPECT_TRUE(s.HoldsAll(Seat::South));
  EXPECT_TRUE(s.HoldsAll(Seat::North));
  for (const CardLooks& looks : Looks().hands[Seat::North]) EXPECT_TRUE(looks.face_down);
  EXPECT_EQ(s.stake.offered, Call::Truco);
  EXPECT_TRUE(s.stake.south_may_call);
  EXPECT_TRUE(s.south_may_run);
  EXPECT_EQ(MenuCaption(Looks().menu_checked), "Castelo");
  EXPECT_TRUE(Looks().menu_opens_itself);
  EXPECT_FALSE(s.north_led_hand);  // the player leads the first hand
  // Vira Ace: the 2s are manilhas.
  const std::array<Card, 4> manilhas = Manilhas(ManilhaRank(s.vira.rank));
  EXPECT_EQ(FaceName(manilhas[0]), "C2");
  EXPECT_EQ(FaceName(manilhas[1]), "H2");
  EXPECT_EQ(FaceName(manilhas[2]), "S2");
  EXPECT_EQ(FaceName(manilhas[3]), "D2");
  const std::array<int, 3> computer{11, 60, 13};
  const std::array<int, 3> player{5, 7, 6};
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(s.HandAt(Seat::North, k).strength, computer[k - 1]);
    EXPECT_EQ(s.HandAt(Seat::South, k).strength, player[k - 1]);
  }
}

TEST_F(DealTest, ElevenPointHandsDisableTheButtons) {
  struct Case {
    int player, comp;
    bool truco, correr;
  };
  const Case cases[] = {
      {11, 7, false, true}, {4, 11, false, false}, {11, 11, false, false}, {10, 10, true, true}};
  for (const Case& c : cases) {
    S().score[Seat::South] = c.player;
    S().score[Seat::North] = c.comp;
    S().stake.offered = Call::Nove;
    table_.Step(RuleStep::DealNewHand);
    EXPECT_EQ(S().stake.south_may_call, c.truco) << c.player << " to " << c.comp;
    EXPECT_EQ(S().south_may_run, c.correr) << c.player << " to " << c.comp;
    EXPECT_EQ(S().stake.offered, Call::Truco);
    EXPECT_EQ(S().score[Seat::South], c.player);  // no game end at 11
  }
}

TEST_F(DealTest, ManilhasAreSetBeforeStrengths) {
  // The previous hand's vira made the Kings manilhas; this one makes the 4s.
  Rig({"S5", "H6", "D7", "C13", "S6", "C4", "D11"});
  Rig({"S5", "H6", "D7", "C13", "S6", "C4", "D3"});
  table_.Step(RuleStep::DealNewHand);
  EXPECT_EQ(S().HandAt(Seat::North, 1).strength, 70);
  table_.Step(RuleStep::DealNewHand);
  EXPECT_EQ(S().HandAt(Seat::North, 1).strength, 13);
  EXPECT_EQ(S().HandAt(Seat::North, 3).strength, 70);
}

TEST_F(DealTest, RedrawsTensAndRepeatsAndComparesTheViraWithAllSix) {
  // Suit draws: 0 Hearts, 1 Clubs, 2 Spades, 3 Diamonds; value draws are value - 1.
  const int draws[] = {
      0, 7, 0, 0,        // the player's card 1: H8 is never dealt, then H1
      0, 0, 1, 1,        // the player's card 2: H1 again, then C2
      2, 9, 2, 2,        // the player's card 3: S10, then S3
      3, 3,              // the computer's card 1: D4
      1, 1, 3, 4,        // the computer's card 2: C2 again, then D5
      0, 5,              // the computer's card 3: H6
      0, 5, 3, 3, 1, 6,  // vira: H6 and D4 again, then C7
  };
  DrawList random(std::vector<int>(std::begin(draws), std::end(draws)));
  RandomDeals deals(random);
  const Deal deal = deals.Next();
  std::string text;
  for (const auto& hand : {deal.south, deal.north}) {
    for (Card card : hand) text += FaceName(card) + " ";
  }
  EXPECT_EQ(text + FaceName(deal.vira), "H1 C2 S3 D4 D5 H6 C7");
  EXPECT_TRUE(random.Exhausted());
}

TEST_F(DealTest, GameEndAsksToPlayAgain) {
  struct Case {
    const char* answer;
    bool quits;
  };
  const Case cases[] = {{"Sim", false}, {"Enter", false}, {"Nao", true}, {"Esc", true}};
  for (const Case& c : cases) {  // a game of its own for each answer
    ScriptedTable table(trace_, deals_, computer_, password_);
    TableState& s = table.MutableState();
    s.score = {{9, 12}};
    s.score_shown = {{9, 12}};
    Rig({"S5", "H6", "D7", "C13", "S6", "C4", "D3"});
    table.Queue({c.answer, {}, 0, {}});
    table.Step(RuleStep::DealNewHand);
    std::vector<std::string> expected{std::string("dialog: Jogar Novamente? -> ") + c.answer};
    if (c.quits) expected.push_back("quit");
    expected.push_back("deal: S5 H6 D7 | C13 S6 C4 | vira D3");
    EXPECT_EQ(TakeTrace(), expected) << c.answer;
    EXPECT_EQ(s.quit_requested, c.quits) << c.answer;
    // The new game is set up whatever the answer; the program ends after the step.
    EXPECT_EQ(s.score[Seat::South], 0);
    EXPECT_EQ(s.score[Seat::North], 0);
    EXPECT_EQ(s.score_shown[Seat::North], 0);
    EXPECT_EQ(s.score_shown[Seat::South], 0);
    EXPECT_TRUE(s.stake.south_may_call);
    EXPECT_TRUE(s.south_may_run);
  }
}

TEST_F(DealTest, AnyScoreAboveElevenEndsTheGame) {
  S().score[Seat::North] = 13;
  S().score[Seat::South] = 11;
  Answer("Sim");
  table_.Step(RuleStep::DealNewHand);
  EXPECT_EQ(TakeTrace().front(), "dialog: Jogar Novamente? -> Sim");
  EXPECT_EQ(S().score[Seat::North], 0);
  EXPECT_TRUE(S().stake.south_may_call);  // the new game overrides the 11-point rule
}

// Over many deals: seven distinct cards of the 40-card deck, each card
// equally likely in each of the seven positions.
TEST(DealStatistics, EveryCardEquallyLikelyInEveryPosition) {
  SeededRandom random([] { return 20261215u; });
  RandomDeals deals(random);
  constexpr int kDeals = 40000;
  constexpr std::size_t kPositions = 7;
  std::array<std::array<int, 52>, kPositions> counts{};
  for (int n = 0; n < kDeals; ++n) {
    const Deal deal = deals.Next();
    const std::array<Card, kPositions> cards{deal.south[0], deal.south[1], deal.south[2],
                                             deal.north[0], deal.north[1], deal.north[2],
                                             deal.vira};
    for (std::size_t p = 0; p < kPositions; ++p) {
      const Card card = cards[p];
      ASSERT_FALSE(NeverDealt(card.rank));
      for (std::size_t q = 0; q < p; ++q) ASSERT_NE(card, cards[q]);
      ++counts[p][static_cast<int>(card.suit) * 13 + card.rank - 1];
    }
  }
  // Chi-square with 39 degrees of freedom; 72 is the 0.1% point.
  const double expected = kDeals / 40.0;
  for (std::size_t p = 0; p < kPositions; ++p) {
    double chi_square = 0;
    for (int cell = 0; cell < 52; ++cell) {
      const int value = cell % 13 + 1;
      if (value >= 8 && value <= 10) continue;
      chi_square += std::pow(counts[p][cell] - expected, 2) / expected;
    }
    EXPECT_LT(chi_square, 72.0) << "position " << p;
  }
}

// The deals' own uniform draw gives exactly what the standard distribution
// gives from the same words, for every count a deal or a player asks for,
// the rejected low words included.
TEST(DealStatistics, UniformDrawsAreTheStandardDistributions) {
  for (const int count : {1, 2, 3, 4, 7, 13, 40, 52, 1000, 65537}) {
    MersenneTwister32 ours(20261216u);
    MersenneTwister32 standard(20261216u);
    for (int draw = 0; draw < 200000; ++draw) {
      ASSERT_EQ(UniformBelow(ours, count),
                std::uniform_int_distribution<int>(0, count - 1)(standard))
          << "count " << count << ", draw " << draw;
    }
  }
}

}  // namespace
}  // namespace zimbral
