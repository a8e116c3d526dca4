// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/message_descriptions.h"

#include <array>

namespace zimbral {
namespace {

// Indexed by round minus one, so the order matters. The words are feminine to agree with "rodada"
// and follow the article "a" in the sentence.
constexpr std::array<const char*, 3> kRoundNames{"primeira", "segunda", "terceira"};

// Rounds outside 1 to 3 are pulled to the nearest end before indexing, so 0 reads "primeira" and 5
// reads "terceira".
std::string RoundName(int round) {
  return kRoundNames[static_cast<std::size_t>(round < 1 ? 1 : round > 3 ? 3 : round) - 1];
}

// A number below 1 is spoken as one point, and only one takes the singular: 3 for South gives "3
// pontos para você."
std::string PointsFor(const Message& message) {
  const int points = message.number < 1 ? 1 : message.number;
  const std::string count = std::to_string(points) + (points == 1 ? " ponto" : " pontos");
  return message.side == Seat::North ? count + " para o computador." : count + " para você.";
}

}  // namespace

std::string SpokenDescriptionOf(const Message& message) {
  switch (message.id) {
    case MessageId::Points: return PointsFor(message);
    case MessageId::ComputerRefusesEleven:
      return "O computador não joga a mão de onze e lhe dá um ponto.";
    case MessageId::ComputerAccepts: return "O computador aceita.";
    case MessageId::ComputerRuns: return "O computador corre.";
    case MessageId::DoNotPeek: return "O computador não mostra as cartas dele.";
    case MessageId::ComputerWonRound:
      return "O computador ganhou a " + RoundName(message.number) + ".";
    default: return {};
  }
}

}  // namespace zimbral
