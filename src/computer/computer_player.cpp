/*
 * Feeds the computer's decisions back into the table.
 */
#include "computer/computer_player.h"

namespace zimbral {

// Applying one action may leave another pending, so each pass asks anew.
void LetComputerAct(Table& table, ComputerPlayer& computer, DealSource& deals,
                    EventSink& events) {
  while (table.Pending().ForComputer()) table.Apply(computer.Decide(table), deals, events);
}

}  // namespace zimbral
