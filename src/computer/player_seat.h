// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Whoever sits in the player's seat when two computers play each other: it
// decides at the player's turn (a card, a call or running; never the
// table's commands), answers the computer's raise offers, and always plays
// again.
#pragma once

#include "computer/fair_view.h"
#include "game/table.h"

namespace zimbral {

class PlayerSeat {
 public:
  virtual ~PlayerSeat() = default;
  // The action at the player's decision `table` waits for.
  Action Decide(const Table& table);

 private:
  virtual Action DecideAtTable(const Table& table) = 0;
};

// A fair computer in the player's seat, seeing the table from there.
class FairPlayerSeat final : public PlayerSeat {
 public:
  explicit FairPlayerSeat(FairComputer& player) : player_(player) {}

 private:
  Action DecideAtTable(const Table& table) override { return player_.DecideAsPlayer(table); }
  FairComputer& player_;
};

// The rules of "Normal" from the player's seat (normal_player_seat.cpp).
class NormalPlayerSeat final : public PlayerSeat {
 private:
  Action DecideAtTable(const Table& table) override;
};

}  // namespace zimbral
