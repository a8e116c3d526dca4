// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A computer player: it decides whenever the table waits for the computer.
// It may copy the table and play the copies forward to look ahead; the
// table itself it never changes. The rules hold none: a step is given the
// computer that sits at the table, as it is given the deals.
#pragma once

#include "game/action.h"

namespace zimbral {

class Table;

class ComputerPlayer {
 public:
  virtual ~ComputerPlayer() = default;
  // The computer's action at the decision `table` waits for, one of the
  // actions the table holds open.
  virtual Action Decide(const Table& table) = 0;
};

}  // namespace zimbral
