// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// One of the players the arena seats: "normal", "dificil", "heuristic" or
// "random", able to sit in the computer's seat or the player's.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "computer/player_seat.h"
#include "game/computer_player.h"

namespace zimbral {

class Contender {
 public:
  // The contender of that name, or none for an unknown name.
  static std::unique_ptr<Contender> Named(std::string_view name, std::uint64_t seed);

  ComputerPlayer& AsComputer() { return *computer_; }
  PlayerSeat& AsPlayer() { return *player_; }

 private:
  Contender(std::unique_ptr<ComputerPlayer> computer, std::unique_ptr<PlayerSeat> player)
      : computer_(std::move(computer)), player_(std::move(player)) {}

  std::unique_ptr<ComputerPlayer> computer_;
  std::unique_ptr<PlayerSeat> player_;
};

}  // namespace zimbral
