// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "contender.h"

#include "computer/dificil_computer.h"
#include "computer/heuristic_computer.h"
#include "computer/normal_computer.h"
#include "computer/random_computer.h"

namespace zimbral {
namespace {

std::unique_ptr<FairComputer> FairNamed(std::string_view name, std::uint64_t seed) {
  if (name == "dificil") return std::make_unique<DificilComputer>(seed);
  if (name == "heuristic") return std::make_unique<HeuristicComputer>();
  if (name == "random") return std::make_unique<RandomComputer>(seed);
  return nullptr;
}

}  // namespace

std::unique_ptr<Contender> Contender::Named(std::string_view name, std::uint64_t seed) {
  if (name == "normal") {
    return std::unique_ptr<Contender>(
        new Contender(std::make_unique<NormalComputer>(), std::make_unique<NormalPlayerSeat>()));
  }
  std::unique_ptr<FairComputer> fair = FairNamed(name, seed);
  if (!fair) return nullptr;
  auto seat = std::make_unique<FairPlayerSeat>(*fair);
  return std::unique_ptr<Contender>(new Contender(std::move(fair), std::move(seat)));
}

}  // namespace zimbral
