// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Which card the computer plays. Each picker reads the strengths of the
// cards still in the computer's hand and returns one strength, or 0.
#pragma once

#include "game/table_state.h"

namespace zimbral {

// The card to lead with: the middle of three, the lower of two, the last.
// Leading round 1 with an odd score and no truco, the highest instead.
int PickLeadCard(const TableState& state);
// The cheapest card in hand.
int PickLowestCard(const TableState& state);
// The cheapest card that beats the player's table card; else one that ties.
int PickBeatingCard(const TableState& state);
// The card that answers the player's table card: the cheapest when even the
// lead card would lose or when the cheapest already wins, else the cheapest
// that beats or ties it, else the cheapest.
int PickAnswerCard(const TableState& state);

}  // namespace zimbral
