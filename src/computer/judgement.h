// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// How the computer judges its hand for calls, acceptances, raises and the
// 11-point hand. Pure functions of the table state; the computer sees both
// hands.
#pragma once

#include "game/table_state.h"

namespace zimbral {

// The manilhas among the computer's hand cards and its card on the table.
int CountManilhas(const TableState& state);
// The summed strength of the computer's cards that are not manilhas.
int SumPlainStrength(const TableState& state);
// Every card the computer still has in play is a King or better.
bool NoCardBelowKing(const TableState& state);
// Every card the computer still has in play is an Ace or better.
bool NoCardBelowAce(const TableState& state);
// The round-by-round verdict on the computer's hand.
bool StrongHand(const TableState& state);
// With `asked`: accept the player's call or raise. Without: call or raise.
bool TrucoJudgement(const TableState& state, bool asked);
// Raise to nine.
bool NoveJudgement(const TableState& state);
// The computer's cards, sorted, match or beat the user's at enough places.
bool OutranksPlayer(const TableState& state);

}  // namespace zimbral
