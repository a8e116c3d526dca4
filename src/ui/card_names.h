// The cards in words, as a player says them in Portuguese: "Seis de Copas",
// "Ás de Espadas", "Dama de Ouros". What assistive technology reads out for
// a card view.
#pragma once

#include <QString>

#include "game/card.h"

namespace zimbral {

// What every card view that shows its back is called: it gives nothing away.
inline constexpr char kFaceDownName[] = "Carta virada para baixo";

// "Seis de Copas": the value's name, then the suit's.
QString CardName(TCardValue value, TCardSuit suit);

// What `view` shows, in words: its card while the face is up, otherwise
// kFaceDownName, whatever card it holds.
QString ShownCardName(const CardView& view);

}  // namespace zimbral
