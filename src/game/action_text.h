// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Actions and decisions written as words, for game records a person reads
// and diffs and for the error output: "card 2", "truco", "accept".
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/action.h"
#include "game/decision.h"

namespace zimbral {

std::string TextOf(Action action);
// The action `text` writes; nothing for a text no action is written as.
std::optional<Action> ActionOfText(std::string_view text);

std::string_view TextOf(DecisionKind kind);

}  // namespace zimbral
