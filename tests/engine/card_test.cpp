// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Cards, how they look, manilhas and strengths.
#include <gtest/gtest.h>

#include "game/card.h"
#include "presentation/looks.h"
#include "game/strength.h"

namespace zimbral {
namespace {

// Pins down the values the rest of the game compares cards by: equality, face and image names, the
// manilha rank a vira gives, and the strength that follows from both. Strength is worked out in
// two steps, first ManilhaRank from the vira and then CardStrength from the card and that rank, so
// a wrong manilha rank shows up in the strength test as well.
TEST(Card, EqualByRankAndSuitAndNamedByFace) {
  EXPECT_EQ((Card{4, Suit::Diamonds}), (Card{4, Suit::Diamonds}));
  EXPECT_NE((Card{4, Suit::Diamonds}), (Card{4, Suit::Clubs}));
  EXPECT_NE((Card{4, Suit::Diamonds}), (Card{5, Suit::Diamonds}));
  EXPECT_EQ(FaceName(Card{12, Suit::Hearts}), "H12");
  // A default Card is a real face, the Ace of Hearts, so it cannot by itself mean that no card is
  // there.
  EXPECT_EQ(FaceName(Card{}), "H1");
}

TEST(CardLooks, FaceDownShowsTheBackOfItsDesign) {
  const Card card{4, Suit::Diamonds};
  EXPECT_EQ(ImageName(card, CardLooks{}), "D4");
  EXPECT_EQ(ImageName(card, CardLooks{true, BackDesign::Castle}), "CASTLE");
  EXPECT_EQ(ImageName(card, CardLooks{true, BackDesign::Robot}), "ROBOT");
}

TEST(CardLooks, EveryBackHasItsImage) {
  const char* expected[kBackDesignCount] = {"STD1",  "STD2",    "FISHES1", "FISHES2",
                                            "BEACH", "LEAVES1", "LEAVES2", "ROBOT",
                                            "ROSES", "SHELL",   "CASTLE",  "HAND"};
  // The index is cast straight to BackDesign, so reordering the designs without their images fails
  // here.
  for (int i = 0; i < kBackDesignCount; ++i) {
    EXPECT_STREQ(BackImageName(static_cast<BackDesign>(i)), expected[i]);
  }
}

TEST(Strength, ManilhaRankFollowsTheGameOrder) {
  // The order runs 4, 5, 6, 7, Queen, Jack, King, Ace, 2, 3 and back to 4, which is why 7 gives 12
  // and 12 gives 11. Ranks 8 to 10 are never dealt and have no row.
  const std::pair<int, int> cases[] = {{1, 2}, {2, 3},  {3, 4},   {4, 5},   {5, 6},
                                       {6, 7}, {7, 12}, {11, 13}, {12, 11}, {13, 1}};
  for (const auto& [vira, manilha] : cases) {
    EXPECT_EQ(ManilhaRank(static_cast<Rank>(vira)), manilha) << "vira " << vira;
  }
}

TEST(Strength, PlainCardsAndManilhasAgainstTheVira) {
  struct Case {
    int vira;
    int rank;
    Suit suit;
    int strength;
  };
  // Plain cards stay below every manilha: the highest, a 3, is worth 30 and the lowest manilha 40.
  // With vira 12 the manilha rank is 11, so the Jack of Diamonds is worth 40 while the Queen of
  // Diamonds keeps her plain 11.
  const Case cases[] = {
      // Vira 7: the Queens are manilhas, ranked by suit.
      {7, 12, Suit::Clubs, 70},
      {7, 12, Suit::Hearts, 60},
      {7, 12, Suit::Spades, 50},
      {7, 12, Suit::Diamonds, 40},
      {7, 11, Suit::Clubs, 12},  // the Jack stays 12
      {7, 13, Suit::Hearts, 13},
      // Vira King: the Aces are manilhas.
      {13, 1, Suit::Spades, 50},
      // Vira Queen: Jacks; vira Jack: Kings.
      {12, 11, Suit::Diamonds, 40},
      {12, 12, Suit::Diamonds, 11},
      {11, 13, Suit::Clubs, 70},
      // Vira 3: the 4s; vira 2: the 3s.
      {3, 4, Suit::Clubs, 70},
      {3, 3, Suit::Spades, 30},
      {2, 3, Suit::Hearts, 60},
      // Vira 5: the 6s.
      {5, 2, Suit::Spades, 20},
      {5, 6, Suit::Diamonds, 40},
      {5, 1, Suit::Hearts, 14},
      {5, 4, Suit::Hearts, 4},
      {5, 7, Suit::Hearts, 7},
  };
  for (const Case& c : cases) {
    const Card card{static_cast<Rank>(c.rank), c.suit};
    EXPECT_EQ(CardStrength(card, ManilhaRank(static_cast<Rank>(c.vira))), c.strength)
        << "vira " << c.vira << " card " << FaceName(card);
  }
}

}  // namespace
}  // namespace zimbral
