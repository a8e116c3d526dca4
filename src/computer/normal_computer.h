// "Normal": the computer the game has always had, deciding by its card
// choices and the judgement of its hand. Its judgement reads the whole
// table, the player's cards among it.
#pragma once

#include "computer/computer_player.h"

namespace zimbral {

class NormalComputer final : public ComputerPlayer {
 public:
  Action Decide(const Table& table) override;
};

}  // namespace zimbral
