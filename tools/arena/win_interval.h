// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How sure a win rate is: the Wilson score interval of a share of wins.
#pragma once

namespace zimbral {

struct WinInterval {
  double low = 0.0;
  double high = 1.0;
};

// The 95% interval for `wins` out of `games`; 0 to 1 with no games.
WinInterval WilsonInterval(long wins, long games);

}  // namespace zimbral
