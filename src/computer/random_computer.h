// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// "Random": a fair player that draws uniformly among its open moves, from a
// seeded generator, so a game against it replays.
#pragma once

#include <cstdint>
#include <random>

#include "computer/fair_view.h"

namespace zimbral {

class RandomComputer final : public FairComputer {
 public:
  explicit RandomComputer(std::uint64_t seed) : engine_(seed) {}

 protected:
  Action DecideFair(const FairView& view) override;

 private:
  std::mt19937_64 engine_;
};

}  // namespace zimbral
