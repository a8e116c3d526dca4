// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The cards in words, as a player says them in Portuguese: "Seis de Copas",
// "Ás de Espadas", "Dama de Ouros".
#pragma once

#include <string>

#include "game/card.h"
#include "presentation/looks.h"

namespace zimbral {

// What every card that shows its back is called: it gives nothing away.
inline constexpr char kFaceDownWords[] = "Carta virada para baixo";

// "Seis de Copas": the rank's name, then the suit's.
std::string CardWords(Card card);

// What `card` shows with `looks`, in words: the card while its face is up,
// otherwise kFaceDownWords, whatever card it is.
std::string ShownCardWords(Card card, CardLooks looks);

}  // namespace zimbral
