// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// "Difícil": a fair computer that looks ahead. At each decision it guesses
// the other side's hidden cards many times over, among the cards it has not
// seen and mostly among hands that back the calls the other side made,
// plays each of its moves on each guess to the end of the hand with the
// heuristic deciding for both sides, and takes the move whose hands end best
// on average, each hand's points valued by what they are worth in the race
// to 12.
//
// Its guesses come from a generator seeded from its own seed and the view,
// so the same view always gets the same decision.
#pragma once

#include <cstdint>

#include "computer/call_reading.h"
#include "computer/fair_view.h"

namespace zimbral {

class DificilComputer final : public FairComputer {
 public:
  static constexpr std::uint64_t kDefaultSeed = 0x5eed;
  static constexpr int kDefaultGuesses = 1000;

  explicit DificilComputer(std::uint64_t seed = kDefaultSeed, int guesses = kDefaultGuesses)
      : seed_(seed), guesses_(guesses) {}

 protected:
  Action DecideFair(const FairView& view) override;

 private:
  std::uint64_t seed_;
  int guesses_;
  CallReading reading_;
};

}  // namespace zimbral
