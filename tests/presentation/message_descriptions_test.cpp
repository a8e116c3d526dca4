// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The computer speaks in the first person; what a screen reader says beside
// its messages names it.
#include "presentation/message_descriptions.h"

#include <gtest/gtest.h>

namespace zimbral {
namespace {

TEST(MessageDescriptions, TheComputersWordsAreSaidToBeItsAndThePlayersAreNot) {
  const struct {
    Message message;
    const char* description;
  } cases[] = {
      {{MessageId::Points, Seat::North, 3}, "3 pontos para o computador."},
      {{MessageId::Points, Seat::North, 1}, "1 ponto para o computador."},
      {{MessageId::Points, Seat::South, 6}, "6 pontos para você."},
      {{MessageId::ComputerWonRound, Seat::South, 2}, "O computador ganhou a segunda."},
      {{MessageId::ComputerRefusesEleven},
       "O computador não joga a mão de onze e lhe dá um ponto."},
      {{MessageId::ComputerAccepts}, "O computador aceita."},
      {{MessageId::ComputerRuns}, "O computador corre."},
      {{MessageId::PlayerWonRound, Seat::South, 1}, ""},
      {{MessageId::Tie}, ""},
  };
  for (const auto& c : cases) {
    MessageText room;
    EXPECT_EQ(SpokenDescriptionOf(c.message), c.description) << TextOf(c.message, room);
  }
}

}  // namespace
}  // namespace zimbral
