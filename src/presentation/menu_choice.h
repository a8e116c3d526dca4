// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// A choice of the table's menu that the settings file keeps by its word:
// the opponents, the speeds of the cards and how much the table says by
// ear are each an array of these, in the order the menu offers them.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace zimbral {

template <typename Value>
struct MenuChoice {
  Value value;
  const char* caption;  // the menu's words, with the "&" of the shortcut letter
  const char* stored;   // the settings file's word
};

// The choice of `value`; the first choice for a value none offers.
template <typename Choice, std::size_t N>
constexpr const Choice& ChoiceOf(const std::array<Choice, N>& choices,
                                 decltype(Choice::value) value) {
  for (const Choice& choice : choices) {
    if (choice.value == value) return choice;
  }
  return choices[0];
}

// The value stored as `word`; nothing for a word no choice is stored as.
template <typename Choice, std::size_t N>
constexpr std::optional<decltype(Choice::value)> ValueStoredAs(const std::array<Choice, N>& choices,
                                                               std::string_view word) {
  for (const Choice& choice : choices) {
    if (word == choice.stored) return choice.value;
  }
  return std::nullopt;
}

}  // namespace zimbral
