// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// What a player who cannot see the table must hear when it changes: the
// difference between the table shown before and the table shown now, in
// Portuguese sentences, in the order a sighted player sees it happen. A
// repaint that changes nothing says nothing, and a face-down card is never
// named.
#pragma once

#include <string>
#include <vector>

#include "presentation/shown_table.h"

namespace zimbral {

// The sentences that tell how `before` became `now`: a new hand with the
// player's cards and the vira, each card put on the table, who took each
// round, a raise accepted with the stake it sets, the new score and the
// game's end.
std::vector<std::string> SpokenChanges(const ShownTable& before, const ShownTable& now);

}  // namespace zimbral
