// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "computer/dificil_computer.h"

#include <array>
#include <optional>
#include <random>
#include <vector>

#include "computer/game_value.h"
#include "computer/hand_playout.h"
#include "computer/heuristic_computer.h"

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

// A call tells something of the hand behind it: a guess that gives the
// other side a hand it would not make its call with stays in only three
// times in ten, since players do bluff.
constexpr unsigned kBluffsKeptPercent = 30;
// Past this many draws for each guess, every draw stays.
constexpr int kMostDrawsPerGuess = 20;

bool BacksCall(const Table& guessed, const FairView& view, std::optional<Call> call) {
  return !call || WantsToCall(FairView(guessed, view.Other()), *call);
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
  const std::optional<Call> call = view.HighestCallBy(view.Other());
  const auto wanted = static_cast<std::size_t>(guesses_);
  std::vector<std::pair<Table, unsigned>> guesses;
  guesses.reserve(wanted);
  for (int draws = 0; guesses.size() < wanted; ++draws) {
    const Guess guess = GuessHidden(view, engine);
    Table guessed = view.WithUnseen({guess.data(), view.Hidden().size()});
    const bool kept = draws >= kMostDrawsPerGuess * guesses_ || BacksCall(guessed, view, call) ||
                      engine() % 100 < kBluffsKeptPercent;
    if (kept) guesses.emplace_back(std::move(guessed), static_cast<unsigned>(engine()));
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
