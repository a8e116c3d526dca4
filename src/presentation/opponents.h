// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The computers the player may sit at the table against, with the words the
// table's menu, its title and the settings file give each.
#pragma once

#include <array>

#include "presentation/menu_choice.h"

namespace zimbral {

enum class Opponent { Normal, Dificil };

// A menu choice with the name the title and the screen reader give it.
struct OpponentChoice {
  Opponent value;
  const char* caption;  // the menu's words, with the "&" of the shortcut letter
  const char* name;     // the title's and the screen reader's words
  const char* stored;   // the settings file's word
};
inline constexpr std::array<OpponentChoice, 2> kOpponents{{
    {Opponent::Normal, "&Normal", "Normal", "Normal"},
    {Opponent::Dificil, "&Difícil", "Difícil", "Dificil"},
}};

}  // namespace zimbral
