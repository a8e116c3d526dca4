// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Every text the game shows, by identity. A message is shown in the game's
// message box unless it says it is plain (the platform's dialog); its text
// comes from here and only from here, so nothing decides by comparing texts.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game/seat.h"

namespace zimbral {

enum class MessageId : std::uint8_t {
  Points,                 // "1 Tento para Mim", "6 Tentos para Você"
  Tie,                    // "Empatou, ninguem leva"
  ComputerRefusesEleven,  // "Eu não vou,leve só um."
  ComputerAccepts,        // "Venha..."
  ComputerRuns,           // "É Melhor eu Correr"
  DoNotPeek,              // "Não seja curioso..."
  ComputerWonRound,       // "Eu Ganhei a Primeira." ...
  PlayerWonRound,         // "Você Ganhou a Primeira." ...
  RaisesOff,              // "Truco desativado" (plain)
  RaisesOn,               // "Truco ativado" (plain)
  WrongPassword,          // "Você não sabe a senha..." (plain)
};

struct Message {
  MessageId id = MessageId::Tie;
  Seat side = Seat::South;  // Points: who gets them
  int number = 0;          // Points: how many; the won-round messages: the round 1..3

  friend bool operator==(const Message&, const Message&) = default;
};

// Whether the message shows in the platform's plain dialog rather than the
// game's message box.
bool IsPlain(MessageId id);

// Room for the longest text, "2147483647 Tentos para Você".
using MessageText = std::array<char, 48>;

// The message's exact text, written into `room` when it has a number in it.
std::string_view TextOf(const Message& message, MessageText& room);

// The dialogs of the game, and their captions: the rules open the raise
// offers and "Jogar Novamente?"; the windows open the manilhas and the about
// dialog themselves.
enum class DialogId : std::uint8_t { Truco, Seis, Nove, PlayAgain, Manilhas, About };

std::string_view CaptionOf(DialogId dialog);

}  // namespace zimbral
