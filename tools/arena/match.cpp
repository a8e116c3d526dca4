// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "match.h"

#include <chrono>

#include "game/referee.h"

namespace zimbral {
namespace {

// Notes the scores as each hand is dealt.
class HandDeals final : public EventSink {
 public:
  void Happened(const Event& event, const Table& table) override {
    if (event.kind == EventKind::HandDealt) scores.push_back(table.State().score);
  }
  std::vector<PerSeat<int>> scores;
};

// Far more steps than any game takes.
constexpr int kMostSteps = 100000;

// A player whose decisions are timed and mixed into a digest.
class TimedPlayer final : public Player {
 public:
  TimedPlayer(Player& player, DecisionTimes& times, std::uint64_t& digest)
      : player_(player), times_(times), digest_(digest) {}
  Action Decide(const Table& table) override {
    const auto begin = std::chrono::steady_clock::now();
    const Action action = player_.Decide(table);
    const std::chrono::duration<float, std::micro> took =
        std::chrono::steady_clock::now() - begin;
    times_.push_back(took.count());
    Mix(action);
    return action;
  }

 private:
  // The number of each kind of action as the digests were first taken,
  // when the table's own commands still counted among the actions; and the
  // 1 a field that was always 1 then held.
  static std::uint64_t DigestCode(ActionKind kind) {
    const auto code = static_cast<std::uint64_t>(kind);
    return kind >= ActionKind::Close ? code + 4 : code;
  }
  void Mix(Action action) {
    const std::uint64_t value =
        DigestCode(action.kind) << 16 | std::uint64_t(action.index) << 8 | 1u;
    digest_ = (digest_ ^ value) * 0x100000001b3ULL;
  }

  Player& player_;
  DecisionTimes& times_;
  std::uint64_t& digest_;
};

}  // namespace

Seating SeatingOf(long game, bool fresh_deals) {
  const long pair = game / 2;
  return {static_cast<int>(game % 2), pair % 2 == 0 ? Seat::South : Seat::North,
          fresh_deals ? game : pair};
}

GameResult PlayGame(Player& computer, Player& player, DealSource& deals,
                    PerSeat<DecisionTimes*> times, GameStart start) {
  Table table;
  HandDeals count;
  table.Apply(Action::Of(ActionKind::Start), deals, count);
  if (start.score != PerSeat<int>{}) {
    table.MutableState().score = start.score;
    count.scores.clear();
    table.RunStep(RuleStep::DealNewHand, 0, 0, deals, count);
  }
  // The rules have the player lead the first hand of the program; the
  // computer leads it as it leads any later hand.
  if (start.first_lead == Seat::North) table.RunStep(RuleStep::NorthTurn, 1, 0, deals, count);
  GameResult result = PlayOn(std::move(table), computer, player, deals, times);
  result.score_at_deal.insert(result.score_at_deal.begin(), count.scores.begin(),
                              count.scores.end());
  result.hands = static_cast<int>(result.score_at_deal.size());
  return result;
}

GameResult PlayOn(Table table, Player& computer, Player& player, DealSource& deals,
                  PerSeat<DecisionTimes*> times) {
  HandDeals count;
  GameResult result;
  TimedPlayer timed_computer(computer, *times[Seat::North], result.decisions);
  TimedPlayer timed_player(player, *times[Seat::South], result.decisions);
  Referee referee;
  referee.Sit(Seat::North, &timed_computer);
  referee.Sit(Seat::South, &timed_player);
  for (int step = 0; table.Pending().kind != DecisionKind::PlayAgain; ++step) {
    if (step == kMostSteps || !referee.Step(table, deals, count) || referee.Replaced() > 0) {
      result.broken = true;
      break;
    }
  }
  result.score = table.State().score;
  result.hands = static_cast<int>(count.scores.size());
  result.score_at_deal = std::move(count.scores);
  return result;
}

}  // namespace zimbral
