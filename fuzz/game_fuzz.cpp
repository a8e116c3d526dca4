// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Any bytes as a game: the bytes deal the cards and choose every action of
// the player's, at the table and in the dialogs, among all actions there are,
// open now or not, and answer for the computer too, open or not, through the
// referee. A closed action must change nothing; after every step the table
// must still be sound; a fault aborts with what was broken.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <string_view>

#include "computer/normal_computer.h"
#include "game/deal_source.h"
#include "game/referee.h"
#include "game/table.h"

namespace zimbral {
namespace {

// libFuzzer takes the abort as a crash and saves the input that led to it.
[[noreturn]] void Broken(const std::string& what) {
  std::fprintf(stderr, "broken: %s\n", what.c_str());
  std::abort();
}

void Require(bool holds, const std::string& what) {
  if (!holds) Broken(what);
}

// Deals from the bytes while they last, then from a generator, so that a
// deal that draws again (an 8, 9 or 10, a card dealt twice) always ends.
class BytesRandom final : public RandomSource {
 public:
  explicit BytesRandom(FuzzedDataProvider& bytes) : bytes_(bytes) {}
  // Returns 0 to count - 1, so count must be at least 1.
  int Below(int count) override {
    if (bytes_.remaining_bytes() > 0) return bytes_.ConsumeIntegralInRange(0, count - 1);
    return std::uniform_int_distribution<int>(0, count - 1)(fallback_);
  }
  // Left empty so that the clock never enters a run: the same input must replay the same game.
  void SeedFromClock() override {}

 private:
  FuzzedDataProvider& bytes_;
  // The fixed seed keeps the deals repeatable after the bytes have run out.
  std::mt19937 fallback_{1};
};

// Watches what the rules tell for the invariants.
class CheckedEvents final : public EventSink {
 public:
  void Happened(const Event& event, const Table& table) override {
    const TableState& s = table.State();
    switch (event.kind) {
      case EventKind::MessageShown:
        Shown();
        if (event.message.id == MessageId::Points) {
          const int points = event.message.number;
          Require(points == 1 || points == 3 || points == 6 || points == 9 || points == 12,
                  "points announced: " + std::to_string(points));
          announced[event.message.side] += points;
        }
        break;
      case EventKind::DialogOpened:
        Shown();
        if (event.dialog == DialogId::PlayAgain) {
          Require(s.score[Seat::North] >= 12 || s.score[Seat::South] >= 12,
                  "play again asked below 12 points");
          new_game_pending = true;
          ++games_ended_in_step;
        }
        break;
      case EventKind::HandDealt: CheckDeal(s); break;
      default: break;
    }
  }

  void StartStep() {
    announced = {};
    shown_in_step = games_ended_in_step = 0;
  }

  PerSeat<int> announced{};
  int shown_in_step = 0;
  int games_ended_in_step = 0;
  bool new_game_pending = false;

 private:
  void Shown() { Require(++shown_in_step < 200, "a step that does not end"); }
  void CheckDeal(const TableState& s) {
    std::set<std::pair<int, int>> seen;
    for (Seat side : kSeats) {
      for (const HandCard& held : s.hands[side]) CheckDealt(held.card, seen);
    }
    CheckDealt(s.vira, seen);
    if (new_game_pending && !s.quit_requested) {
      Require(s.score[Seat::North] == 0 && s.score[Seat::South] == 0,
              "a new game that does not start at 0 to 0");
    }
    new_game_pending = false;
  }
  static void CheckDealt(Card card, std::set<std::pair<int, int>>& seen) {
    const std::string name = FaceName(card);
    Require(card.rank >= 1 && card.rank <= 13, "a card of rank " + std::to_string(card.rank));
    Require(!NeverDealt(card.rank), "dealt " + name);
    Require(seen.insert({card.rank, static_cast<int>(card.suit)}).second, "dealt twice: " + name);
  }
};

// Any action at all, chosen by the bytes: any kind, any card.
Action AnyAction(FuzzedDataProvider& bytes) {
  Action action;
  action.kind =
      static_cast<ActionKind>(bytes.ConsumeIntegralInRange(0, static_cast<int>(ActionKind::Quit)));
  action.index = bytes.ConsumeIntegralInRange<std::uint8_t>(0, 4);
  return action;
}

// The computer's seat: the bytes answer for it with any action at all, or
// leave the decision to the computer.
class BytesOrComputer final : public Player {
 public:
  explicit BytesOrComputer(FuzzedDataProvider& bytes) : bytes_(bytes) {}
  Action Decide(const Table& table) override {
    if (bytes_.remaining_bytes() > 0 && bytes_.ConsumeBool()) return AnyAction(bytes_);
    return computer_.Decide(table);
  }

 private:
  FuzzedDataProvider& bytes_;
  NormalComputer computer_;
};

// A closed action changes nothing: the same table, waiting for the same.
bool SameTable(const Table& a, const Table& b) {
  return a.State() == b.State() && a.Pending().kind == b.Pending().kind;
}

// What must hold whenever the player is back at the table.
void CheckTable(const Table& table) {
  const TableState& s = table.State();
  for (int k = 1; k <= 3; ++k) {
    const HandCard& computer = s.HandAt(Seat::North, k);
    Require(computer.held == (computer.strength != 0),
            "computer card " + std::to_string(k) + " held without strength or the reverse");
  }
  Require(s.round_number >= 1 && s.round_number <= 3, "round " + std::to_string(s.round_number));
  if (s.quit_requested) {
    Require(table.Pending().kind == DecisionKind::Over, "the program ends with a step waiting");
    return;
  }
  Require(table.Pending().kind == DecisionKind::SouthTurn, "back at the table, yet waiting");
  for (Seat side : kSeats) {
    Require(s.score[side] >= 0 && s.score[side] <= 11,
            "a score of " + std::to_string(s.score[side]));
    Require(s.score_shown[side] == s.score[side], "a score label behind its score");
  }
  Require(s.HoldsAny(Seat::South), "the user holds no card");
  if (s.north_led_round) {
    Require(s.CurrentRound().played[Seat::North] && s.table_strength[Seat::North] > 0,
            "the computer led a round without a card on the table");
    Require(!s.CurrentRound().played[Seat::South], "the user's answer already on the table");
  }
}

}  // namespace
}  // namespace zimbral

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zimbral;
  FuzzedDataProvider bytes(data, size);
  CheckedEvents events;
  BytesRandom random(bytes);
  RandomDeals deals(random);
  BytesOrComputer computer(bytes);
  std::ostream unheard(nullptr);  // the referee's word on answers not open
  Referee referee(unheard);
  referee.Sit(Seat::North, &computer);
  Table table;
  referee.Act(table, Action::Of(ActionKind::Start), deals, events);
  CheckTable(table);
  for (int step = 0;
       step < 1000 && bytes.remaining_bytes() > 0 && table.Pending().kind != DecisionKind::Over;
       ++step) {
    const PerSeat<int> before = table.State().score;
    events.StartStep();
    // The player acts, and answers every dialog, until back at the table.
    do {
      const Table untouched = table;
      if (!referee.Act(table, AnyAction(bytes), deals, events)) {
        Require(SameTable(table, untouched), "a closed action changed the table");
      }
    } while (bytes.remaining_bytes() > 0 && table.Pending().InDialog());
    if (table.Pending().InDialog()) break;
    CheckTable(table);
    // Within a game, scores grow by exactly what was announced.
    if (events.games_ended_in_step == 0 && !table.State().quit_requested) {
      for (Seat side : kSeats) {
        Require(table.State().score[side] - before[side] == events.announced[side],
                "a score grew by other than its announced points");
      }
    }
  }
  return 0;
}
