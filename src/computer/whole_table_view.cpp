// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "computer/whole_table_view.h"

namespace zimbral {
namespace {

RoundResult Across(RoundResult result) {
  switch (result) {
    case RoundResult::Computer: return RoundResult::User;
    case RoundResult::User: return RoundResult::Computer;
    default: return result;
  }
}

template <typename T>
PerSide<T> Across(const PerSide<T>& values) {
  PerSide<T> turned;
  for (Side side : kSides) turned[Opposite(side)] = values[side];
  return turned;
}

// The table with the sides swapped, as the computer's rules read it.
TableState TurnedRound(const TableState& s) {
  TableState turned = s;
  turned.hands = Across(s.hands);
  turned.table_strength = Across(s.table_strength);
  turned.score = Across(s.score);
  turned.score_shown = Across(s.score_shown);
  for (std::size_t r = 0; r < s.rounds.size(); ++r) {
    Round& round = turned.rounds[r];
    round.card = Across(s.rounds[r].card);
    round.played = Across(s.rounds[r].played);
    round.marked = Across(s.rounds[r].marked);
    round.result = Across(s.rounds[r].result);
  }
  turned.computer_led_round = s.table_strength[Side::Computer] == 0;
  turned.computer_led_hand = !s.computer_led_hand;
  return turned;
}

}  // namespace

WholeTableView::WholeTableView(const Table& table)
    : table_(table),
      seat_(table.Pending().ToAct()),
      pending_(table.Pending()),
      from_seat_(&table.State()) {
  if (seat_ == Side::Computer) return;
  turned_ = TurnedRound(table.State());
  from_seat_ = &*turned_;
}

}  // namespace zimbral
