// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/strength.h"

#include <cstddef>
#include <limits>

namespace zimbral {
namespace {

// A rule on ranks, looked up in a table worked out at compile time for every
// value a Rank can hold: on random cards the rule's switch costs a
// mispredicted jump, the table one load.
template <auto kRule>
constexpr auto kByRank = [] {
  std::array<decltype(kRule(Rank{})), std::numeric_limits<Rank>::max() + 1> table{};
  for (std::size_t rank = 0; rank < table.size(); ++rank) {
    table[rank] = kRule(static_cast<Rank>(rank));
  }
  return table;
}();

constexpr Rank NextInGameOrder(Rank vira) {
  switch (vira) {
    case 1: return 2;
    case 2: return 3;
    case 3: return 4;
    case 7: return 12;
    case 11: return 13;
    case 12: return 11;
    case 13: return 1;
    default: return static_cast<Rank>(vira + 1);  // 4..6 -> 5..7
  }
}

constexpr int PlainStrength(Rank rank) {
  switch (rank) {
    case 1: return 14;
    case 2: return 20;
    case 3: return 30;
    case 11: return 12;
    case 12: return 11;
    default: return rank;
  }
}

int ManilhaStrength(Suit suit) {
  switch (suit) {
    case Suit::Clubs: return 70;
    case Suit::Hearts: return 60;
    case Suit::Spades: return 50;
    case Suit::Diamonds: return 40;
  }
  return 40;
}

}  // namespace

Rank ManilhaRank(Rank vira) { return kByRank<NextInGameOrder>[vira]; }

std::array<Card, 4> Manilhas(Rank manilha_rank) {
  return {Card{manilha_rank, Suit::Clubs}, Card{manilha_rank, Suit::Hearts},
          Card{manilha_rank, Suit::Spades}, Card{manilha_rank, Suit::Diamonds}};
}

int CardStrength(Card card, Rank manilha_rank) {
  return card.rank == manilha_rank ? ManilhaStrength(card.suit)
                                   : kByRank<PlainStrength>[card.rank];
}

}  // namespace zimbral
