// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "computer/hidden_guess.h"

#include <algorithm>

namespace zimbral {

Guess DrawHidden(std::span<const Card> pool, std::size_t count, std::mt19937_64& engine) {
  std::array<Card, 40> deck{};
  std::copy(pool.begin(), pool.end(), deck.begin());
  Guess guess{};
  for (std::size_t i = 0; i < count && i < guess.size() && i < pool.size(); ++i) {
    // Picking from i onwards leaves the cards already drawn untouched, so none repeats. The loop's
    // bound on the pool size keeps an empty pool from wrapping the upper limit.
    std::uniform_int_distribution<std::size_t> pick(i, pool.size() - 1);
    std::swap(deck[i], deck[pick(engine)]);
    guess[i] = deck[i];
  }
  return guess;
}

}  // namespace zimbral
