// Cards, manilhas, strengths and the padded text they are sorted under.
#include <gtest/gtest.h>

#include "game/card.h"
#include "game/random_source.h"
#include "game/strength.h"
#include "game/table_state.h"

namespace zimbral {
namespace {

TEST(CardView, SettersClampAndSetCardKeepsWhatIsOutOfRange) {
  CardView view;
  EXPECT_EQ(view.Value(), 1);
  EXPECT_EQ(view.Suit(), TCardSuit::Hearts);
  view.SetValue(0);
  EXPECT_EQ(view.Value(), 1);
  view.SetValue(14);
  EXPECT_EQ(view.Value(), 13);
  view.SetValue(255);
  EXPECT_EQ(view.Value(), 13);

  view.SetCard(0, static_cast<int>(TCardSuit::Clubs));  // only the suit changes
  EXPECT_EQ(view.Value(), 13);
  EXPECT_EQ(view.Suit(), TCardSuit::Clubs);
  view.SetCard(5, 7);  // only the value changes
  EXPECT_EQ(view.Value(), 5);
  EXPECT_EQ(view.Suit(), TCardSuit::Clubs);
}

TEST(CardView, ShowsBackWhileShowDeckAndStillCountsAsItsCard) {
  CardView view;
  view.SetCard(4, static_cast<int>(TCardSuit::Diamonds));
  EXPECT_EQ(view.ImageName(), "D4");
  view.SetShowDeck(true);
  view.SetDeckType(TDecks::Castle);
  EXPECT_EQ(view.ImageName(), "CASTLE");
  CardView same;
  same.SetCard(4, static_cast<int>(TCardSuit::Diamonds));
  same.SetVisible(false);
  EXPECT_TRUE(view.SameCard(same));
}

TEST(CardView, EveryBackHasItsImage) {
  const char* expected[kDeckCount] = {"STD1",    "STD2",  "FISHES1", "FISHES2", "BEACH",  "LEAVES1",
                                      "LEAVES2", "ROBOT", "ROSES",   "SHELL",   "CASTLE", "HAND"};
  for (int i = 0; i < kDeckCount; ++i) {
    EXPECT_STREQ(DeckImageName(static_cast<TDecks>(i)), expected[i]);
  }
}

// Serves fixed draws in order.
class DrawList : public RandomSource {
 public:
  explicit DrawList(std::vector<int> draws) : draws_(std::move(draws)) {}
  int Below(int) override { return draws_.at(next_++); }
  void SeedFromClock() override {}

 private:
  std::vector<int> draws_;
  std::size_t next_ = 0;
};

TEST(CardView, DrawRandomTakesTheSuitFirstThenTheValue) {
  DrawList draws({0, 0, 1, 12, 2, 6, 3, 10});
  const std::pair<TCardSuit, int> expected[] = {{TCardSuit::Hearts, 1},
                                                {TCardSuit::Clubs, 13},
                                                {TCardSuit::Spades, 7},
                                                {TCardSuit::Diamonds, 11}};
  for (const auto& [suit, value] : expected) {
    CardView view;
    view.DrawRandom(draws);
    EXPECT_EQ(view.Suit(), suit);
    EXPECT_EQ(view.Value(), value);
  }
}

TEST(Strength, ManilhaValueFollowsTheGameOrder) {
  const std::pair<int, int> cases[] = {{1, 2}, {2, 3},  {3, 4},   {4, 5},   {5, 6},
                                       {6, 7}, {7, 12}, {11, 13}, {12, 11}, {13, 1}};
  for (const auto& [vira, manilha] : cases) {
    EXPECT_EQ(ManilhaValue(static_cast<TCardValue>(vira)), manilha) << "vira " << vira;
  }
}

Manilhas ManilhasFor(int vira) {
  Manilhas manilhas;
  manilhas.SetValue(ManilhaValue(static_cast<TCardValue>(vira)));
  return manilhas;
}

TEST(Strength, PlainCardsAndManilhasAgainstTheVira) {
  struct Case {
    int vira;
    int value;
    TCardSuit suit;
    int strength;
  };
  const Case cases[] = {
      // Vira 7: the Queens are manilhas, ranked by suit.
      {7, 12, TCardSuit::Clubs, 70},
      {7, 12, TCardSuit::Hearts, 60},
      {7, 12, TCardSuit::Spades, 50},
      {7, 12, TCardSuit::Diamonds, 40},
      {7, 11, TCardSuit::Clubs, 12},  // the Jack stays 12
      {7, 13, TCardSuit::Hearts, 13},
      // Vira King: the Aces are manilhas.
      {13, 1, TCardSuit::Spades, 50},
      // Vira Queen: Jacks; vira Jack: Kings.
      {12, 11, TCardSuit::Diamonds, 40},
      {12, 12, TCardSuit::Diamonds, 11},
      {11, 13, TCardSuit::Clubs, 70},
      // Vira 3: the 4s; vira 2: the 3s.
      {3, 4, TCardSuit::Clubs, 70},
      {3, 3, TCardSuit::Spades, 30},
      {2, 3, TCardSuit::Hearts, 60},
      // Vira 5: the 6s.
      {5, 2, TCardSuit::Spades, 20},
      {5, 6, TCardSuit::Diamonds, 40},
      {5, 1, TCardSuit::Hearts, 14},
      {5, 4, TCardSuit::Hearts, 4},
      {5, 7, TCardSuit::Hearts, 7},
  };
  for (const Case& c : cases) {
    CardView card;
    card.SetCard(c.value, static_cast<int>(c.suit));
    EXPECT_EQ(CardStrength(card, ManilhasFor(c.vira)), c.strength)
        << "vira " << c.vira << " card " << card.FaceName();
  }
}

TEST(Strength, ZeroPad) {
  EXPECT_EQ(ZeroPad(2, 4), "04");
  EXPECT_EQ(ZeroPad(2, 0), "00");
  EXPECT_EQ(ZeroPad(2, 70), "70");
  EXPECT_EQ(ZeroPad(2, 123), "123");
}

}  // namespace
}  // namespace zimbral
