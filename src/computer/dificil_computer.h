// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// "Difícil": a fair computer that looks ahead. At each decision it guesses
// the other side's hidden cards many times over, among the cards it has not
// seen and, as far as it has found the other side's calls to be backed by
// strong hands, among hands that back the calls it made. It plays its moves
// on the guesses to the end of the hand, the heuristic deciding for both
// sides and the other side making some moves at random, more of them the
// less its calls have told; the guesses go more to the moves whose hands end
// best, and it takes the move tried most. A hand's points are valued by
// what they are worth in the race to 12.
//
// Its guesses come from a generator seeded from its own seed and the view,
// and what it has learnt of the other side's calls comes from the views it
// was given before: the same view after the same views always gets the same
// decision.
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
