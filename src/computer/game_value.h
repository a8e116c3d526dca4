// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a score is worth in the race to 12: the chance that Difícil, holding
// `own` points against `other`, goes on to win the game, the race solved
// over what hands paid it in its games against the other players
// (game_value_table.h).
#pragma once

namespace zimbral {

// Scores above 11 end the game: 1 for the side past 11, 0 for the other.
double WinChance(int own, int other);
// The same against a side `chance` parts in one like random play, whose
// moves tell nothing, and the rest like the three players together.
double WinChance(int own, int other, double chance);

}  // namespace zimbral
