// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A card: its rank and its suit.
#pragma once

#include <cstdint>
#include <string>

namespace zimbral {

// 1 Ace, 2..7, 11 Jack, 12 Queen, 13 King; 8, 9 and 10 are never dealt.
using Rank = std::uint8_t;

enum class Suit : std::uint8_t { Spades, Diamonds, Clubs, Hearts };

struct Card {
  Rank rank = 1;
  Suit suit = Suit::Hearts;

  friend bool operator==(const Card&, const Card&) = default;
};

// Ranks the deal skips.
constexpr bool NeverDealt(Rank rank) { return rank >= 8 && rank <= 10; }

char SuitLetter(Suit suit);
// The name of a face: suit letter then rank, "C4", "H12".
std::string FaceName(Card card);

}  // namespace zimbral
