// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The arena deals fair: every four games seat each contender in each seat
// with each side leading the first hand, and the two games of a pair get
// the same deals with the seats swapped.
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "match.h"

namespace zimbral {
namespace {

TEST(ArenaSeating, EveryFourGamesCoverEachSeatWithEachFirstLead) {
  for (long first = 0; first < 40; first += 4) {
    std::set<std::tuple<int, Seat>> seen;
    for (long g = first; g < first + 4; ++g) {
      const Seating seating = SeatingOf(g, false);
      seen.insert({seating.at_computer, seating.first_lead});
    }
    EXPECT_EQ(seen.size(), 4u) << "games " << first << " to " << first + 3;
  }
}

TEST(ArenaSeating, PairsShareTheirDealsUnlessFreshDealsAreAsked) {
  for (long g = 0; g < 40; g += 2) {
    const Seating first = SeatingOf(g, false);
    const Seating second = SeatingOf(g + 1, false);
    EXPECT_EQ(first.deals, second.deals);
    EXPECT_NE(first.at_computer, second.at_computer);
    EXPECT_EQ(first.first_lead, second.first_lead);
    EXPECT_NE(SeatingOf(g, true).deals, SeatingOf(g + 1, true).deals);
    EXPECT_NE(first.deals, SeatingOf(g + 2, false).deals);
  }
}

}  // namespace
}  // namespace zimbral
