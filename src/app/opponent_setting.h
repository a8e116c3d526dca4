// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The opponent the player chose, the second setting beside the reveal
// password: "Opponent=Dificil" or "Opponent=Normal". Read at start, written
// when the player chooses.
#pragma once

#include <QString>

#include "presentation/opponent_seat.h"

namespace zimbral {

inline constexpr char kOpponentKey[] = "Opponent";

// The opponent stored in the settings file at `path`: "Normal" when there is
// none, and also, with one line on the error output, when the value is
// damaged or names no opponent.
Opponent StoredOpponent(const QString& path);
// False when the choice could not be stored.
bool StoreOpponent(const QString& path, Opponent opponent);

}  // namespace zimbral
