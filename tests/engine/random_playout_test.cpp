// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Thousands of whole games against a player who picks at random among the
// actions the table holds open (Esc and closing now and then among them),
// with the table's invariants checked after every step.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <random>
#include <set>
#include <vector>

#include "computer/normal_computer.h"
#include "game/referee.h"
#include "game/table.h"

namespace zimbral {
namespace {

// Counts what a step shows and checks every deal.
class CountingEvents final : public EventSink {
 public:
  void Happened(const Event& event, const Table& table) override {
    switch (event.kind) {
      case EventKind::HandDealt: CheckDeal(table.State()); break;
      case EventKind::MessageShown:
        ++shown_in_step;
        if (event.message.id == MessageId::Points) Announced(event.message);
        break;
      case EventKind::DialogOpened:
        ++shown_in_step;
        if (event.dialog == DialogId::PlayAgain) ++games_ended;
        if (event.dialog <= DialogId::Nove) ++raise_dialogs;
        break;
      case EventKind::ProgramEnds: ++end_requests; break;
      default: break;
    }
  }

  PerSeat<int> announced{};  // the points announced in the step, per side
  int shown_in_step = 0;
  int games_ended = 0;
  long long deals = 0;
  int raise_dialogs = 0;
  int end_requests = 0;

 private:
  void CheckDeal(const TableState& s) {
    ++deals;
    std::vector<Card> cards{s.vira};
    for (Seat side : kSeats) {
      for (const HandCard& card : s.hands[side]) cards.push_back(card.card);
    }
    std::set<std::pair<int, int>> seen;
    for (Card card : cards) {
      EXPECT_FALSE(NeverDealt(card.rank)) << FaceName(card);
      EXPECT_TRUE(seen.insert({card.rank, static_cast<int>(card.suit)}).second)
          << "dealt twice: " << FaceName(card);
    }
  }
  void Announced(const Message& message) {
    const int points = message.number;
    EXPECT_TRUE(points == 1 || points == 3 || points == 6 || points == 9 || points == 12) << points;
    announced[message.side] += points;
  }
};

void CheckTable(const Table& table) {
  const TableState& s = table.State();
  for (int k = 1; k <= 3; ++k) {
    const HandCard& card = s.HandAt(Seat::North, k);
    EXPECT_EQ(card.held, card.strength != 0) << "card " << k;
  }
  EXPECT_GE(s.round_number, 1);
  EXPECT_LE(s.round_number, 3);
  EXPECT_FALSE(s.stake.offered == Call::Doze && s.stake.south_may_call);
  if (s.quit_requested) {
    EXPECT_EQ(table.Pending().kind, DecisionKind::Over);
    return;
  }
  EXPECT_EQ(table.Pending().kind, DecisionKind::SouthTurn);
  EXPECT_EQ(s.score_shown[Seat::North], s.score[Seat::North]);
  EXPECT_EQ(s.score_shown[Seat::South], s.score[Seat::South]);
  EXPECT_LE(s.score[Seat::North], 11);
  EXPECT_LE(s.score[Seat::South], 11);
  // It is the player's move: a card to play, and the computer's lead card
  // on the table when it led the round.
  EXPECT_TRUE(s.HoldsAny(Seat::South));
  if (s.north_led_round) {
    EXPECT_TRUE(s.CurrentRound().played[Seat::North]);
    EXPECT_GT(s.table_strength[Seat::North], 0);
    EXPECT_FALSE(s.CurrentRound().played[Seat::South]);
  }
}

// One of the open actions; ending the program only seldom.
Action RandomOpenAction(const Table& table, std::mt19937& chance) {
  ActionList open;
  table.LegalActions(open);
  const auto any = [&] {
    return open[std::uniform_int_distribution<std::size_t>(0, open.size() - 1)(chance)];
  };
  Action action = any();
  for (int again = 0; again < 3; ++again) {
    const bool ends = action.kind == ActionKind::Close || action.kind == ActionKind::Quit;
    if (!ends || chance() % 20 == 0) break;
    action = any();
  }
  return action;
}

// Whether the playout has played enough: 3000 games, or as many hands as
// ZIMBRAL_PLAYOUT_HANDS asks for (scripts/long-playout.sh plays millions).
bool PlayedEnough(int games, long long hands) {
  static const char* const wanted_hands = std::getenv("ZIMBRAL_PLAYOUT_HANDS");
  // The wanted hands replace the limit on games. The count is looked at between programs, so a run
  // can go past it.
  if (wanted_hands) return hands >= std::atoll(wanted_hands);
  return games >= 3000;
}

TEST(RandomPlayout, ThousandsOfGamesKeepTheTableSound) {
  std::mt19937 chance(4242);
  CountingEvents events;
  NormalComputer computer;
  int programs = 0;
  for (std::uint32_t seed = 1; !PlayedEnough(events.games_ended, events.deals); ++seed) {
    ++programs;
    SeededRandom random([seed] { return seed; });
    RandomDeals deals(random);
    Table table;
    Referee referee;
    referee.Sit(Seat::North, &computer);
    referee.Act(table, Action::Of(ActionKind::Start), deals, events);
    CheckTable(table);
    for (int step = 0; step < 5000 && table.Pending().kind != DecisionKind::Over; ++step) {
      const PerSeat<int> before = table.State().score;
      const int ended_before = events.games_ended;
      events.announced = {};
      events.shown_in_step = 0;
      // The player acts, and answers every dialog, until back at the table.
      do {
        const Action action = RandomOpenAction(table, chance);
        ASSERT_TRUE(referee.Act(table, action, deals, events));
      } while (table.Pending().InDialog());
      ASSERT_LT(events.shown_in_step, 100) << "a step that does not end";
      CheckTable(table);
      if (events.games_ended == ended_before && !table.State().quit_requested) {
        // Within a game scores only grow, by exactly what was announced.
        for (Seat side : kSeats) {
          EXPECT_EQ(table.State().score[side] - before[side], events.announced[side]);
        }
      }
      if (::testing::Test::HasFailure()) return;
    }
  }
  EXPECT_GT(events.raise_dialogs, 1000);
  EXPECT_GT(events.end_requests, 10);
  std::cout << events.games_ended << " games in " << programs << " runs, " << events.deals
            << " deals, " << events.raise_dialogs << " raise dialogs\n";
}

}  // namespace
}  // namespace zimbral
