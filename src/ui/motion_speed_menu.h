// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The speed of the cards as choices in the table's menu.
#pragma once

#include <functional>

#include "presentation/motion_speeds.h"

namespace zimbral {

class TableMenu;

// Adds "Velocidade das cartas" with the speeds, `current` in force;
// `chosen` hears the speed the player picks.
void AddMotionSpeedChoices(TableMenu& menu, MotionSpeed current,
                           std::function<void(MotionSpeed)> chosen);

}  // namespace zimbral
