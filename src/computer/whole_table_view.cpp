// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "computer/whole_table_view.h"

namespace zimbral {
namespace {

// Gives the seat that must act a table on which its own side reads as North. For North that is the
// table's state itself; for South it is a copy with hands, scores and rounds swapped and the lead
// flags worked out anew.
RoundResult Across(RoundResult result) {
  switch (result) {
    case RoundResult::North: return RoundResult::South;
    case RoundResult::South: return RoundResult::North;
    default: return result;
  }
}

template <typename T>
PerSeat<T> Across(const PerSeat<T>& values) {
  PerSeat<T> turned;
  for (Seat side : kSeats) turned[Opposite(side)] = values[side];
  return turned;
}

// The table with the sides swapped, as the computer's rules read it.
TableState TurnedRound(const TableState& s) {
  // What is not swapped below, the stake among it, stays as the table holds it.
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
  // The turned North is the player, who leads while the computer's strength on the table is still
  // 0.
  turned.north_led_round = s.table_strength[Seat::North] == 0;
  turned.north_led_hand = !s.north_led_hand;
  return turned;
}

}  // namespace

WholeTableView::WholeTableView(const Table& table)
    : table_(table),
      seat_(table.Pending().ToAct()),
      pending_(table.Pending()),
      from_seat_(&table.State()) {
  if (seat_ == Seat::North) return;
  turned_ = TurnedRound(table.State());
  from_seat_ = &*turned_;
}

}  // namespace zimbral
