// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/card.h"

namespace zimbral {

// Writes a card's face as a suit letter and the rank in digits.
char SuitLetter(Suit suit) {
  switch (suit) {
    case Suit::Spades: return 'S';
    case Suit::Diamonds: return 'D';
    case Suit::Clubs: return 'C';
    case Suit::Hearts: return 'H';
  }
  return '?';
}

// The one-byte rank is promoted to int, so the King of Spades gives "S13".
std::string FaceName(Card card) { return SuitLetter(card.suit) + std::to_string(card.rank); }

}  // namespace zimbral
