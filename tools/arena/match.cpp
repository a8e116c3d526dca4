// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "match.h"

#include <chrono>

namespace zimbral {
namespace {

// Notes the scores as each hand is dealt.
class HandDeals final : public EventSink {
 public:
  void Happened(const Event& event, const Table& table) override {
    if (event.kind == EventKind::HandDealt) scores.push_back(table.State().score);
  }
  std::vector<PerSide<int>> scores;
};

// Far more steps than any game takes.
constexpr int kMostSteps = 100000;

template <typename Decide>
Action Timed(Decide&& decide, DecisionTimes& times) {
  const auto begin = std::chrono::steady_clock::now();
  const Action action = decide();
  const std::chrono::duration<float, std::micro> took = std::chrono::steady_clock::now() - begin;
  times.push_back(took.count());
  return action;
}

void Mix(std::uint64_t& digest, Action action) {
  const std::uint64_t value = std::uint64_t(action.kind) << 16 | std::uint64_t(action.index) << 8 |
                              std::uint64_t(action.side);
  digest = (digest ^ value) * 0x100000001b3ULL;
}

}  // namespace

Seating SeatingOf(long game, bool fresh_deals) {
  const long pair = game / 2;
  return {static_cast<int>(game % 2), pair % 2 == 0 ? Side::User : Side::Computer,
          fresh_deals ? game : pair};
}

GameResult PlayGame(Contender& computer, Contender& player, DealSource& deals,
                    PerSide<DecisionTimes*> times, GameStart start) {
  Table table;
  HandDeals count;
  table.Apply(Action::Of(ActionKind::Start), deals, count);
  if (start.score != PerSide<int>{}) {
    table.MutableState().score = start.score;
    count.scores.clear();
    table.RunStep(RuleStep::DealNewHand, 0, 0, deals, count);
  }
  // The rules have the player lead the first hand of the program; the
  // computer leads it as it leads any later hand.
  if (start.first_lead == Side::Computer) table.RunStep(RuleStep::ComputerTurn, 1, 0, deals, count);
  GameResult result = PlayOn(std::move(table), computer, player, deals, times);
  result.score_at_deal.insert(result.score_at_deal.begin(), count.scores.begin(), count.scores.end());
  result.hands = static_cast<int>(result.score_at_deal.size());
  return result;
}

GameResult PlayOn(Table table, Contender& computer, Contender& player, DealSource& deals,
                  PerSide<DecisionTimes*> times) {
  HandDeals count;
  GameResult result;
  for (int step = 0; table.Pending().kind != DecisionKind::PlayAgain; ++step) {
    const bool computer_decides = table.Pending().ForComputer();
    const Action action =
        computer_decides
            ? Timed([&] { return computer.AsComputer().Decide(table); }, *times[Side::Computer])
            : Timed([&] { return player.AsPlayer().Decide(table); }, *times[Side::User]);
    if (step == kMostSteps || !table.Apply(action, deals, count)) {
      result.broken = true;
      break;
    }
    Mix(result.decisions, action);
  }
  result.score = table.State().score;
  result.hands = static_cast<int>(count.scores.size());
  result.score_at_deal = std::move(count.scores);
  return result;
}

}  // namespace zimbral
