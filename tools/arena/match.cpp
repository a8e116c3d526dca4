// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "match.h"

#include <chrono>

#include "game/referee.h"

namespace zimbral {
namespace {

// Counts the hands dealt.
class HandCount final : public EventSink {
 public:
  void Happened(const Event& event, const Table&) override {
    if (event.kind == EventKind::HandDealt) ++hands;
  }
  int hands = 0;
};

// Far more steps than any game takes.
constexpr int kMostSteps = 100000;

// A player whose decisions are timed.
class TimedPlayer final : public Player {
 public:
  TimedPlayer(Player& player, DecisionTimes& times) : player_(player), times_(times) {}
  Action Decide(const Table& table) override {
    const auto begin = std::chrono::steady_clock::now();
    const Action action = player_.Decide(table);
    const std::chrono::duration<float, std::micro> took =
        std::chrono::steady_clock::now() - begin;
    times_.push_back(took.count());
    return action;
  }

 private:
  Player& player_;
  DecisionTimes& times_;
};

}  // namespace

GameResult PlayGame(Player& computer, Player& player, DealSource& deals,
                    PerSeat<DecisionTimes*> times) {
  Table table;
  HandCount count;
  GameResult result;
  TimedPlayer timed_computer(computer, *times[Seat::North]);
  TimedPlayer timed_player(player, *times[Seat::South]);
  Referee referee;
  referee.Sit(Seat::North, &timed_computer);
  referee.Sit(Seat::South, &timed_player);
  table.Apply(Action::Of(ActionKind::Start), deals, count);
  for (int step = 0; table.Pending().kind != DecisionKind::PlayAgain; ++step) {
    if (step == kMostSteps || !referee.Step(table, deals, count) || referee.Replaced() > 0) {
      result.broken = true;
      break;
    }
  }
  result.score = table.State().score;
  result.hands = count.hands;
  return result;
}

}  // namespace zimbral
