// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/deal_source.h"

#include <cstdint>

namespace zimbral {
namespace {

// The suit a drawn number 0..3 stands for.
constexpr std::array<Suit, 4> kDrawnSuit{Suit::Hearts, Suit::Clubs, Suit::Spades, Suit::Diamonds};

Card Draw(RandomSource& random) {
  const Suit suit = kDrawnSuit[static_cast<std::size_t>(random.Below(4))];
  return Card{static_cast<Rank>(random.Below(13) + 1), suit};
}

// A set of cards, one bit for each of the 52 a suit and a rank 1..13 make.
using CardSet = std::uint64_t;

// The set of one card.
constexpr CardSet SetOf(Card card) {
  return CardSet{1} << (static_cast<int>(card.suit) * 13 + card.rank - 1);
}

// Every 8, 9 and 10.
constexpr CardSet kNeverDealt = [] {
  CardSet set = 0;
  for (Suit suit : kDrawnSuit) {
    for (Rank rank = 1; rank <= 13; ++rank) {
      if (NeverDealt(rank)) set |= SetOf(Card{rank, suit});
    }
  }
  return set;
}();

}  // namespace

// A card is drawn again while it is barred: every 8, 9 and 10, and each card
// drawn before it.
Deal RandomDeals::Next() {
  std::array<Card, 7> cards{};
  CardSet barred = kNeverDealt;
  for (Card& card : cards) {
    do {
      card = Draw(random_);
    } while ((barred & SetOf(card)) != 0);
    barred |= SetOf(card);
  }
  return Deal{{cards[0], cards[1], cards[2]}, {cards[3], cards[4], cards[5]}, cards[6]};
}

}  // namespace zimbral
