// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "computer/dificil_computer.h"

#include <algorithm>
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

// Calls in this share of hands or fewer are a player's who calls by its
// cards; from the next tenth on, random play's, which calls in four hands
// in ten and more, where Normal and the heuristic player call in fewer than
// three.
constexpr double kSparingCallRate = 0.3;
constexpr double kLooseCallSpan = 0.1;

// How far the other side is taken to play as random play does, from how
// often its calls are backed (`trust`) and how often it calls at all.
OtherSideModel OtherSideOf(double trust, double call_rate) {
  const double loose = std::clamp((call_rate - kSparingCallRate) / kLooseCallSpan, 0.0, 1.0);
  const double per_distrust = kAtRandomPerDistrust + (1.0 - kAtRandomPerDistrust) * loose;
  return {.at_random = (1.0 - trust) * per_distrust, .like_chance = loose};
}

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
  return SearchHand(view, guesses, OtherSideOf(trust, reading_.CallRate()));
}

}  // namespace zimbral
