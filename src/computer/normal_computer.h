// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// "Normal": the computer the game has always had, deciding by its card
// choices and the judgement of its hand. Its judgement reads the whole
// table, the player's cards among it.
#pragma once

#include "computer/whole_table_view.h"
#include "game/player.h"

namespace zimbral {

// From the player's seat it plays by the same judgement, turned round
// (normal_player_seat.cpp).
class NormalComputer final : public Player {
 public:
  Action Decide(const Table& table) override;

 private:
  static Action AtComputerSeat(const WholeTableView& view);
  static Action AtPlayerSeat(const WholeTableView& view);
};

}  // namespace zimbral
