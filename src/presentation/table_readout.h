// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The table read out in Portuguese sentences, as a player asks for it by
// ear: the hand with the vira, what lies in each round and who took it, the
// score and the stake. Face-down cards are never named.
#pragma once

#include <string>

#include "presentation/shown_table.h"

namespace zimbral {

// "Suas cartas: Cinco de Paus, Rei de Ouros e Ás de Espadas. Vira: Valete de
// Ouros."
std::string HandReadout(const ShownTable& state);

// What each round holds and who took it: "Primeira: você jogou Cinco de
// Paus, o computador jogou Rei de Ouros; o computador ganhou." Rounds not yet
// begun are left out; an empty table says so.
std::string TableReadout(const ShownTable& state);

// "Placar: você 3, computador 5." as the score labels show it.
std::string ScoreReadout(const ShownTable& state);

// "A mão vale 3 pontos; você pode pedir Seis."
std::string StakeReadout(const ShownTable& state);

// What the table calls round 1..3: "primeira", "segunda", "terceira".
const char* RoundWord(int number);

// "Você jogou Cinco de Paus." or "O computador jogou Rei de Ouros.", the
// card as it shows on the table.
std::string PlayedSentence(const ShownTable& state, int round, Seat side);

// "O computador desvirou Ás de Ouros.": the computer's card of the round,
// laid face down, now shows its face.
std::string TurnedUpSentence(const ShownTable& state, int round);

// "O computador ganhou a primeira.", "Você ganhou a segunda.", "A terceira
// empatou."; empty while the round is open.
std::string RoundResultSentence(RoundResult result, int round);

}  // namespace zimbral
