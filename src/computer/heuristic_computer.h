// SPDX-FileCopyrightText: 2026 The Zimbral developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// "Heuristic": a fair player that plays by card strength and calls, accepts
// and raises when its hand counts enough (docs/OPPONENTS.md gives its
// rules). Difícil also plays its look-ahead games with it, for both sides.
#pragma once

#include "computer/fair_view.h"

namespace zimbral {

// The heuristic's action at the view's decision.
Action HeuristicChoice(const FairView& view);

// What the seat's hand counts for calls: its cards still in play by
// strength, and the rounds already taken or lost.
int HandCount(const FairView& view);

// The seat's hand counts enough to make `call`.
bool WantsToCall(const FairView& view, Call call);

class HeuristicComputer final : public FairComputer {
 protected:
  Action DecideFair(const FairView& view) override { return HeuristicChoice(view); }
};

}  // namespace zimbral
