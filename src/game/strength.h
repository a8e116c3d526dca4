// Card strength: the one number by which every two cards are compared.
#pragma once

#include <string>

#include "game/card.h"

namespace zimbral {

struct Manilhas;

// The value of the four manilhas for a vira of the given value: the next
// value in the order 4 5 6 7 Q J K A 2 3, with 3 followed by 4.
TCardValue ManilhaValue(TCardValue vira);

// Strength of a card in the current hand: 4..7, Q 11, J 12, K 13, A 14,
// 2 20, 3 30, and the manilhas 40 (Mole), 50 (Espa), 60 (Copa), 70 (Gato).
int CardStrength(const CardView& card, const Manilhas& manilhas);

// Decimal text of `number`, left-padded with "0" to `width`.
std::string ZeroPad(int width, int number);

}  // namespace zimbral
