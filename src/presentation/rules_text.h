// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The rules of the game in the player's words, in short sections, each with
// the cards that show it: what "Como jogar" shows, and what the manual page
// says in text.
#pragma once

#include <vector>

#include "game/card.h"

namespace zimbral {

struct RulesSection {
  const char* title;
  const char* text;
  std::vector<Card> cards;    // shown under the text, in this order
  const char* cards_caption;  // what the row of cards shows, in words
};

const std::vector<RulesSection>& RulesSections();

// How the mouse plays, after the keys.
inline constexpr char kMouseHelp[] =
    "Com o mouse: clique numa das suas cartas para jogá-la, na vira para ver as manilhas, nos "
    "botões Truco e Correr para pedir e para correr, e com o botão direito no pano verde para "
    "abrir o menu da mesa.";

}  // namespace zimbral
