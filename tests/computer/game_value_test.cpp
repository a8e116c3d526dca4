// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The game values Difícil weighs a hand's points by: a chance of winning
// for every score, more points always worth more, and what its games
// against the other players, played on from a score, bear out.
#include <gtest/gtest.h>

#include "computer/fair_view.h"
#include "computer/game_value.h"
#include "match.h"
#include "win_interval.h"

namespace zimbral {
namespace {

TEST(GameValue, MorePointsAreWorthMore) {
  for (int own = 0; own <= 11; ++own) {
    for (int other = 0; other <= 11; ++other) {
      const double chance = WinChance(own, other);
      EXPECT_GT(chance, 0.0);
      EXPECT_LT(chance, 1.0);
      EXPECT_GT(WinChance(own + 1, other), chance) << own << "-" << other;
      EXPECT_LT(WinChance(own, other + 1), chance) << own << "-" << other;
    }
  }
  // Difícil is the stronger player: it is the favourite at even scores.
  for (int even = 0; even <= 11; ++even) EXPECT_GT(WinChance(even, even), 0.5) << even;
  EXPECT_EQ(WinChance(12, 11), 1.0);
  EXPECT_EQ(WinChance(14, 5), 1.0);
  EXPECT_EQ(WinChance(11, 12), 0.0);
}

// Random play is the weaker opponent: Difícil is further ahead against it
// from every score, and a game past 12 is decided alike. (The race solved
// over its games against random play is not held to more points being
// worth more: there 10 points against few were worth a little less than
// 9, within what 12,000 games can tell.)
TEST(GameValue, RandomPlayIsTheEasierRace) {
  for (int own = 0; own <= 11; ++own) {
    for (int other = 0; other <= 11; ++other) {
      EXPECT_GT(WinChance(own, other, 1.0), WinChance(own, other)) << own << "-" << other;
      EXPECT_LT(WinChance(own, other, 1.0), 1.0) << own << "-" << other;
    }
  }
  EXPECT_EQ(WinChance(12, 11, 1.0), 1.0);
  EXPECT_EQ(WinChance(11, 13, 1.0), 0.0);
  EXPECT_EQ(WinChance(3, 7, 0.0), WinChance(3, 7));
}

// At 11 a point given away and three lost are not alike: leaving the hand
// at 11-8 keeps more of the game than losing it at 11-11.
TEST(GameValue, AtElevenEachPointTheOtherSideTakesCosts) {
  for (int other = 0; other < 11; ++other) {
    EXPECT_GT(WinChance(11, other), WinChance(11, other + 1)) << "11-" << other;
  }
  EXPECT_GT(WinChance(11, 9) - WinChance(11, 11), 0.04);
}

// Difícil against the other players in turn, played on from a score in
// pairs of games dealt alike with the seats swapped, each side leading
// first as often: it wins as often as the table says, within the 95%
// interval of the games.
TEST(GameValue, AgreesWithGamesPlayedOnFromAScore) {
  struct Score {
    int own, other;
  } scores[] = {{11, 8}, {11, 10}, {8, 11}, {10, 7}, {7, 10}};
  for (const Score& score : scores) {
    std::unique_ptr<Player> dificil = ContenderNamed("dificil", 3);
    std::unique_ptr<Player> opponents[] = {
        ContenderNamed("normal", 4), ContenderNamed("heuristic", 5), ContenderNamed("random", 6)};
    SeededRandom random([] { return 0u; });
    RandomDeals deals(random);
    DecisionTimes untimed;
    constexpr long kGames = 300;
    long won = 0;
    for (long g = 0; g < kGames; ++g) {
      const Seating seating = SeatingOf(g, false);
      random.Seed(static_cast<std::uint32_t>(1000 + seating.deals));
      Player& opponent = *opponents[seating.deals % 3];
      const Seat seat = seating.at_computer == 0 ? Seat::North : Seat::South;
      GameStart start{seating.first_lead};
      start.score[seat] = score.own;
      start.score[Opposite(seat)] = score.other;
      untimed.clear();
      const GameResult result =
          seat == Seat::North ? PlayGame(*dificil, opponent, deals, {&untimed, &untimed}, start)
                              : PlayGame(opponent, *dificil, deals, {&untimed, &untimed}, start);
      ASSERT_FALSE(result.broken);
      won += result.score[seat] > 11;
    }
    const WinInterval interval = WilsonInterval(won, kGames);
    const double chance = WinChance(score.own, score.other);
    EXPECT_GE(chance, interval.low) << score.own << "-" << score.other << ": won " << won;
    EXPECT_LE(chance, interval.high) << score.own << "-" << score.other << ": won " << won;
  }
}

}  // namespace
}  // namespace zimbral
