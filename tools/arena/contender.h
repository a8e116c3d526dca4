// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One of the players the arena seats: "normal", "dificil", "heuristic" or
// "random", able to sit in the computer's seat or the player's.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "game/player.h"

namespace zimbral {

// The contender of that name, or none for an unknown name.
std::unique_ptr<Player> ContenderNamed(std::string_view name, std::uint64_t seed);

}  // namespace zimbral
