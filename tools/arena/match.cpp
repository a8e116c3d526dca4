// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "match.h"

#include <chrono>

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
                    PerSide<DecisionTimes*> times, Side first_lead) {
  Table table;
  HandCount count;
  GameResult result;
  table.Apply(Action::Of(ActionKind::Start), deals, count);
  // The rules have the player lead the first hand of the program; the
  // computer leads it as it leads any later hand.
  if (first_lead == Side::Computer) table.RunStep(RuleStep::ComputerTurn, 1, 0, deals, count);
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
  result.hands = count.hands;
  return result;
}

}  // namespace zimbral
