// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The table read out in Portuguese sentences, as a player asks for it by
// ear: the hand with the vira, what lies in each round and who took it, the
// score and the stake. Face-down cards are never named.
#pragma once

#include <array>
#include <string>

#include "game/messages.h"
#include "presentation/shown_table.h"

namespace zimbral {

// "Suas cartas: Cinco de Paus, Rei de Ouros e Ás de Espadas. Vira: Valete de
// Ouros.", as a new hand is told.
std::string HandReadout(const ShownTable& state);

// The hand as the player asks for it, each card with the key that plays it:
// "Suas cartas: F2 Cinco de Paus e F4 Ás de Espadas. Vira: Valete de Ouros."
std::string HandWithKeysReadout(const ShownTable& state);

// Who put the first card of each round on the table.
using RoundLeaders = std::array<Seat, 3>;

// What each round holds, in the order the cards were played, and who took
// it: "Primeira: o computador jogou Rei de Ouros e você jogou Cinco de Paus;
// o computador ganhou." Rounds not yet begun are left out; an empty table
// says so.
std::string TableReadout(const ShownTable& state, const RoundLeaders& leaders);

// "Placar: você 3, computador 5." as the score labels show it.
std::string ScoreReadout(const ShownTable& state);

// "A mão vale 3 pontos; você pode pedir Seis."; in a hand at 11, what it is
// worth to each side and how to leave it (ElevenHandReadout).
std::string StakeReadout(const ShownTable& state);

// The hand at 11, when a side holds 11: what winning it gives each side and
// whether the player may leave it by running. Empty in any other hand.
std::string ElevenHandReadout(const ShownTable& state);

// The computer's offer of truco, six or nine, `offer` being its dialog, and
// what each answer gives: "O computador pede truco. Venha: a mão vale 3
// pontos. Seis: você aumenta para 6 pontos. Correr: o computador leva 1
// ponto." Empty for a dialog that offers nothing.
std::string OfferReadout(DialogId offer);

// The computer's hand as the player turns it over with the password: its
// cards when they show their faces, that they are hidden again otherwise.
std::string ComputerHandReadout(const ShownTable& state);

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
