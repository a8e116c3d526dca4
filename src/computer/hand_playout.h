// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One guessed hand played to its end: both sides decide by the heuristic,
// and the scores are read when the hand is over.
#pragma once

#include "game/side.h"
#include "game/table.h"

namespace zimbral {

// Runs `first`, the move of `searcher`, on `table` and plays on until the
// hand ends; returns the scores then. `seed` draws the other side's slips.
PerSide<int> PlayOutHand(Table table, Action first, Side searcher, unsigned seed);

}  // namespace zimbral
