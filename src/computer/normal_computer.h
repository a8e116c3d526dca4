// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// "Normal": the computer the game has always had, deciding by its card
// choices and the judgement of its hand. Its judgement reads the whole
// table, the player's cards among it.
#pragma once

#include "game/computer_player.h"
#include "game/table.h"

namespace zimbral {

class NormalComputer final : public ComputerPlayer {
 public:
  Action Decide(const Table& table) override;
};

}  // namespace zimbral
