// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A guess at the other side's hidden cards.
#pragma once

#include <array>
#include <cstddef>
#include <random>
#include <span>

#include "game/card.h"

namespace zimbral {

using Guess = std::array<Card, 3>;

// `count` cards (three at most) drawn without repetition from `pool`.
Guess DrawHidden(std::span<const Card> pool, std::size_t count, std::mt19937_64& engine);

}  // namespace zimbral
