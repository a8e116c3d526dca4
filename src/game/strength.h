// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Card strength: the one number by which every two cards are compared.
#pragma once

#include <array>

#include "game/card.h"

namespace zimbral {

// The rank of the four manilhas for a vira of the given rank: the next rank
// in the order 4 5 6 7 Q J K A 2 3, with 3 followed by 4.
Rank ManilhaRank(Rank vira);

// The four manilhas, strongest first: Gato (clubs), Copa (hearts), Espa
// (spades), Mole (diamonds).
std::array<Card, 4> Manilhas(Rank manilha_rank);

inline constexpr int kStrongest = 70;

// Strength of a card in a hand: 4..7, Q 11, J 12, K 13, A 14, 2 20, 3 30,
// and the manilhas 40 (Mole), 50 (Espa), 60 (Copa), 70 (Gato).
int CardStrength(Card card, Rank manilha_rank);

}  // namespace zimbral
