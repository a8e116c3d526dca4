// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The cards in words, as a player says them in Portuguese: "Seis de Copas",
// "Ás de Espadas", "Dama de Ouros". What assistive technology reads out for
// a card view.
#pragma once

#include <QString>

#include "game/card.h"
#include "presentation/card_words.h"
#include "presentation/looks.h"

namespace zimbral {

// What every card view that shows its back is called: it gives nothing away.
inline constexpr const char* kFaceDownName = kFaceDownWords;

// "Seis de Copas": the rank's name, then the suit's.
QString CardName(Card card);

// What `card` shows with `looks`, in words: the card while its face is up,
// otherwise kFaceDownName, whatever card it is.
QString ShownCardName(Card card, CardLooks looks);

}  // namespace zimbral
