// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "contender.h"

#include "computer/dificil_computer.h"
#include "computer/heuristic_computer.h"
#include "computer/normal_computer.h"
#include "computer/random_computer.h"

namespace zimbral {

// Matches the name exactly, case included, and hands the caller a newly made player to own. The
// seed goes only to "dificil" and "random"; the other two are built without it, and an unmatched
// name falls through to null.
std::unique_ptr<Player> ContenderNamed(std::string_view name, std::uint64_t seed) {
  if (name == "normal") return std::make_unique<NormalComputer>();
  if (name == "dificil") return std::make_unique<DificilComputer>(seed);
  if (name == "heuristic") return std::make_unique<HeuristicComputer>();
  if (name == "random") return std::make_unique<RandomComputer>(seed);
  return nullptr;
}

}  // namespace zimbral
