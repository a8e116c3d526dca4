// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Positions where one answer loses games that the others keep, judged by
// playing each answer on to the end of the game many times over, the other
// side's hidden cards drawn afresh each time among the hands it may hold:
// Difícil, having played the other side for a while, never gives it, and
// the answer it gives does win more.
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "computer/call_reading.h"
#include "computer/fair_view.h"
#include "computer/hidden_guess.h"
#include "match.h"

namespace zimbral {
namespace {

// The table at the start of a hand dealt `deal` at the scores given, the
// player to lead.
Table HandAtScores(Deal deal, int computer, int player) {
  SameDeal dealt(deal);
  NoEvents events;
  Table table;
  table.Apply(Action::Of(ActionKind::Start), dealt, events);
  table.MutableState().score[Seat::North] = computer;
  table.MutableState().score[Seat::South] = player;
  table.RunStep(RuleStep::DealNewHand, 0, 0, dealt, events);
  return table;
}

Card C(Rank rank, Suit suit) { return Card{rank, suit}; }
constexpr Rank kKing = 13;
constexpr Rank kQueen = 12;

struct Position {
  const char* name;
  Seat seat;             // Difícil's
  const char* opponent;  // as the arena names it
  std::function<Table()> table;
  Action worse;  // the answer that loses games
};

std::vector<Position> Positions() {
  using enum Suit;
  const Action accept = Action::Of(ActionKind::Accept);
  const Action refuse = Action::Of(ActionKind::Refuse);
  return {
      {"at 11-8 with 5, 4 and 6, vira King: leave the hand", Seat::North, "heuristic",
       [] {
         Table table = HandAtScores({{C(7, Spades), C(kQueen, Hearts), C(2, Clubs)},
                                     {C(5, Diamonds), C(4, Clubs), C(6, Hearts)},
                                     C(kKing, Diamonds)},
                                    11, 8);
         NoEvents events;
         SameDeal none({});
         table.RunStep(RuleStep::NorthTurn, 1, 0, none, events);
         return table;
       },
       accept},
      {"at 10-8 with 4, 5 and 6, vira Queen: refuse the heuristic's truco", Seat::North,
       "heuristic",
       [] {
         Table table = HandAtScores({{C(7, Spades), C(kKing, Hearts), C(2, Clubs)},
                                     {C(4, Hearts), C(5, Clubs), C(6, Spades)},
                                     C(kQueen, Diamonds)},
                                    10, 8);
         NoEvents events;
         SameDeal none({});
         table.Apply(Action::Of(ActionKind::CallTruco), none, events);
         return table;
       },
       accept},
      {"at 9-10 with King, 3 and 4, vira King: accept random play's truco", Seat::South, "random",
       [] {
         Table table = HandAtScores({{C(kKing, Hearts), C(3, Diamonds), C(4, Hearts)},
                                     {C(7, Spades), C(kQueen, Hearts), C(2, Clubs)},
                                     C(kKing, Diamonds)},
                                    10, 9);
         NoEvents events;
         SameDeal none({});
         table.RunStep(RuleStep::NorthTurn, 1, 0, none, events);
         table.Apply(Action::Of(ActionKind::Raise), none, events);
         return table;
       },
       refuse},
  };
}

// The position with the other side's hidden cards drawn afresh, among the
// hands it would make the call it made with when it plays by its cards.
Table Redrawn(const Table& table, Seat seat, bool backs_calls, std::mt19937_64& engine) {
  const FairView view(table, seat);
  const std::optional<Call> call = view.HighestCallBy(view.Other());
  for (;;) {
    const Guess guess = DrawHidden(view.Unseen(), view.Hidden().size(), engine);
    Table drawn = view.WithUnseen({guess.data(), view.Hidden().size()});
    if (!backs_calls || !call || BacksCall(drawn, view, *call)) return drawn;
  }
}

// Difícil's share of games won from the position after `answer`.
double WinsAfter(const Position& p, Player& dificil, Player& opponent, Action answer) {
  constexpr int kGames = 200;
  std::mt19937_64 engine(17);
  SeededRandom random([] { return 0u; });
  RandomDeals deals(random);
  NoEvents events;
  DecisionTimes untimed;
  const bool backs_calls = std::string_view(p.opponent) != "random";
  int won = 0;
  for (int g = 0; g < kGames; ++g) {
    random.Seed(static_cast<std::uint32_t>(g));
    Table table = Redrawn(p.table(), p.seat, backs_calls, engine);
    table.Apply(answer, deals, events);
    untimed.clear();
    Player& computer = p.seat == Seat::North ? dificil : opponent;
    Player& player = p.seat == Seat::North ? opponent : dificil;
    const GameResult result =
        PlayOn(std::move(table), computer, player, deals, {&untimed, &untimed});
    won += !result.broken && result.score[p.seat] > 11;
  }
  return static_cast<double>(won) / kGames;
}

// Difícil meets the other side for some games first, to learn what its
// calls tell.
void GetToKnow(Player& dificil, Player& opponent) {
  SeededRandom random([] { return 0u; });
  RandomDeals deals(random);
  DecisionTimes untimed;
  for (long g = 0; g < 30; ++g) {
    const Seating seating = SeatingOf(g, false);
    random.Seed(static_cast<std::uint32_t>(500 + seating.deals));
    untimed.clear();
    if (seating.at_computer == 0) {
      PlayGame(dificil, opponent, deals, {&untimed, &untimed}, {seating.first_lead});
    } else {
      PlayGame(opponent, dificil, deals, {&untimed, &untimed}, {seating.first_lead});
    }
  }
}

TEST(DificilChoices, NeverGivesTheAnswerThatLosesGames) {
  for (const Position& p : Positions()) {
    std::unique_ptr<Player> dificil = ContenderNamed("dificil", 11);
    std::unique_ptr<Player> opponent = ContenderNamed(p.opponent, 12);
    GetToKnow(*dificil, *opponent);
    const Table table = p.table();
    ASSERT_TRUE(table.IsLegal(p.worse)) << p.name;
    const Action decided = dificil->Decide(table);
    EXPECT_NE(decided, p.worse) << p.name;
    const double given = WinsAfter(p, *dificil, *opponent, decided);
    const double worse = WinsAfter(p, *dificil, *opponent, p.worse);
    EXPECT_GT(given, worse + 0.05) << p.name << ": the answer " << int(decided.kind);
  }
}

}  // namespace
}  // namespace zimbral
