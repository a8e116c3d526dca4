// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/messages.h"

#include <algorithm>
#include <charconv>

namespace zimbral {
namespace {

// Maps message and dialog identities to their Portuguese texts. Fixed texts come back as views of
// literals; only the points message is composed, in the caller's buffer. The won-round texts are
// picked from two tables whose index is the round less one.
constexpr std::array<std::string_view, 3> kComputerWon{
    "Eu Ganhei a Primeira.", "Eu Ganhei a Segunda.", "Eu Ganhei a Terceira."};
constexpr std::array<std::string_view, 3> kPlayerWon{
    "Você Ganhou a Primeira.", "Você Ganhou a Segunda.", "Você Ganhou a Terceira."};

// A count below 1 reads as one.
std::string_view PointsText(Seat side, int points, MessageText& room) {
  const std::string_view unit = points <= 1 ? " Tento para " : " Tentos para ";
  const std::string_view whom = side == Seat::North ? "Mim" : "Você";
  // The longest result, ten digits with " Tentos para " and "Você", takes 28 bytes in UTF-8, so it
  // fits the 48 of MessageText and the copies need no bounds check.
  char* end = std::to_chars(room.data(), room.data() + room.size(), std::max(points, 1)).ptr;
  end = std::copy(unit.begin(), unit.end(), end);
  end = std::copy(whom.begin(), whom.end(), end);
  return {room.data(), static_cast<std::size_t>(end - room.data())};
}

std::string_view RoundText(const std::array<std::string_view, 3>& texts, int round) {
  // A round outside 1..3 takes the nearest text: 0 reads as the first, 5 as the third.
  return texts[static_cast<std::size_t>(std::clamp(round, 1, 3) - 1)];
}

}  // namespace

bool IsPlain(MessageId id) {
  return id == MessageId::RaisesOff || id == MessageId::RaisesOn || id == MessageId::WrongPassword;
}

// For Points the view looks into `room`, so it holds only while `room` lives and is not written
// again.
std::string_view TextOf(const Message& message, MessageText& room) {
  switch (message.id) {
    case MessageId::Points: return PointsText(message.side, message.number, room);
    case MessageId::Tie: return "Empatou, ninguem leva";
    case MessageId::ComputerRefusesEleven: return "Eu não vou,leve só um.";
    case MessageId::ComputerAccepts: return "Venha...";
    case MessageId::ComputerRuns: return "É Melhor eu Correr";
    case MessageId::DoNotPeek: return "Não seja curioso...";
    case MessageId::ComputerWonRound: return RoundText(kComputerWon, message.number);
    case MessageId::PlayerWonRound: return RoundText(kPlayerWon, message.number);
    case MessageId::RaisesOff: return "Truco desativado";
    case MessageId::RaisesOn: return "Truco ativado";
    case MessageId::WrongPassword: return "Você não sabe a senha...";
  }
  // Reached only by a value that is none of the enumerators.
  return {};
}

std::string_view CaptionOf(DialogId dialog) {
  switch (dialog) {
    case DialogId::Truco: return "Truco";
    case DialogId::Seis: return "Seis";
    case DialogId::Nove: return "Nove";
    case DialogId::PlayAgain: return "Jogar Novamente?";
    case DialogId::Manilhas: return "Manilhas";
    case DialogId::About: return "Sobre";
  }
  return {};
}

}  // namespace zimbral
