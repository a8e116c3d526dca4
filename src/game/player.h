// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Whoever decides from a seat: the computer at the table, a computer in the
// player's seat, random play, a test's script. It is asked at each decision
// of its seat (the decision names the seat) and answers with one of the
// actions the table holds open; the referee checks the answer. It may copy
// the table and play the copies forward to look ahead; the table itself it
// never changes. The rules hold none: the referee seats them.
#pragma once

#include "game/action.h"

namespace zimbral {

class Table;

class Player {
 public:
  virtual ~Player() = default;
  // The action at the decision `table` waits for.
  virtual Action Decide(const Table& table) = 0;
};

}  // namespace zimbral
