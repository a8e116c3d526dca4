// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "computer/dificil_computer.h"

#include <array>
#include <random>
#include <vector>

#include "computer/game_value.h"
#include "computer/hand_playout.h"

namespace zimbral {
namespace {

using Guess = std::array<Card, 3>;

// Cards for the hidden places, drawn without repetition from the unseen.
Guess GuessHidden(const FairView& view, std::mt19937_64& engine) {
  std::array<Card, 40> deck{};
  const auto unseen = view.Unseen();
  std::copy(unseen.begin(), unseen.end(), deck.begin());
  Guess guess{};
  for (std::size_t i = 0; i < view.Hidden().size() && i < unseen.size(); ++i) {
    std::uniform_int_distribution<std::size_t> pick(i, unseen.size() - 1);
    std::swap(deck[i], deck[pick(engine)]);
    guess[i] = deck[i];
  }
  return guess;
}

// What the hand's end is worth to the seat.
double Worth(const FairView& view, const PerSide<int>& score) {
  return WinChance(score[view.Seat()], score[view.Other()]);
}

}  // namespace

Action DificilComputer::DecideFair(const FairView& view) {
  const ActionList& choices = view.Choices();
  if (choices.size() <= 1) return choices.empty() ? Action::Of(ActionKind::Accept) : choices[0];
  std::mt19937_64 engine(seed_ ^ view.Hash());
  std::vector<std::pair<Table, unsigned>> guesses;
  guesses.reserve(static_cast<std::size_t>(guesses_));
  for (int g = 0; g < guesses_; ++g) {
    const Guess guess = GuessHidden(view, engine);
    guesses.emplace_back(view.WithUnseen({guess.data(), view.Hidden().size()}),
                         static_cast<unsigned>(engine()));
  }
  Action best = choices[0];
  double best_worth = -1.0;
  for (const Action& choice : choices) {
    double worth = 0.0;
    for (const auto& [table, seed] : guesses) {
      worth += Worth(view, PlayOutHand(table, choice, view.Seat(), seed));
    }
    if (worth > best_worth) {
      best_worth = worth;
      best = choice;
    }
  }
  return best;
}

}  // namespace zimbral
