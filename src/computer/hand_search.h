// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The search at one decision: each pass takes one guess at the other side's
// cards, plays one of the seat's open moves on it and the hand out from
// there. Each move is tried once, then the passes go more to the moves
// whose hands ended best, while the others are still tried now and then;
// the move tried most is taken.
#pragma once

#include <span>

#include "computer/fair_view.h"

namespace zimbral {

struct GuessedHand {
  Table table;    // the view's table with a guess in the hidden places
  unsigned seed;  // draws the other side's slips
};

// The move of the view's seat after one pass for each guess, the other side
// making the share `at_random` of its moves at random.
// How the searcher takes the other side: the share of its moves made at
// random in the playouts, and how far the game is valued as against random
// play (see WinChance).
struct OtherSideModel {
  double at_random = 0.0;
  double like_chance = 0.0;
};

Action SearchHand(const FairView& view, std::span<const GuessedHand> guesses,
                  OtherSideModel other_side);

}  // namespace zimbral
