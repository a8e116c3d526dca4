// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation/opponents.h"

namespace zimbral {

std::optional<Opponent> OpponentStoredAs(std::string_view word) {
  for (const OpponentChoice& choice : kOpponents) {
    if (word == choice.stored) return choice.opponent;
  }
  return std::nullopt;
}

}  // namespace zimbral
