// The first showing, the deal, and the end of a game.
#include <cmath>

#include "table_fixture.h"

namespace zimbral {
namespace {

using DealTest = TableTest;

TEST_F(DealTest, FirstShowingClearsTheTableAndDeals) {
  Rig({"C5", "H7", "D6", "S12", "H2", "D13", "S1"});
  game_.FormShow();
  const TableState& s = game_.State();
  EXPECT_EQ(TakeTrace(), std::vector<std::string>{"deal: C5 H7 D6 | S12 H2 D13 | vira S1"});
  EXPECT_EQ(s.CompScore, 0);
  EXPECT_EQ(s.UserScore, 0);
  EXPECT_EQ(s.Round, 1);
  for (int k = 1; k <= 3; ++k) {
    EXPECT_EQ(Nth(s, kRoundResults, k), kRoundOpen);
    EXPECT_TRUE(Nth(s, kUserHandViews, k).Visible());
    EXPECT_TRUE(Nth(s, kCompHandViews, k).Visible());
    EXPECT_TRUE(Nth(s, kCompHandViews, k).ShowDeck());
    EXPECT_FALSE(Nth(s, kUserSlots, k).Visible());
    EXPECT_FALSE(Nth(s, kCompSlots, k).Visible());
    EXPECT_FALSE(Nth(s, kUserMarkers, k).Visible);
    EXPECT_FALSE(Nth(s, kCompMarkers, k).Visible);
  }
  EXPECT_EQ(s.BtTruco.Caption, "Truco");
  EXPECT_TRUE(s.BtTruco.Enabled);
  EXPECT_TRUE(s.BtCorrer.Enabled);
  EXPECT_EQ(MenuCaption(s.BackMenuChecked), "Castelo");
  EXPECT_TRUE(s.BackMenuAutoOpen);
  EXPECT_FALSE(s.CompLedHand);  // the user leads the first hand
  // Vira Ace: the 2s are manilhas.
  EXPECT_EQ(s.Manilha.Gato.FaceName(), "C2");
  EXPECT_EQ(s.Manilha.Copa.FaceName(), "H2");
  EXPECT_EQ(s.Manilha.Espa.FaceName(), "S2");
  EXPECT_EQ(s.Manilha.Mole.FaceName(), "D2");
  EXPECT_EQ(s.CompStrength1, 11);
  EXPECT_EQ(s.CompStrength2, 60);
  EXPECT_EQ(s.CompStrength3, 13);
  EXPECT_EQ(s.UserStrength1, 5);
  EXPECT_EQ(s.UserStrength2, 7);
  EXPECT_EQ(s.UserStrength3, 6);
}

TEST_F(DealTest, ElevenPointHandsDisableTheButtons) {
  struct Case {
    int user, comp;
    bool truco, correr;
  };
  const Case cases[] = {
      {11, 7, false, true}, {4, 11, false, false}, {11, 11, false, false}, {10, 10, true, true}};
  for (const Case& c : cases) {
    S().UserScore = c.user;
    S().CompScore = c.comp;
    S().BtTruco.Caption = "Nove";
    game_.DealNewHand();
    EXPECT_EQ(S().BtTruco.Enabled, c.truco) << c.user << " to " << c.comp;
    EXPECT_EQ(S().BtCorrer.Enabled, c.correr) << c.user << " to " << c.comp;
    EXPECT_EQ(S().BtTruco.Caption, "Truco");
    EXPECT_EQ(S().UserScore, c.user);  // no game end at 11
  }
}

TEST_F(DealTest, ManilhasAreSetBeforeStrengths) {
  // The previous hand's vira made the Kings manilhas; this one makes the 4s.
  Rig({"S5", "H6", "D7", "C13", "S6", "C4", "D11"});
  Rig({"S5", "H6", "D7", "C13", "S6", "C4", "D3"});
  game_.DealNewHand();
  EXPECT_EQ(S().CompStrength1, 70);
  game_.DealNewHand();
  EXPECT_EQ(S().CompStrength1, 13);
  EXPECT_EQ(S().CompStrength3, 70);
}

TEST_F(DealTest, RedrawsTensAndRepeatsAndComparesTheViraWithAllSix) {
  // Suit draws: 0 Hearts, 1 Clubs, 2 Spades, 3 Diamonds; value draws are value - 1.
  const int draws[] = {
      0, 7, 0, 0,        // sCarta01: H8 is never dealt, then H1
      0, 0, 1, 1,        // sCarta02: H1 again, then C2
      2, 9, 2, 2,        // sCarta03: S10, then S3
      3, 3,              // mCarta01: D4
      1, 1, 3, 4,        // mCarta02: C2 again, then D5
      0, 5,              // mCarta03: H6
      0, 5, 3, 3, 1, 6,  // vira: H6 and D4 again, then C7
  };
  for (int draw : draws) random_.Queue(draw);
  game_.DealNewHand();
  EXPECT_EQ(TakeTrace(), std::vector<std::string>{"deal: H1 C2 S3 | D4 D5 H6 | vira C7"});
}

TEST_F(DealTest, GameEndAsksToPlayAgain) {
  struct Case {
    const char* answer;
    bool quits;
  };
  const Case cases[] = {{"Sim", false}, {"Enter", false}, {"Nao", true}, {"Esc", true}};
  for (const Case& c : cases) {  // a game of its own for each answer
    Game game(view_, random_, password_);
    TableState& s = game.MutableState();
    s.UserScore = 12;
    s.CompScore = 9;
    s.LblVoce.Caption = "12";
    s.LblEu.Caption = "9";
    Rig({"S5", "H6", "D7", "C13", "S6", "C4", "D3"});
    Answer(c.answer);
    game.DealNewHand();
    std::vector<std::string> expected{std::string("dialog: Jogar Novamente? -> ") + c.answer};
    if (c.quits) expected.push_back("quit");
    expected.push_back("deal: S5 H6 D7 | C13 S6 C4 | vira D3");
    EXPECT_EQ(TakeTrace(), expected) << c.answer;
    EXPECT_EQ(s.QuitRequested, c.quits) << c.answer;
    // The new game is set up whatever the answer; the program ends after the step.
    EXPECT_EQ(s.UserScore, 0);
    EXPECT_EQ(s.CompScore, 0);
    EXPECT_EQ(s.LblEu.Caption, "0");
    EXPECT_EQ(s.LblVoce.Caption, "0");
    EXPECT_TRUE(s.BtTruco.Enabled);
    EXPECT_TRUE(s.BtCorrer.Enabled);
  }
}

TEST_F(DealTest, AnyScoreAboveElevenEndsTheGame) {
  S().CompScore = 13;
  S().UserScore = 11;
  Answer("Sim");
  game_.DealNewHand();
  EXPECT_EQ(TakeTrace().front(), "dialog: Jogar Novamente? -> Sim");
  EXPECT_EQ(S().CompScore, 0);
  EXPECT_TRUE(S().BtTruco.Enabled);  // the new game overrides the 11-point rule
}

// Over many deals: seven distinct cards of the 40-card deck, each card
// equally likely in each of the seven positions.
TEST(DealStatistics, EveryCardEquallyLikelyInEveryPosition) {
  std::ostringstream trace;
  ScriptedView view(trace);
  SeededRandom random([] { return 20261215u; });
  const DefaultPasswordInTheClear password;
  Game game(view, random, password);
  constexpr int kDeals = 40000;
  const std::array<CardView TableState::*, 7> positions{
      &TableState::sCarta01, &TableState::sCarta02, &TableState::sCarta03, &TableState::mCarta01,
      &TableState::mCarta02, &TableState::mCarta03, &TableState::Virada};
  std::array<std::array<int, 52>, 7> counts{};
  for (int deal = 0; deal < kDeals; ++deal) {
    game.DealNewHand();
    for (std::size_t p = 0; p < positions.size(); ++p) {
      const CardView& card = game.State().*positions[p];
      ASSERT_FALSE(card.Value() >= 8 && card.Value() <= 10);
      for (std::size_t q = 0; q < p; ++q) ASSERT_FALSE(card.SameCard(game.State().*positions[q]));
      ++counts[p][static_cast<int>(card.Suit()) * 13 + card.Value() - 1];
    }
  }
  // Chi-square with 39 degrees of freedom; 72 is the 0.1% point.
  const double expected = kDeals / 40.0;
  for (std::size_t p = 0; p < positions.size(); ++p) {
    double chi_square = 0;
    for (int cell = 0; cell < 52; ++cell) {
      const int value = cell % 13 + 1;
      if (value >= 8 && value <= 10) continue;
      chi_square += std::pow(counts[p][cell] - expected, 2) / expected;
    }
    EXPECT_LT(chi_square, 72.0) << "position " << p;
  }
}

}  // namespace
}  // namespace zimbral
