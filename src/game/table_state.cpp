// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/table_state.h"

#include <algorithm>

namespace zimbral {

// Both queries scan the held flags of a side's three fixed slots: they disagree while one or two
// cards remain and are both false at none.
bool TableState::HoldsAll(Seat side) const {
  return std::all_of(hands[side].begin(), hands[side].end(),
                     [](const HandCard& c) { return c.held; });
}

bool TableState::HoldsAny(Seat side) const {
  return std::any_of(hands[side].begin(), hands[side].end(),
                     [](const HandCard& c) { return c.held; });
}

}  // namespace zimbral
