// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The table as "Normal" reads it from its seat: the whole table, the other
// side's hand included, as the game's own computer has always read it. From
// the player's seat the table is turned round, so that the seat's side reads
// as the computer's and the same judgement applies. Fair players read a
// FairView instead, which holds only what their seat may know.
#pragma once

#include <optional>

#include "game/table.h"

namespace zimbral {

class WholeTableView {
 public:
  // The view of the seat that must act at the decision `table` waits for.
  explicit WholeTableView(const Table& table);
  WholeTableView(const WholeTableView&) = delete;
  WholeTableView& operator=(const WholeTableView&) = delete;

  Seat OwnSeat() const { return seat_; }
  const Table& Rules() const { return table_; }
  const Decision& Pending() const { return pending_; }
  // The whole table, the seat's side reading as the computer's.
  const TableState& FromSeat() const { return *from_seat_; }

 private:
  const Table& table_;
  Seat seat_;
  Decision pending_;
  std::optional<TableState> turned_;  // from the player's seat
  const TableState* from_seat_;
};

}  // namespace zimbral
