// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "computer/player_seat.h"

namespace zimbral {

Action PlayerSeat::Decide(const Table& table) {
  if (table.Pending().kind == DecisionKind::PlayAgain) return Action::Of(ActionKind::Accept);
  return DecideAtTable(table);
}

}  // namespace zimbral
