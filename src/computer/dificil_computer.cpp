// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "computer/dificil_computer.h"

#include <optional>
#include <random>
#include <vector>

#include "computer/hand_search.h"
#include "computer/hidden_guess.h"

namespace zimbral {
namespace {

// The share of the other side's moves taken to be made at random, for
// each share of its calls found not to be backed.
constexpr double kAtRandomPerDistrust = 0.3;

// Past this many draws for each guess, every draw stays.
constexpr int kMostDrawsPerGuess = 20;

}  // namespace

Action DificilComputer::DecideFair(const FairView& view) {
  reading_.Observe(view);
  const ActionList& choices = view.Choices();
  if (choices.size() <= 1) return choices.empty() ? Action::Of(ActionKind::Accept) : choices[0];
  std::mt19937_64 engine(seed_ ^ view.Hash());
  // A guess that gives the other side a hand it would not make its call
  // with stays in as often as the other side is found not to back its
  // calls.
  const double trust = reading_.Trust();
  std::uniform_real_distribution<double> share;
  const std::optional<Call> call = view.HighestCallBy(view.Other());
  const auto wanted = static_cast<std::size_t>(guesses_);
  std::vector<GuessedHand> guesses;
  guesses.reserve(wanted);
  for (int draws = 0; guesses.size() < wanted; ++draws) {
    const Guess guess = DrawHidden(view.Unseen(), view.Hidden().size(), engine);
    Table guessed = view.WithUnseen({guess.data(), view.Hidden().size()});
    const bool kept = draws >= kMostDrawsPerGuess * guesses_ || !call ||
                      BacksCall(guessed, view, *call) || share(engine) >= trust;
    if (kept) guesses.push_back({std::move(guessed), static_cast<unsigned>(engine())});
  }
  return SearchHand(view, guesses, (1.0 - trust) * kAtRandomPerDistrust);
}

}  // namespace zimbral
