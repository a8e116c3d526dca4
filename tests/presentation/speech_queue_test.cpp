// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The sentences waiting to be said: news is never dropped, a stale score,
// stake or reading gives way to the new one, and a key clears them all.
#include "presentation/speech_queue.h"

#include <gtest/gtest.h>

namespace zimbral {
namespace {

std::vector<std::string> Drain(SpeechQueue& queue) {
  std::vector<std::string> said;
  while (std::optional<Sentence> next = queue.Take()) said.push_back(next->text);
  return said;
}

TEST(SpeechQueueTest, AStaleSentenceGivesWayToTheNewOneOfItsKind) {
  SpeechQueue queue;
  queue.Add({"Você jogou Ás de Espadas."});
  queue.Add({"Placar: você 0, computador 1.", SentenceKind::Score});
  queue.Add({"Suas cartas: F2 Ás de Espadas.", SentenceKind::Reading});
  queue.Add({"O computador jogou Dois de Paus."});
  queue.Add({"Placar: você 0, computador 3.", SentenceKind::Score});
  queue.Add({"Placar: você 0, computador 3.", SentenceKind::Reading});
  EXPECT_EQ(Drain(queue), (std::vector<std::string>{
                              "Você jogou Ás de Espadas.", "O computador jogou Dois de Paus.",
                              "Placar: você 0, computador 3.", "Placar: você 0, computador 3."}));
}

TEST(SpeechQueueTest, ClearedByAKeyNothingWaits) {
  SpeechQueue queue;
  queue.Add({"Você jogou Ás de Espadas."});
  queue.Add({"A mão vale 1 ponto.", SentenceKind::Stake});
  queue.Clear();
  EXPECT_FALSE(queue.Take());
  queue.Add({"O computador jogou Dois de Paus."});
  EXPECT_EQ(Drain(queue), std::vector<std::string>{"O computador jogou Dois de Paus."});
}

}  // namespace
}  // namespace zimbral
