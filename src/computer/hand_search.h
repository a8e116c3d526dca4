// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A search over the searcher's own moves to the hand's end. Each pass takes
// one guess at the other side's cards and walks a tree of what the searcher
// has seen happen: at its own moves it tries each open move once, then
// favours those whose hands ended best while still trying the others now
// and then; the other side moves as the playout has it; past the tree's
// edge the hand is played out. A move thus counts for what the searcher can
// make of it later, its later moves chosen without seeing the guess.
#pragma once

#include <span>

#include "computer/fair_view.h"

namespace zimbral {

struct GuessedHand {
  Table table;    // the view's table with a guess in the hidden places
  unsigned seed;  // draws the other side's slips
};

// The move of the view's seat after one pass for each guess.
Action SearchHand(const FairView& view, std::span<const GuessedHand> guesses);

}  // namespace zimbral
