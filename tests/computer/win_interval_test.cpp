// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The arena's 95% interval for a win rate.
#include <gtest/gtest.h>

#include "win_interval.h"

namespace zimbral {
namespace {

struct IntervalCase {
  long wins;
  long games;
  double low;
  double high;
};

// Reference values of the Wilson score interval at z = 1.96.
TEST(WinInterval, MatchesTheWilsonScoreInterval) {
  const IntervalCase cases[] = {
      {0, 10, 0.0, 0.27753},        // no wins: the interval still reaches up
      {10, 10, 0.72247, 1.0},       // all wins: and down
      {5, 10, 0.23659, 0.76341},    // symmetric about one half
      {1, 20, 0.00889, 0.23613},    // not the normal approximation, which goes below 0
      {15000, 20000, 0.74395, 0.75595},
      {0, 0, 0.0, 1.0},             // no games: nothing known
  };
  for (const IntervalCase& c : cases) {
    const WinInterval interval = WilsonInterval(c.wins, c.games);
    EXPECT_NEAR(interval.low, c.low, 5e-5) << c.wins << "/" << c.games;
    EXPECT_NEAR(interval.high, c.high, 5e-5) << c.wins << "/" << c.games;
  }
}

}  // namespace
}  // namespace zimbral
