// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The computers the player may sit at the table against, with the words the
// table's menu, its title and the settings file give each.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace zimbral {

enum class Opponent { Normal, Dificil };

struct OpponentChoice {
  Opponent opponent;
  const char* caption;  // the menu's words, with the "&" of the shortcut letter
  const char* name;     // the title's and the screen reader's words
  const char* stored;   // the settings file's word
};
// In the order of `Opponent`.
inline constexpr std::array<OpponentChoice, 2> kOpponents{{
    {Opponent::Normal, "&Normal", "Normal", "Normal"},
    {Opponent::Dificil, "&Difícil", "Difícil", "Dificil"},
}};

static_assert(kOpponents[static_cast<std::size_t>(Opponent::Dificil)].opponent ==
              Opponent::Dificil);

constexpr const OpponentChoice& ChoiceOf(Opponent opponent) {
  return kOpponents[static_cast<std::size_t>(opponent)];
}

// The opponent stored as `word`; nothing for a word no opponent is stored as.
std::optional<Opponent> OpponentStoredAs(std::string_view word);

}  // namespace zimbral
