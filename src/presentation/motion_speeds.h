// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How fast the cards move on the table: the player's choice, remembered in
// the settings file under the word each speed is stored as.
#pragma once

#include <array>

#include "presentation/menu_choice.h"

namespace zimbral {

enum class MotionSpeed { Normal, Fast, Off };

inline constexpr std::array<MenuChoice<MotionSpeed>, 3> kMotionSpeeds{{
    {MotionSpeed::Normal, "&Normal", "normal"},
    {MotionSpeed::Fast, "&Rápida", "rapida"},
    {MotionSpeed::Off, "&Sem animação", "sem-animacao"},
}};

// How long the cards take at a speed: a card's flight, and the gap between
// two dealt cards leaving the deck. Zero at "Sem animação".
struct MotionPace {
  int flight_ms = 0;
  int deal_gap_ms = 0;
  bool Moves() const { return flight_ms > 0; }
};
MotionPace PaceOf(MotionSpeed speed);

}  // namespace zimbral
