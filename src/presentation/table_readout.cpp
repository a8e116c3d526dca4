// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/table_readout.h"

#include <array>
#include <vector>

#include "presentation/card_words.h"

namespace zimbral {
namespace {

// "a", "a e b", "a, b e c".
std::string ListWords(const std::vector<std::string>& items) {
  std::string words;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) words += i + 1 == items.size() ? " e " : ", ";
    words += items[i];
  }
  return words;
}

std::string Capitalised(std::string text) {
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 32);
  return text;
}

// "você jogou Cinco de Paus", or empty while the side has no card there.
std::string PlayedWords(const ShownTable& state, int round, Seat side) {
  const Round& r = state.state.RoundAt(round);
  if (!r.played[side]) return {};
  const CardLooks looks = state.looks.played[side][static_cast<std::size_t>(round - 1)];
  const std::string card = looks.face_down ? "uma carta virada para baixo" : CardWords(r.card[side]);
  return (side == Seat::South ? "você jogou " : "o computador jogou ") + card;
}

std::string PointsWords(int points) {
  return std::to_string(points) + (points == 1 ? " ponto" : " pontos");
}

}  // namespace

const char* RoundWord(int number) {
  static constexpr std::array<const char*, 3> kWords{"primeira", "segunda", "terceira"};
  return kWords[static_cast<std::size_t>(number - 1)];
}

std::string HandReadout(const ShownTable& state) {
  std::vector<std::string> held;
  for (std::size_t k = 0; k < 3; ++k) {
    const HandCard& card = state.state.hands[Seat::South][k];
    if (card.held) held.push_back(ShownCardWords(card.card, state.looks.hands[Seat::South][k]));
  }
  const std::string hand =
      held.empty() ? "Você não tem cartas na mão." : "Suas cartas: " + ListWords(held) + ".";
  return hand + " Vira: " + ShownCardWords(state.state.vira, state.looks.vira) + ".";
}

std::string TableReadout(const ShownTable& state) {
  std::string readout;
  for (int round = 1; round <= 3; ++round) {
    std::vector<std::string> parts;
    for (Seat side : {Seat::South, Seat::North}) {
      if (std::string played = PlayedWords(state, round, side); !played.empty()) {
        parts.push_back(std::move(played));
      }
    }
    const RoundResult result = state.state.RoundAt(round).result;
    if (parts.empty() && result == RoundResult::Open) continue;
    std::string words = Capitalised(RoundWord(round)) + ": " + ListWords(parts);
    if (result == RoundResult::North) words += "; o computador ganhou";
    if (result == RoundResult::South) words += "; você ganhou";
    if (result == RoundResult::Tie) words += "; empatou";
    readout += (readout.empty() ? "" : " ") + words + ".";
  }
  return readout.empty() ? "Mesa vazia." : readout;
}

std::string ScoreReadout(const ShownTable& state) {
  return "Placar: você " + std::to_string(state.state.score_shown[Seat::South]) + ", computador " +
         std::to_string(state.state.score_shown[Seat::North]) + ".";
}

std::string StakeReadout(const ShownTable& state) {
  std::string readout = "A mão vale " + PointsWords(state.state.stake.Stake());
  if (state.state.stake.south_may_call) {
    readout += std::string("; você pode pedir ") + CallWord(state.state.stake.offered);
  }
  return readout + ".";
}

std::string PlayedSentence(const ShownTable& state, int round, Seat side) {
  return Capitalised(PlayedWords(state, round, side)) + ".";
}

std::string TurnedUpSentence(const ShownTable& state, int round) {
  return "O computador desvirou " + CardWords(state.state.RoundAt(round).card[Seat::North]) + ".";
}

std::string RoundResultSentence(RoundResult result, int round) {
  const std::string word = RoundWord(round);
  switch (result) {
    case RoundResult::North: return "O computador ganhou a " + word + ".";
    case RoundResult::South: return "Você ganhou a " + word + ".";
    case RoundResult::Tie: return "A " + word + " empatou.";
    case RoundResult::Open: break;
  }
  return {};
}

}  // namespace zimbral
