// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The computer's judgements, on the worked hands of the rules.
#include "computer/judgement.h"
#include "table_fixture.h"

namespace zimbral {
namespace {

struct Hands {
  std::array<int, 4> comp;  // hand cards 1..3, then the table card
  std::array<int, 4> player;
  int round = 1;
  RoundResult r1 = RoundResult::Open;
  RoundResult r2 = RoundResult::Open;
  int comp_score = 0;
  int player_score = 0;
};

TableState TableWith(const Hands& h) {
  TableState s;
  for (int k = 1; k <= 3; ++k) {
    s.HandAt(Seat::North, k).strength = h.comp[k - 1];
    s.HandAt(Seat::South, k).strength = h.player[k - 1];
  }
  s.table_strength[Seat::North] = h.comp[3];
  s.table_strength[Seat::South] = h.player[3];
  s.round_number = h.round;
  s.RoundAt(1).result = h.r1;
  s.RoundAt(2).result = h.r2;
  s.score[Seat::North] = h.comp_score;
  s.score[Seat::South] = h.player_score;
  return s;
}

std::string Describe(const Hands& h) {
  std::string text = "comp";
  for (int s : h.comp) text += " " + std::to_string(s);
  text += " user";
  for (int s : h.player) text += " " + std::to_string(s);
  return text + " round " + std::to_string(h.round) + " R1 " +
         std::to_string(static_cast<int>(h.r1)) + " R2 " + std::to_string(static_cast<int>(h.r2)) +
         " score " + std::to_string(h.comp_score) + "-" + std::to_string(h.player_score);
}

struct Verdict {
  Hands hands;
  bool expected;
};

TEST(Judgement, CountsAndBands) {
  const TableState s = TableWith({{70, 30, 4, 40}, {}});
  EXPECT_EQ(CountManilhas(s), 2);
  EXPECT_EQ(SumPlainStrength(s), 34);
  EXPECT_FALSE(NoCardBelowKing(TableWith({{13, 12, 0, 0}, {}})));
  EXPECT_TRUE(NoCardBelowKing(TableWith({{13, 14, 20, 0}, {}})));
  EXPECT_FALSE(NoCardBelowAce(TableWith({{13, 14, 20, 0}, {}})));
  EXPECT_TRUE(NoCardBelowAce(TableWith({{14, 0, 20, 30}, {}})));
}

TEST(Judgement, StrongHandByRound) {
  const Verdict cases[] = {
      {{{70, 30, 4, 0}, {}, 1}, true},
      {{{70, 4, 5, 0}, {}, 1}, false},
      {{{40, 50, 11, 0}, {}, 1}, true},
      {{{40, 50, 4, 0}, {}, 1}, false},
      {{{20, 30, 14, 0}, {}, 1}, true},
      {{{20, 14, 13, 0}, {}, 1}, false},
      {{{40, 0, 5, 0}, {}, 2, RoundResult::North}, true},
      {{{40, 0, 5, 0}, {}, 2, RoundResult::South}, false},
      {{{5, 0, 14, 0}, {}, 2, RoundResult::North}, false},
      {{{5, 0, 0, 14}, {}, 2, RoundResult::North}, true},
      {{{0, 14, 0, 0}, {}, 3, RoundResult::South, RoundResult::North}, true},
      {{{0, 14, 0, 0}, {}, 3, RoundResult::South, RoundResult::Tie}, false},
  };
  for (const Verdict& c : cases)
    EXPECT_EQ(StrongHand(TableWith(c.hands)), c.expected) << Describe(c.hands);
}

TEST(Judgement, TrucoJudgementWhenCallingOrRaising) {
  const Verdict cases[] = {
      {{{50, 60, 4, 0}, {4, 6, 30, 0}}, true},   // two manilhas
      {{{30, 20, 5, 0}, {4, 6, 30, 0}}, false},  // the player holds two low cards
      {{{30, 20, 5, 0}, {12, 13, 6, 0}, 1, RoundResult::Open, RoundResult::Open, 7, 3},
       true},  // ahead by 4 with a low card
      {{{30, 20, 5, 0}, {12, 13, 6, 0}, 1, RoundResult::Open, RoundResult::Open, 5, 3}, false},
      {{{30, 20, 14, 0}, {12, 13, 6, 0}, 1, RoundResult::Open, RoundResult::Open, 5, 3}, true},
      {{{30, 20, 14, 0}, {12, 13, 6, 0}, 2, RoundResult::South}, false},  // the player took round 1
      {{{40, 5, 0, 0}, {12, 13, 0, 0}, 2, RoundResult::North}, true},
  };
  for (const Verdict& c : cases) {
    EXPECT_EQ(TrucoJudgement(TableWith(c.hands), false), c.expected) << Describe(c.hands);
  }
}

TEST(Judgement, TrucoJudgementWhenAsked) {
  const Verdict cases[] = {
      // After losing round 1, a lead card below an Ace refuses whatever else it holds.
      {{{70, 0, 13, 0}, {0, 4, 5, 0}, 2, RoundResult::South}, false},
      // With an Ace or better to lead, the comparison decides: false unless round 2 was won.
      {{{20, 0, 14, 0}, {0, 4, 5, 0}, 2, RoundResult::South}, false},
      {{{20, 0, 0, 0}, {0, 4, 0, 0}, 3, RoundResult::South, RoundResult::North}, true},
      {{{30, 20, 6, 0}, {20, 14, 7, 0}}, true},
      {{{70, 5, 4, 0}, {30, 20, 14, 0}}, false},
      // At 11 points: two manilhas or all above an Ace, else the comparison.
      {{{20, 30, 14, 0}, {30, 20, 14, 0}, 1, RoundResult::Open, RoundResult::Open, 11, 5}, true},
      {{{5, 4, 6, 0}, {30, 20, 14, 0}, 1, RoundResult::Open, RoundResult::Open, 11, 5}, false},
      {{{20, 30, 40, 0}, {30, 20, 14, 0}, 1, RoundResult::Open, RoundResult::Open, 11, 5}, true},
  };
  for (const Verdict& c : cases) {
    EXPECT_EQ(TrucoJudgement(TableWith(c.hands), true), c.expected) << Describe(c.hands);
  }
}

TEST(Judgement, NoveJudgement) {
  const Verdict cases[] = {
      {{{70, 5, 0, 0}, {}, 2, RoundResult::North, RoundResult::Open, 2, 9},
       true},                        // the Gato and round 1
      {{{70, 40, 4, 0}, {}}, true},  // two manilhas with the Gato
      {{{30, 13, 20, 0}, {}, 1, RoundResult::Open, RoundResult::Open, 8, 4},
       false},  // a King in hand
      {{{30, 14, 20, 0}, {}, 1, RoundResult::Open, RoundResult::Open, 8, 4}, true},
      {{{30, 14, 20, 0}, {}, 1, RoundResult::Open, RoundResult::Open, 8, 6}, false},
      {{{30, 14, 20, 0}, {}, 1, RoundResult::Open, RoundResult::Open, 11, 2}, false},
  };
  for (const Verdict& c : cases)
    EXPECT_EQ(NoveJudgement(TableWith(c.hands)), c.expected) << Describe(c.hands);
}

TEST(Judgement, OutranksPlayerByPlacesAndFirstRound) {
  const Verdict cases[] = {
      {{{70, 5, 4, 0}, {30, 20, 14, 0}}, false},  // one place of four
      {{{30, 20, 6, 0}, {20, 14, 7, 0}}, true},   // two places
      {{{70, 5, 4, 0}, {30, 20, 14, 0}, 2, RoundResult::North}, true},
      {{{30, 20, 6, 0}, {20, 14, 7, 0}, 2, RoundResult::Tie}, false},  // a tied first round
      {{{0, 0, 0, 0}, {0, 0, 0, 0}, 2, RoundResult::North}, false},    // empty places do not count
  };
  for (const Verdict& c : cases)
    EXPECT_EQ(OutranksPlayer(TableWith(c.hands)), c.expected) << Describe(c.hands);
}

}  // namespace
}  // namespace zimbral
