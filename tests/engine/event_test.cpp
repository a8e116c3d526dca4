// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The events say what the windows need without looking back at an older
// table: the slot a card left, who led and who took each round (a tied
// round 1 passes the lead of round 2 to the player), the call answered, who
// made it and how, and the decision a dialog asks.
#include <gtest/gtest.h>

#include "computer/random_computer.h"
#include "game/referee.h"
#include "game/table.h"

namespace zimbral {
namespace {

// Checks each event against the table right after it.
class EventsAgainstTable final : public EventSink {
 public:
  void Happened(const Event& event, const Table& table) override {
    const TableState& s = table.State();
    switch (event.kind) {
      case EventKind::HandDealt: first_in_round_ = {}; break;
      case EventKind::CardPlayed: {
        ASSERT_GE(event.slot, 1);
        ASSERT_LE(event.slot, 3);
        const HandCard& left = s.HandAt(event.side, event.slot);
        EXPECT_EQ(left.card, event.card);
        EXPECT_FALSE(left.held);
        EXPECT_EQ(s.RoundAt(event.round).card[event.side], event.card);
        auto& first = first_in_round_[event.round - 1u];
        if (!first) first = event.side;
        break;
      }
      case EventKind::RoundsMarked: {
        ASSERT_TRUE(first_in_round_[event.round - 1u].has_value());
        EXPECT_EQ(event.leader, *first_in_round_[event.round - 1u]) << "round " << int(event.round);
        EXPECT_EQ(event.winner, s.RoundAt(event.round).result);
        if (event.round == 2 && s.RoundAt(1).result == RoundResult::Tie && s.north_led_hand) {
          ++ties_after_computer_lead;
          EXPECT_EQ(event.leader, Seat::South);
        }
        break;
      }
      case EventKind::StakeChanged: {
        const CallState state = s.stake[event.call];
        if (event.side == Seat::South) {
          EXPECT_EQ(state, event.answer == CallAnswer::Accepted ? CallState::NorthAccepted
                                                                : CallState::Open);
        } else if (event.answer == CallAnswer::Accepted) {
          EXPECT_EQ(state, CallState::SouthAccepted);
        } else if (event.answer == CallAnswer::Raised) {
          EXPECT_EQ(s.stake[NextCall(event.call)], CallState::RaisedBySouth);
        }
        ++answers[static_cast<int>(event.answer)];
        break;
      }
      case EventKind::DialogOpened:
        if (!event.unseen) dialog_asks_ = event.decision;
        break;
      default: break;
    }
  }

  // After a step: the dialog it opened last is what the table asks.
  void StepEnded(const Table& table) {
    if (dialog_asks_) EXPECT_EQ(*dialog_asks_, table.Pending());
    dialog_asks_.reset();
  }

  int ties_after_computer_lead = 0;
  std::array<int, 3> answers{};

 private:
  std::array<std::optional<Seat>, 3> first_in_round_{};
  std::optional<Decision> dialog_asks_;
};

TEST(Events, TellTheSlotTheLeadTheWinnerTheCallAndTheDialogsQuestion) {
  SeededRandom random([] { return 0u; });
  random.Seed(21);
  RandomDeals deals(random);
  RandomComputer computer(1);
  RandomComputer player(2);
  EventsAgainstTable events;
  Referee referee;
  referee.Sit(Seat::North, &computer);
  Table table;
  ASSERT_TRUE(table.Apply(Action::Of(ActionKind::Start), deals, events));
  for (int step = 0; step < 20000; ++step) {
    ASSERT_TRUE(referee.Act(table, player.Decide(table), deals, events));
    events.StepEnded(table);
    if (::testing::Test::HasFailure()) return;
  }
  EXPECT_GT(events.ties_after_computer_lead, 0);
  for (int answered : events.answers) EXPECT_GT(answered, 0);
}

}  // namespace
}  // namespace zimbral
