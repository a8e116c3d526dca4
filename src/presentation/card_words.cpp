// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/card_words.h"

#include <array>

namespace zimbral {
namespace {

// Indexed by rank 1..13; 8, 9 and 10 are never dealt but have names.
constexpr std::array<const char*, 13> kRankNames{
    "Ás",   "Dois", "Três", "Quatro", "Cinco", "Seis", "Sete",
    "Oito", "Nove", "Dez",  "Valete", "Dama",  "Rei",
};

// Indexed by Suit: Spades, Diamonds, Clubs, Hearts.
constexpr std::array<const char*, 4> kSuitNames{"Espadas", "Ouros", "Paus", "Copas"};

}  // namespace

std::string CardWords(Card card) {
  const std::size_t index = card.rank < 1 ? 0 : card.rank > 13 ? 12 : card.rank - 1u;
  return std::string(kRankNames[index]) + " de " +
         kSuitNames[static_cast<std::size_t>(card.suit)];
}

std::string ShownCardWords(Card card, CardLooks looks) {
  return looks.face_down ? std::string(kFaceDownWords) : CardWords(card);
}

}  // namespace zimbral
