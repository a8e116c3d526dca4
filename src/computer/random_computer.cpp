// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "computer/random_computer.h"

namespace zimbral {

// Picks one open action with equal chance, using the seeded engine.
Action RandomComputer::DecideFair(const FairView& view) {
  const ActionList& choices = view.Choices();
  // Without this return, size() - 1 below would wrap round to a huge bound.
  if (choices.empty()) return Action::Of(ActionKind::Accept);
  std::uniform_int_distribution<std::size_t> pick(0, choices.size() - 1);
  return choices[pick(engine_)];
}

}  // namespace zimbral
