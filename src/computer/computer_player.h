// A computer player: it decides whenever the table waits for the computer.
// It may copy the table and play the copies forward to look ahead; the
// table itself it never changes.
#pragma once

#include "game/action.h"
#include "game/table.h"

namespace zimbral {

class ComputerPlayer {
 public:
  virtual ~ComputerPlayer() = default;
  // The computer's action at the decision `table` waits for, one of the
  // actions the table holds open.
  virtual Action Decide(const Table& table) = 0;
};

// Lets the computer act until the table waits for the player or has ended.
void LetComputerAct(Table& table, ComputerPlayer& computer, DealSource& deals, EventSink& events);

}  // namespace zimbral
